/*
 * Runs ffprobe and ffmpeg as shell commands and turns what they print into samples and loudness
 * figures. Each measurement builds a command line, passes it to commandOutput and parses the
 * captured text or bytes. A command that fails, or a report without the expected figure, comes
 * back as an empty optional, so callers must test the result before using it.
 */
#include "DecodedAudio.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <regex>

// Counts the first channel's frames: 22050 of them at 44100 Hz give 0.5 s. Without channels or a
// rate it is 0, which avoids a division by zero.
double DecodedAudio::seconds() const {
    return channels.empty() || sampleRate == 0 ? 0.0 : static_cast<double>(channels[0].size()) / sampleRate;
}

std::optional<std::string> commandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    std::array<char, 65536> buffer{};
    std::size_t got = 0;
    // Appending by byte count keeps the zero bytes that raw PCM contains.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), got);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return output;
}

namespace {

std::string quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

std::optional<std::pair<int, int>> probeRateAndChannels(const std::filesystem::path& file) {
    const auto probe = commandOutput(
        "ffprobe -v error -select_streams a:0 -show_entries stream=sample_rate,channels "
        "-of csv=p=0 " +
        quoted(file));
    int rate = 0;
    int channels = 0;
    // Both numbers must parse: "44100,2" gives a rate of 44100 and 2 channels.
    if (!probe || std::sscanf(probe->c_str(), "%d,%d", &rate, &channels) != 2) {
        return std::nullopt;
    }
    return std::pair{rate, channels};
}

}  // namespace

std::optional<DecodedAudio> decodeWithFfmpeg(const std::filesystem::path& file) {
    const auto layout = probeRateAndChannels(file);
    const auto pcm = commandOutput("ffmpeg -v error -i " + quoted(file) + " -f f32le -");
    if (!layout || !pcm || layout->second <= 0) {
        return std::nullopt;
    }
    DecodedAudio audio{layout->first, layout->second, {}};
    const std::size_t frames = pcm->size() / (sizeof(float) * audio.channelCount);
    audio.channels.assign(audio.channelCount, std::vector<float>(frames));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < audio.channelCount; ++channel) {
            // ffmpeg interleaves the channels. In stereo, frame 3 of channel 1 is sample 3 * 2 + 1
            // = 7, at byte 28.
            std::memcpy(&audio.channels[channel][frame],
                        pcm->data() + (frame * audio.channelCount + channel) * sizeof(float), sizeof(float));
        }
    }
    return audio;
}

std::optional<double> ffmpegPeakDb(const std::filesystem::path& file) {
    const auto report =
        commandOutput("ffmpeg -hide_banner -nostats -i " + quoted(file) + " -af volumedetect -f null - 2>&1");
    std::smatch match;
    static const std::regex maxVolume(R"(max_volume: (-?[0-9.]+) dB)");
    if (!report || !std::regex_search(*report, match, maxVolume)) {
        return std::nullopt;
    }
    return std::stod(match[1]);
}

std::optional<double> ffmpegLoudestMomentaryLufs(const std::filesystem::path& file, const std::string& filters) {
    // The caller's filters come first, so the padding and the meter see their result. Half a
    // second of silence outlasts the 400 ms window.
    const std::string chain = (filters.empty() ? "" : filters + ",") + "apad=pad_dur=0.5,ebur128=framelog=info";
    const auto report =
        commandOutput("ffmpeg -hide_banner -nostats -i " + quoted(file) + " -af '" + chain + "' -f null - 2>&1");
    if (!report) {
        return std::nullopt;
    }
    static const std::regex momentary(R"(\bM:\s*(-?[0-9.]+))");
    std::optional<double> loudest;
    for (auto it = std::sregex_iterator(report->begin(), report->end(), momentary); it != std::sregex_iterator();
         ++it) {
        const double value = std::stod((*it)[1]);
        // The first reading seeds the maximum, since LUFS values are normally negative and a start
        // at 0 would win.
        loudest = loudest ? std::max(*loudest, value) : value;
    }
    return loudest;
}

std::filesystem::path assetsDir() { return SKETCH_TEST_ASSETS_DIR; }
