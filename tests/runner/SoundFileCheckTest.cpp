/*
 * Builds small MP3 streams in memory and checks the reason mp3Damage gives for each: empty for a
 * whole stream, otherwise a text containing the expected phrase. The streams are put together from
 * frames of a fixed size, so the place of a cut or of junk can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/SoundFileCheck.h"

namespace {

// One MPEG-1 layer III frame at 128 kbit/s and 44.1 kHz, unpadded: 417 bytes.
std::string frame() {
    std::string bytes(417, '\0');
    // The explicit count keeps the header's last byte, which is zero. Without it the literal would
    // end after three bytes and the frame would shrink to 416.
    bytes.replace(0, 4, "\xFF\xFB\x90\x00", 4);
    return bytes;
}

std::string frames(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += frame();
    }
    return bytes;
}

std::string id3v2Tag() {
    // The count of 10 carries the zero bytes into the string. The last byte, 0x0A, is the body
    // size and must match the ten spaces added below.
    std::string tag("ID3\x04\x00\x00\x00\x00\x00\x0A", 10);  // ten bytes of tag body
    return tag + std::string(10, ' ');
}

struct StreamCase {
    const char* name;
    std::string bytes;
    const char* damage;  // a part of the reason; "" for a whole stream
};

void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class Mp3DamageTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Mp3DamageTest, NamesWhatIsWrong) {
    const std::string reason = engine::mp3Damage(GetParam().bytes);
    // Whole streams need their own branch: searching for an empty string succeeds in any reason,
    // so the other check would pass even for a reported damage.
    if (*GetParam().damage == '\0') {
        EXPECT_EQ(reason, "");
    } else {
        EXPECT_NE(reason.find(GetParam().damage), std::string::npos) << reason;
    }
}

// Three frames make 1251 bytes and the third starts at 834, so a cut at 1000 falls inside it. The
// closing tag is 3 + 125 = 128 bytes, and the junk begins right where the first frame ends, at
// byte 417.
INSTANTIATE_TEST_SUITE_P(
    Streams, Mp3DamageTest,
    ::testing::Values(StreamCase{"Whole", frames(3), ""}, StreamCase{"AfterAnId3v2Tag", id3v2Tag() + frames(2), ""},
                      StreamCase{"WithAnId3v1TagAtTheEnd", frames(2) + "TAG" + std::string(125, ' '), ""},
                      StreamCase{"CutInsideItsLastFrame", frames(3).substr(0, 1000), "truncated"},
                      StreamCase{"CutToItsFirstBytes", frames(3).substr(0, 100), "truncated"},
                      StreamCase{"Empty", "", "no MP3 audio frame"},
                      StreamCase{"NotSound", std::string("stand-in"), "no MP3 audio frame"},
                      StreamCase{"JunkBetweenFrames", frame() + "junk" + frame(), "byte 417"}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

}  // namespace
