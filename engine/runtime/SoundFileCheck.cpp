/*
 * Walks an MP3 file frame by frame and names the first place where the chain breaks. Nothing is
 * decoded: each header gives the length of its frame, which leads to the next header, until the
 * bytes or an ID3v1 tag end the walk. soundFileDamage loads the file and returns a reading error
 * in the same form, so "" is the good answer from both functions.
 */
#include "runtime/SoundFileCheck.h"

#include <cstdint>

#include "core/FileUtils.h"

namespace engine {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kId3v2HeaderBytes = 10;
constexpr std::size_t kId3v1Bytes = 128;

// Kilobits per second by bitrate index, for MPEG-1 and for MPEG-2/2.5, layer III.
constexpr int kBitratesMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kBitratesMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
constexpr int kSampleRatesMpeg1[4] = {44100, 48000, 32000, -1};

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// Bytes of the layer III frame whose header starts at `at`, or 0 when there is none.
std::size_t frameLength(std::string_view bytes, std::size_t at) {
    if (at + kHeaderBytes > bytes.size() || byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xE0) != 0xE0) {
        return 0;
    }
    const int version = (byteAt(bytes, at + 1) >> 3) & 3;  // 0 MPEG-2.5, 2 MPEG-2, 3 MPEG-1
    const int layer = (byteAt(bytes, at + 1) >> 1) & 3;    // 1 layer III
    const int bitrateIndex = byteAt(bytes, at + 2) >> 4;
    const int rateIndex = (byteAt(bytes, at + 2) >> 2) & 3;
    const int padding = (byteAt(bytes, at + 2) >> 1) & 1;
    if (version == 1 || layer != 1) {
        return 0;
    }
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? kBitratesMpeg1 : kBitratesMpeg2)[bitrateIndex];
    const int rate = kSampleRatesMpeg1[rateIndex];
    // Bitrate index 0 is the free format, which states no length to step by. Refusing the -1
    // entries here also keeps the division below from a zero or negative rate.
    if (kbps <= 0 || rate < 0) {
        return 0;
    }
    // MPEG-2 uses half and MPEG-2.5 a quarter of the MPEG-1 sample rates, so one table serves all
    // three.
    const int divisor = mpeg1 ? 1 : (version == 2 ? 2 : 4);
    const int samplesFactor = mpeg1 ? 144 : 72;
    // At 128 kbps and 44100 Hz this is 18432000 / 44100, cut to 417, or 418 with padding.
    return static_cast<std::size_t>(samplesFactor * kbps * 1000 / (rate / divisor) + padding);
}

std::size_t id3v2Length(std::string_view bytes) {
    if (bytes.size() < kId3v2HeaderBytes || bytes.substr(0, 3) != "ID3") {
        return 0;
    }
    std::size_t size = 0;
    for (std::size_t i = 6; i < kId3v2HeaderBytes; ++i) {
        // Seven bits count in each size byte: 0, 0, 2, 1 means 257, and the tag takes 267 bytes
        // with its header. The sum may exceed the file, so the caller checks it.
        size = (size << 7) | (byteAt(bytes, i) & 0x7F);
    }
    return kId3v2HeaderBytes + size;
}

bool isId3v1At(std::string_view bytes, std::size_t at) {
    // The tag counts only as the very last 128 bytes. `at` must not be past the end, or the
    // subtraction would wrap.
    return bytes.size() - at == kId3v1Bytes && bytes.substr(at, 3) == "TAG";
}

}  // namespace

std::string mp3Damage(std::string_view bytes) {
    std::size_t at = id3v2Length(bytes);
    // This also catches an empty file and a tag with no audio after it.
    if (at >= bytes.size() || frameLength(bytes, at) == 0) {
        return "no MP3 audio frame where the stream should start";
    }
    while (at < bytes.size()) {
        // Tested before the frame, because "TAG" is no frame header and would be reported as
        // damage.
        if (isId3v1At(bytes, at)) {
            return "";
        }
        const std::size_t length = frameLength(bytes, at);
        if (length == 0) {
            return "not an MP3 audio frame at byte " + std::to_string(at);
        }
        if (at + length > bytes.size()) {
            return "truncated: the MP3 frame at byte " + std::to_string(at) + " ends past the end of the file";
        }
        at += length;
    }
    return "";
}

std::string soundFileDamage(const std::string& path) {
    std::string contents, error;
    if (!FileUtils::instance().readFile(path, contents, error)) {
        return error;
    }
    return mp3Damage(contents);
}

}  // namespace engine
