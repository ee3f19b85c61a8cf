/*
 * Turns script text into a list of commands sorted by frame, or names the line and the reason it
 * cannot. loadScript reads a file and hands its text to parseScript, which cuts it into lines,
 * drops comments and passes what is left to parseLine and parseArguments. A step that fails writes
 * the reason, and parseScript adds the line number. One table of commands serves both the parsing
 * and the way back from an action to its word.
 */
#include "runtime/Script.h"

#include "core/FloatText.h"
#include "core/QuotedExcerpt.h"
#include "core/RegularFile.h"
#include "runtime/TextWords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// The run ends one frame after the last command; that frame must still be a number.
// The same on every build: the browser's unsigned long has 32 bits.
constexpr unsigned long kLastFrame = std::numeric_limits<std::uint32_t>::max() - 1;
// Far above any script written or recorded (an hour of play with a finger moving in every
// step is about 216000 commands, 6 MB); a larger one is not a script, and holding it would
// cost a gigabyte.
constexpr std::size_t kLargestScript = 16 * 1024 * 1024;
constexpr std::size_t kMostCommands = 1'000'000;

enum class Arguments { None, Point, File };

struct CommandKind {
    std::string_view name;
    ScriptAction action;
    Arguments arguments;
};

// Every ScriptAction needs a row, since scriptVerb dereferences what it finds here without a check
// for the end.
constexpr std::array<CommandKind, 9> kCommandKinds{{
    {"down", ScriptAction::Down, Arguments::Point},
    {"move", ScriptAction::Move, Arguments::Point},
    {"up", ScriptAction::Up, Arguments::Point},
    {"back", ScriptAction::Back, Arguments::None},
    {"background", ScriptAction::Background, Arguments::None},
    {"foreground", ScriptAction::Foreground, Arguments::None},
    {"shot", ScriptAction::Shot, Arguments::File},
    {"dump", ScriptAction::Dump, Arguments::File},
    {"quit", ScriptAction::Quit, Arguments::None},
}};

// Only chooses the wording of an error: digits alone that parseFrame has refused can only be too
// large a number.
bool isWholeNumber(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// from_chars takes no sign for an unsigned type, and the end check refuses a tail, as in "3x". The
// limit refuses 4294967295 even where unsigned long has 32 bits, as the frame after it would wrap
// to 0.
bool parseFrame(std::string_view word, unsigned long& frame) {
    auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), frame);
    return status == std::errc() && end == word.data() + word.size() && !word.empty() && frame <= kLastFrame;
}

bool parseCoordinate(std::string_view word, float& value) { return parseFloat(word, value) && std::isfinite(value); }

const CommandKind* findKind(std::string_view name) {
    auto found = std::find_if(kCommandKinds.begin(), kCommandKinds.end(),
                              [&](const CommandKind& kind) { return kind.name == name; });
    return found == kCommandKinds.end() ? nullptr : &*found;
}

// Error lines quote what they refuse, cut short and escaped: a script line can be
// megabytes long and hold any byte.
std::string quoted(std::string_view text) { return quotedExcerpt(text); }

bool parsePoint(std::string_view name, std::string_view rest, Vec2& point, std::string& reason) {
    const std::string_view x = nextWord(rest);
    const std::string_view y = nextWord(rest);
    // A missing x leaves y empty too, so one test covers both.
    if (y.empty()) {
        reason = std::string(name) + " needs x and y";
        return false;
    }
    if (!rest.empty()) {
        reason = "unexpected " + quoted(rest) + " after " + std::string(name) + " x y";
        return false;
    }
    for (auto [word, target] : {std::pair{x, &point.x}, std::pair{y, &point.y}}) {
        if (!parseCoordinate(word, *target)) {
            reason = "bad coordinate " + quoted(word);
            return false;
        }
    }
    return true;
}

bool parseArguments(const CommandKind& kind, std::string_view rest, ScriptCommand& command, std::string& reason) {
    switch (kind.arguments) {
        case Arguments::Point: return parsePoint(kind.name, rest, command.point, reason);
        case Arguments::File:
            if (rest.empty()) {
                reason = std::string(kind.name) + " needs a file name";
                return false;
            }
            // A C string ends at its first NUL, so such a name would be cut short wherever it is
            // used as one, as in writeCapture's error line.
            if (rest.find('\0') != std::string_view::npos) {
                reason = std::string(kind.name) + " file name " + quoted(rest) + " holds a NUL byte";
                return false;
            }
            // The whole rest is the name, so spaces in it need no quotes; quotes would become part
            // of it.
            command.file = std::string(rest);
            return true;
        case Arguments::None:
            if (!rest.empty()) {
                reason = "unexpected " + quoted(rest) + " after " + std::string(kind.name);
                return false;
            }
            return true;
    }
    return false;
}

bool parseLine(std::string_view text, ScriptCommand& command, std::string& reason) {
    std::string_view rest = text;
    const std::string_view frameWord = nextWord(rest);
    if (!parseFrame(frameWord, command.frame)) {
        reason = isWholeNumber(frameWord)
                     ? "frame number " + quoted(frameWord) + " is past the last frame, " + std::to_string(kLastFrame)
                     : "bad frame number " + quoted(frameWord);
        return false;
    }
    const std::string_view name = nextWord(rest);
    if (name.empty()) {
        reason = "missing command after the frame number";
        return false;
    }
    const CommandKind* kind = findKind(name);
    if (!kind) {
        reason = "unknown command " + quoted(name);
        return false;
    }
    command.action = kind->action;
    return parseArguments(*kind, rest, command, reason);
}

}  // namespace

// On false, `script` holds the commands read before the bad line, not yet sorted. A text with no
// commands succeeds and gives an empty script.
bool parseScript(std::string_view text, Script& script, ScriptError& error) {
    script.commands.clear();
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Without a final newline `end` is the text's size, and end + 1 would be more than
        // remove_prefix may take.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // The cut comes before any word is read, so '#' ends the line even inside a file name: "9
        // shot a#b.png" names the file "a".
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        // Tested before the line is parsed: the millionth command is taken, and the next line with
        // any content is refused whatever it says.
        if (script.commands.size() == kMostCommands) {
            error = {lineNumber,
                     "more than " + std::to_string(kMostCommands) + " commands, more than any session holds"};
            return false;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (!parseLine(line, command, error.reason)) {
            error.line = lineNumber;
            return false;
        }
        script.commands.push_back(std::move(command));
    }
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

bool loadScript(const std::string& path, Script& script, ScriptError& error) {
    std::string contents, reason;
    const FileReadStatus read = readRegularFile(path, kLargestScript, contents, reason);
    if (read != FileReadStatus::Read) {
        error = {0, read == FileReadStatus::Missing ? "cannot be read" : "cannot be read: " + reason};
        return false;
    }
    return parseScript(contents, script, error);
}

std::string_view scriptVerb(ScriptAction action) {
    const auto found = std::find_if(kCommandKinds.begin(), kCommandKinds.end(),
                                    [&](const CommandKind& kind) { return kind.action == action; });
    return found->name;
}

std::string describeScriptError(const std::string& path, const ScriptError& error) {
    if (error.line == 0) {
        return "script " + path + ": " + error.reason;
    }
    return "script " + path + ":" + std::to_string(error.line) + ": " + error.reason;
}

}  // namespace engine
