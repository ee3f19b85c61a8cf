/*
 * Writes and reads the comment lines that open a recorded script. formatReplayHeader produces them
 * in a fixed order. parseReplayHeader cuts the text into lines with takeLine and commentOf, checks
 * the magic words and the format number on the first, then hands each further comment to
 * parseField, which fills a field and marks the single-use ones in Seen. The first problem ends
 * the parse as Damaged with a line number; a first line without the magic words gives Absent,
 * which is no error.
 */
#include "runtime/ReplayHeader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/QuotedExcerpt.h"
#include "runtime/TextWords.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "sketch-hoops replay";
// An 8K screen; a replay's window is drawn whole in memory, and 16384 x 16384 takes a
// gigabyte headless.
constexpr float kLargestRecordedPixels = 7680.0f * 4320.0f;

// The number must fill the whole text: "15" passes, "15x" stops early, " 15" and "+15" do not
// begin a number, and a value too large for Number is out of range. For the unsigned seed "-1"
// fails too.
template <class Number>
bool parseWhole(std::string_view text, Number& number) {
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && status == std::errc() && end == text.data() + text.size();
}

// Checking the int range here lets storeReplayProgress run std::stoi on the text without an
// exception.
bool isStoredValue(std::string_view type, std::string_view text) {
    int number = 0;
    return (type == "int" && parseWhole(text, number)) || (type == "bool" && (text == "true" || text == "false"));
}

// Takes exactly three words: "bestscore int 15 20" leaves something in rest and is refused. The
// store is touched only once the whole entry has passed.
bool parseStoreEntry(std::string_view rest, std::vector<KeyValueStore::Entry>& store) {
    const std::string_view key = nextWord(rest);
    const std::string_view type = nextWord(rest);
    const std::string_view text = nextWord(rest);
    if (key.empty() || !rest.empty() || !isStoredValue(type, text)) {
        return false;
    }
    store.push_back({std::string(key), std::string(type), std::string(text)});
    return true;
}

// "en", "ko", "pt_BR", "zh-Hans": letters, digits, '-' and '_'.
bool isLanguageCode(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The fields each line may set once, and whether it was seen.
struct Seen {
    bool version = false, size = false, seed = false, language = false;
};

// False with the reason when the line is not a header line this format knows.
bool parseField(std::string_view line, ReplayHeader& header, Seen& seen, std::string& reason) {
    std::string_view rest = line;
    const std::string_view name = nextWord(rest);
    // The first call for a flag sets it and returns true, through the assignment; a second call
    // gives the reason and fails the line.
    auto once = [&](bool& flag) {
        if (flag) {
            reason = quotedExcerpt(name) + " is given twice";
            return false;
        }
        return flag = true;
    };
    bool ok = false;
    if (name == "version") {
        ok = once(seen.version) && !rest.empty();
        header.version = std::string(rest);
    } else if (name == "size") {
        ok = once(seen.size) && parseWindowSize(rest, header.windowSize);
        // The limit is on the area, not on the sides: 7680x4320 itself passes, and so does
        // 4320x7680.
        if (ok && header.windowSize.width * header.windowSize.height > kLargestRecordedPixels) {
            reason = "the recorded window " + quotedExcerpt(rest) +
                     " has more pixels than the 7680x4320 of the largest screens";
            return false;
        }
    } else if (name == "seed") {
        ok = once(seen.seed) && parseWhole(rest, header.seed);
    } else if (name == "lang") {
        ok = once(seen.language) && isLanguageCode(rest);
        header.language = std::string(rest);
    } else if (name == "store") {
        // store has no flag in Seen, so it may repeat; the entries keep the order of their lines.
        ok = parseStoreEntry(rest, header.store);
    } else {
        reason = "unknown header line " + quotedExcerpt(line);
        return false;
    }
    // Keeps a more specific reason set above and covers values that did not parse. This relies on
    // the caller passing an empty reason for each line.
    if (!ok && reason.empty()) {
        reason = "bad header line " + quotedExcerpt(line);
    }
    return ok;
}

// The text after '#' of a comment line; nothing for any other line.
std::optional<std::string_view> commentOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '#') {
        return std::nullopt;
    }
    // A bare '#' gives an empty text, not nullopt, so it still counts as a header line, and
    // parseField refuses it.
    return trim(line.substr(1));
}

// Cuts the first line off text: "a\nb" gives "a" and leaves "b". Without a '\n', find returns npos
// and the first min makes the line the whole text; the second keeps end + 1 from running past the
// end, so text becomes empty and the caller's loop stops.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

ReplayHeaderStatus damaged(int lineNumber, const std::string& what, std::string& reason) {
    reason = "replay header, line " + std::to_string(lineNumber) + ": " + what;
    return ReplayHeaderStatus::Damaged;
}

bool readFormat(std::string_view first, int& format) {
    if (!first.starts_with(kMagic)) {
        return false;
    }
    first.remove_prefix(kMagic.size());
    return parseWhole(trim(first), format);
}

}  // namespace

// The version and the language must not be empty, or parseReplayHeader will refuse the result.
std::string formatReplayHeader(const ReplayHeader& header) {
    std::string text = "# " + std::string(kMagic) + " " + std::to_string(ReplayHeader::kFormat) + "\n";
    text += "# version " + header.version + "\n";
    // The casts give "1280x720"; std::to_string on a floating-point width would write 1280.000000.
    text += "# size " + std::to_string(static_cast<unsigned long>(header.windowSize.width)) + "x" +
            std::to_string(static_cast<unsigned long>(header.windowSize.height)) + "\n";
    text += "# seed " + std::to_string(header.seed) + "\n";
    text += "# lang " + header.language + "\n";
    for (const KeyValueStore::Entry& entry : header.store) {
        text += "# store " + entry.key + " " + entry.type + " " + entry.text + "\n";
    }
    return text;
}

// header is reset first and stays partly filled when a later line is damaged, so its fields count
// only after Read.
ReplayHeaderStatus parseReplayHeader(std::string_view script, ReplayHeader& header, std::string& reason) {
    header = ReplayHeader{};
    reason.clear();
    const std::optional<std::string_view> first = commentOf(takeLine(script));
    if (!first || !first->starts_with(kMagic)) {
        return ReplayHeaderStatus::Absent;
    }
    int format = 0;
    if (!readFormat(*first, format)) {
        return damaged(1, "bad format line '" + std::string(*first) + "'", reason);
    }
    if (format != ReplayHeader::kFormat) {
        return damaged(1,
                       "replay format " + std::to_string(format) + ", this build reads format " +
                           std::to_string(ReplayHeader::kFormat),
                       reason);
    }
    Seen seen;
    int lineNumber = 1;
    while (!script.empty()) {
        const std::optional<std::string_view> comment = commentOf(takeLine(script));
        ++lineNumber;
        // A blank line or a command ends the header. A free remark directly below the header lines
        // is still a comment, so it goes to parseField and is reported as an unknown header line.
        if (!comment) {
            break;
        }
        std::string what;
        if (!parseField(*comment, header, seen, what)) {
            return damaged(lineNumber, what, reason);
        }
    }
    if (!seen.version || !seen.size || !seen.seed || !seen.language) {
        return damaged(lineNumber, "the header lacks one of version, size, seed and lang", reason);
    }
    return ReplayHeaderStatus::Read;
}

// The versions are compared as plain text, so any difference counts; the result is only a
// sentence, and the replay is not refused here.
std::string describeVersionMismatch(const ReplayHeader& header, std::string_view runningVersion) {
    if (header.version == runningVersion) {
        return "";
    }
    return "the replay was recorded by sketch-hoops " + header.version + ", this is sketch-hoops " +
           std::string(runningVersion) + ": it may not play the same";
}

}  // namespace engine
