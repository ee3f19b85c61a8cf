#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What an independent decoder (ffmpeg) makes of one of our MP3 files.
struct DecodedAudio {
    int sampleRate = 0;
    int channelCount = 0;
    std::vector<std::vector<float>> channels;

    double seconds() const;
};

// Decodes to 32-bit float PCM at the file's own rate and layout; nothing when ffmpeg fails.
std::optional<DecodedAudio> decodeWithFfmpeg(const std::filesystem::path& file);

// The loudest sample in dBFS as ffmpeg's volumedetect filter reports it.
std::optional<double> ffmpegPeakDb(const std::filesystem::path& file);

// The loudest 400 ms of the file (EBU R128 momentary loudness, ffmpeg's ebur128 filter) in
// LUFS, after the ffmpeg filter chain `filters` when one is given; a short sound is measured
// with silence after it, so that it fills a whole window.
std::optional<double> ffmpegLoudestMomentaryLufs(const std::filesystem::path& file, const std::string& filters = "");

// A phone's small speaker: next to nothing under 400 Hz, as a fourth-order (24 dB/octave)
// high-pass in ffmpeg's filter syntax.
inline constexpr const char* kPhoneSpeakerFilters = "highpass=f=400:p=2,highpass=f=400:p=2";

// Standard output of a shell command, nothing when it exits with an error.
std::optional<std::string> commandOutput(const std::string& command);

std::filesystem::path assetsDir();
