/*
 * Encodes float samples to a constant-bit-rate MP3 in memory with LAME, then passes the bytes to
 * writeFileBytes. writeMp3 builds a configured encoder, runs one encode-and-flush pass over it and
 * writes only when both succeed, so a failed encode never reaches the output path. The whole
 * stream stays in memory until the end because its first frame can only be filled in after the
 * flush.
 */
#include "Mp3Writer.h"

#include "FileOutput.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBitRateKbps = 128;
constexpr int kHighQuality = 2;
// LAME's largest possible frame, enough for the info frame.
constexpr std::size_t kInfoFrameBytes = 2880;

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Encoder = std::unique_ptr<lame_global_flags, LameCloser>;

// Returns null both when LAME cannot allocate its state and when it rejects the settings, so the
// caller has one failure to test for.
Encoder makeEncoder(int channelCount) {
    Encoder encoder(lame_init());
    if (!encoder) {
        return encoder;
    }
    lame_global_flags* flags = encoder.get();
    lame_set_in_samplerate(flags, synth::kSampleRate);
    lame_set_out_samplerate(flags, synth::kSampleRate);
    lame_set_num_channels(flags, channelCount);
    lame_set_mode(flags, channelCount == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(flags, vbr_off);
    lame_set_brate(flags, kBitRateKbps);
    lame_set_quality(flags, kHighQuality);
    lame_set_write_id3tag_automatic(flags, 0);
    // Makes LAME reserve the first frame of the stream; encode() depends on it when it overwrites
    // the start of the buffer.
    lame_set_bWriteVbrTag(flags, 1);
    // The settings only take effect here, so every setter has to come before this call.
    if (lame_init_params(flags) < 0) {
        encoder.reset();
    }
    return encoder;
}

bool encode(lame_global_flags* flags, const synth::Channels& channels, std::vector<unsigned char>& mp3) {
    const synth::Samples& left = channels.front();
    // With a single channel, front and back are the same buffer. With two, both must be equally
    // long, since the left one alone gives the sample count.
    const synth::Samples& right = channels.back();
    const int sampleCount = static_cast<int>(left.size());
    // LAME's worst case is 1.25 bytes per sample plus 7200: 44100 samples reserve 44100 + 11025 +
    // 7200 = 62325 bytes.
    mp3.resize(left.size() + left.size() / 4 + 7200);
    const int written = lame_encode_buffer_ieee_float(flags, left.data(), right.data(), sampleCount, mp3.data(),
                                                      static_cast<int>(mp3.size()));
    if (written < 0) {
        return false;
    }
    std::vector<unsigned char> tail(7200);
    const int flushed = lame_encode_flush(flags, tail.data(), static_cast<int>(tail.size()));
    if (flushed < 0) {
        return false;
    }
    // Cut the unused reserve off before the tail is appended, or the flushed frames would land
    // behind a gap of zeros.
    mp3.resize(static_cast<std::size_t>(written));
    mp3.insert(mp3.end(), tail.begin(), tail.begin() + flushed);

    // The encoder reserved the first frame for the info frame, which is only known now.
    unsigned char info[kInfoFrameBytes];
    const std::size_t infoSize = lame_get_lametag_frame(flags, info, sizeof info);
    if (infoSize == 0 || infoSize > mp3.size()) {
        return false;
    }
    std::copy(info, info + infoSize, mp3.begin());
    return true;
}

}  // namespace

bool writeMp3(const std::string& path, const synth::Channels& channels, std::string& error) {
    Encoder encoder = makeEncoder(static_cast<int>(channels.size()));
    if (!encoder) {
        error = "cannot set up the MP3 encoder for " + path;
        return false;
    }
    std::vector<unsigned char> mp3;
    if (!encode(encoder.get(), channels, mp3)) {
        error = "MP3 encoding failed for " + path;
        return false;
    }
    return writeFileBytes(path, mp3, error);
}
