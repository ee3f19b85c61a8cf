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

// Standard output of a shell command, nothing when it exits with an error.
std::optional<std::string> commandOutput(const std::string& command);

std::filesystem::path assetsDir();
