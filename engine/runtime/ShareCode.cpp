#include "runtime/ShareCode.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "core/FloatText.h"
#include "core/QuotedExcerpt.h"
#include "runtime/Script.h"

namespace engine {

namespace {

constexpr std::uint8_t kFormat = 1;
constexpr std::uint8_t kExactFloats = 0x80;        // a touch whose point is given as raw floats
constexpr float kSteps = 16.0f;                    // sixteenths of a pixel
constexpr std::int64_t kFarthest = 1'000'000'000;  // sixteenths a point may lie from 0
constexpr std::size_t kMaxReplay = 1 << 24;        // what a decoded code may grow to
// The commands a code carries, in the order of their numbers in it (touches first).
constexpr std::array<ScriptAction, 7> kKinds{ScriptAction::Down, ScriptAction::Move,       ScriptAction::Up,
                                             ScriptAction::Back, ScriptAction::Background, ScriptAction::Foreground,
                                             ScriptAction::Quit};
// A character's position is its six-bit value, both for writing and for reading.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

bool isTouch(std::size_t kind) { return kind < 3; }

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC 0x02,
// and anything below 128 takes one byte.
void putNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Folds the sign into the lowest bit, so 0, -1, 1, -2 become 0, 1, 2, 3. Small steps either way
// then stay short in putNumber, where a plain cast of -1 would take ten bytes.
std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
// The lowest bit picks a mask of all zeros or all ones: 3 gives 1 ^ -1, which is -2.
std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

std::string floatText(float value) {
    char digits[kFloatTextCapacity];
    return std::string(digits, formatFloat(value, digits));
}

// The whole sixteenths a float stands for, when it is one exactly. A negative zero is
// not: it is written "-0" and would come back as "0".
std::optional<std::int64_t> sixteenths(float value) {
    // 12.5 scales to 200 and is kept; 0.1 scales to about 1.6 and is not whole.
    const float scaled = value * kSteps;
    // The range test is negated so that a NaN fails it too, and it stands first because casting a
    // float that does not fit the integer is undefined.
    if (!(std::fabs(scaled) < static_cast<float>(kFarthest)) || scaled != std::nearbyint(scaled) ||
        (value == 0 && std::signbit(value)) ||
        static_cast<float>(static_cast<std::int64_t>(scaled)) / kSteps != value) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(scaled);
}

struct Input {
    std::uint64_t frame = 0;
    std::size_t kind = 0;
    float x = 0, y = 0;
};

// One line in the recorder's spelling, or nothing.
std::optional<Input> readInput(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    Input input;
    auto [end, status] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), input.frame);
    if (words.size() < 2 || status != std::errc() || end != words[0].data() + words[0].size() ||
        std::to_string(input.frame) != words[0]) {
        return std::nullopt;
    }
    input.kind = 0;
    while (input.kind < kKinds.size() && scriptVerb(kKinds[input.kind]) != words[1])
        ++input.kind;
    if (input.kind == kKinds.size() || words.size() != (isTouch(input.kind) ? 4u : 2u)) {
        return std::nullopt;
    }
    if (isTouch(input.kind) && !(parseFloat(words[2], input.x) && parseFloat(words[3], input.y) &&
                                 floatText(input.x) == words[2] && floatText(input.y) == words[3])) {
        return std::nullopt;
    }
    return input;
}

// The same bits as another type; std::bit_cast is missing from the browser's library.
template <class To, class From>
To bitsAs(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    // Copying the bytes is the defined way to do this; reading through a cast pointer would break
    // the aliasing rules.
    std::memcpy(&to, &from, sizeof to);
    return to;
}

void putFloat(std::vector<std::uint8_t>& out, float value) {
    const auto bits = bitsAs<std::uint32_t>(value);
    // Shifting fixes the order as lowest byte first on any machine; rawFloat gathers the bytes in
    // the same order.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Builds the bytes of one code: header once, then input for each line in order, then base64.
// Frames must not go down, because the difference is unsigned and would wrap; encodeShareCode
// checks this before each call.
class Writer {
public:
    void header(std::string_view text) {
        out_.push_back(kFormat);
        putNumber(out_, text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void input(const Input& input) {
        const std::optional<std::int64_t> x = sixteenths(input.x);
        const std::optional<std::int64_t> y = sixteenths(input.y);
        // One coordinate that is no whole sixteenth sends both as raw floats, as there is a single
        // flag for the point.
        const bool exact = isTouch(input.kind) && (!x || !y);
        out_.push_back(static_cast<std::uint8_t>(input.kind | (exact ? kExactFloats : 0)));
        putNumber(out_, input.frame - lastFrame_);
        lastFrame_ = input.frame;
        if (!isTouch(input.kind)) {
            return;
        }
        // An exact point leaves lastX_ and lastY_ alone, as readPoint does with its pair, so the
        // next step counts from the last point given in sixteenths.
        if (exact) {
            putFloat(out_, input.x);
            putFloat(out_, input.y);
            return;
        }
        // Going from x 10 to 10.5 is 160 to 168 sixteenths: a step of 8, zigzagged to 16, one
        // byte.
        putNumber(out_, zigzag(*x - lastX_));
        putNumber(out_, zigzag(*y - lastY_));
        lastX_ = *x;
        lastY_ = *y;
    }

    std::string base64() const {
        std::string code;
        std::uint32_t buffer = 0;
        int bits = 0;
        for (std::uint8_t byte : out_) {
            buffer = (buffer << 8) | byte;
            bits += 8;
            while (bits >= 6)
                code += kAlphabet[(buffer >> (bits -= 6)) & 63];
        }
        // The 2 or 4 bits left over are filled with zeros on the right: a lone byte 1 gives the
        // values 0 and 16, "AQ".
        if (bits > 0) code += kAlphabet[(buffer << (6 - bits)) & 63];
        return code;
    }

private:
    std::vector<std::uint8_t> out_;
    std::uint64_t lastFrame_ = 0;
    std::int64_t lastX_ = 0, lastY_ = 0;
};

// Padding, spaces and line breaks are not in the alphabet and fail the whole code. Bits left after
// the last full byte are the writer's filling and are dropped.
bool fromBase64(std::string_view code, std::vector<std::uint8_t>& bytes) {
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : code) {
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) {
            return false;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits -= 8)));
    }
    return true;
}

// Reads what a Writer wrote; every read checks that the bytes are there.
class Reader {
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    bool byte(std::uint8_t& value) {
        if (atEnd()) return false;
        value = bytes_[at_++];
        return true;
    }
    bool number(std::uint64_t& value) {
        value = 0;
        // Ten bytes are enough for 64 bits; a number that still asks for more after the tenth is
        // refused.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool text(std::uint64_t length, std::string& out) {
        // Compared with what is left, since at_ + length could wrap for a huge length read from
        // the code.
        if (length > bytes_.size() - at_) return false;
        out.append(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return true;
    }
    bool rawFloat(float& value) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            bits |= static_cast<std::uint32_t>(b) << shift;
        }
        value = bitsAs<float>(bits);
        return std::isfinite(value);
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// A coordinate moved by a coded step, as long as both stay where a writer's points lie
// (which also keeps the sum from overflowing).
bool step(std::int64_t& coordinate, std::uint64_t codedStep) {
    // Zigzag orders steps by size, so one comparison bounds both directions: the limit, 2 *
    // kFarthest, is coded as 4,000,000,000.
    if (codedStep > zigzag(2 * kFarthest)) {
        return false;
    }
    coordinate += unzigzag(codedStep);
    return coordinate > -kFarthest && coordinate < kFarthest;
}

// The shortest text of a point's coordinate given in sixteenths. Below 4096 pixels it is
// the exact decimal (at most four places), which no shorter text reads back as: a float's
// neighbours there lie closer than half a unit of the fourth place. Built directly, since
// finding the shortest text by trial is what a long code's decoding would spend its time on.
std::string sixteenthsText(std::int64_t sixteenths) {
    constexpr std::int64_t kExactBelow = 4096 * 16;
    if (sixteenths <= -kExactBelow || sixteenths >= kExactBelow) {
        return floatText(static_cast<float>(sixteenths) / kSteps);
    }
    const std::uint64_t magnitude = static_cast<std::uint64_t>(sixteenths < 0 ? -sixteenths : sixteenths);
    std::string text = (sixteenths < 0 ? "-" : "") + std::to_string(magnitude / 16);
    std::uint64_t fraction = (magnitude % 16) * 625;  // ten-thousandths
    if (fraction != 0) {
        char places[5] = {};
        for (int place = 3; place >= 0; --place, fraction /= 10)
            places[place] = static_cast<char>('0' + fraction % 10);
        std::string_view digits(places, 4);
        text += '.';
        text += digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

// The point's two coordinates as the recorder writes them.
bool readPoint(Reader& reader, bool exact, std::int64_t& lastX, std::int64_t& lastY, std::string& line) {
    if (exact) {
        float x = 0, y = 0, readBack = 0;
        if (!reader.rawFloat(x) || !reader.rawFloat(y)) {
            return false;
        }
        // Only a point a script reads (one it would refuse, a subnormal say, is no recording).
        const std::string xText = floatText(x), yText = floatText(y);
        if (!parseFloat(xText, readBack) || !parseFloat(yText, readBack)) {
            return false;
        }
        line += " " + xText + " " + yText;
        return true;
    }
    std::uint64_t dx = 0, dy = 0;
    if (!reader.number(dx) || !reader.number(dy) || !step(lastX, dx) || !step(lastY, dy)) {
        return false;
    }
    line += " " + sixteenthsText(lastX) + " " + sixteenthsText(lastY);
    return true;
}

bool readInputs(Reader& reader, std::string& replay) {
    std::uint64_t frame = 0;
    std::int64_t lastX = 0, lastY = 0;
    while (!reader.atEnd()) {
        std::uint8_t kind = 0;
        std::uint64_t delta = 0;
        if (!reader.byte(kind) || (kind & ~kExactFloats) >= kKinds.size() || !reader.number(delta)) {
            return false;
        }
        const bool exact = (kind & kExactFloats) != 0;
        kind &= static_cast<std::uint8_t>(~kExactFloats);
        if ((exact && !isTouch(kind)) || delta > UINT64_MAX - frame) {
            return false;
        }
        frame += delta;
        std::string line = std::to_string(frame) + " " + std::string(scriptVerb(kKinds[kind]));
        if (isTouch(kind) && !readPoint(reader, exact, lastX, lastY, line)) {
            return false;
        }
        // Each part of the line is in the recorder's spelling by its making.
        if (replay.size() + line.size() >= kMaxReplay) {
            return false;
        }
        replay += line + '\n';
    }
    return true;
}

// The length of the comment lines the text begins with.
std::size_t headerLength(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] == '#') {
        const std::size_t newline = text.find('\n', end);
        end = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    return end;
}

// What a code holds as its header is only ever comment lines, and ends at a line's end
// where inputs follow.
bool isHeader(std::string_view text, bool inputsFollow) {
    // Without that newline the first input would be joined to the comment and become part of it.
    return headerLength(text) == text.size() && (!inputsFollow || text.empty() || text.back() == '\n');
}

}  // namespace

bool encodeShareCode(std::string_view replay, std::string& code, std::string& error) {
    const std::size_t headerEnd = headerLength(replay);
    Writer writer;
    writer.header(replay.substr(0, headerEnd));
    std::string_view rest = replay.substr(headerEnd);
    int lineNumber = 0;
    std::uint64_t lastFrame = 0;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        if (newline == std::string_view::npos) {
            error = "the last line has no end";
            return false;
        }
        const std::optional<Input> input = readInput(rest.substr(0, newline));
        ++lineNumber;
        if (!input || input->frame < lastFrame) {
            error = "input " + std::to_string(lineNumber) +
                    " is not one the recorder writes: " + quotedExcerpt(rest.substr(0, newline));
            return false;
        }
        lastFrame = input->frame;
        writer.input(*input);
        rest.remove_prefix(newline + 1);
    }
    code = writer.base64();
    if (code.size() > kMaxShareCodeLength) {
        error = "the session is too long to share (a link of " + std::to_string(code.size()) +
                " characters; a link holds at most " + std::to_string(kMaxShareCodeLength) + ")";
        code.clear();
        return false;
    }
    return true;
}

bool decodeShareCode(std::string_view code, std::string& replay, std::string& error) {
    replay.clear();
    if (code.size() > kMaxShareCodeLength) {
        error = "the code is longer than any game's (" + std::to_string(code.size()) + " characters; at most " +
                std::to_string(kMaxShareCodeLength) + ")";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(code.size() * 3 / 4 + 1);
    if (!fromBase64(code, bytes)) {
        error = "the code has a character that is not in a replay code";
        return false;
    }
    Reader reader(bytes);
    std::uint8_t format = 0;
    std::uint64_t headerSize = 0;
    if (!reader.byte(format) || format != kFormat) {
        error = "not a replay code of this game's format " + std::to_string(kFormat);
        return false;
    }
    if (!reader.number(headerSize) || !reader.text(headerSize, replay) || !isHeader(replay, !reader.atEnd()) ||
        !readInputs(reader, replay)) {
        error = "the replay code is damaged or cut short";
        replay.clear();
        return false;
    }
    return true;
}

}  // namespace engine
