/*
 * Checks a recorded session by playing it again in simulation and prints the outcome as one line
 * of JSON. The input passes through a chain of checks (file size, share code, script syntax,
 * permitted commands, replay header), and the first failure ends in refuse(). Only then does
 * runHeadlessGame() start the game, while a GameTally watches each frame and collects the scores.
 * The same file reader also serves the reverse job, printing the share code of a replay file.
 */
#include "ReplayVerification.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "GameTally.h"
#include "HeadlessMode.h"
#include "ReplaySettings.h"
#include "headless/HeadlessRunner.h"
#include "headless/ScriptRun.h"
#include "runtime/JsonWriter.h"
#include "runtime/Script.h"
#include "runtime/ShareCode.h"

namespace desktop {

namespace {

// A run that throws gives 1 as well, but with its reason on stderr; here the JSON result has been
// printed.
constexpr int kNoFinishedGame = 1;
constexpr int kBadInput = 2;
// An hour of game steps: far beyond any real session, and still a bounded run.
constexpr unsigned long kLongestSession = 60ul * 60 * 60;
// 8 shifted by 20 bits is 8388608 bytes.
constexpr std::size_t kLargestFile = std::size_t{8} << 20;
// Without the format number, so that a replay of another format reaches the header parser, which
// can name the problem, instead of being decoded as a share code.
constexpr std::string_view kReplayFirstLine = "# sketch-hoops replay";

bool readBounded(const std::string& path, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    if (text.size() > kLargestFile) {
        error = path + ": larger than " + std::to_string(kLargestFile) + " bytes";
        return false;
    }
    return true;
}

// Strips blanks at both ends only, such as the newline after a pasted code. The result points into
// the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The file holds a share code, or the replay it stands for.
bool sessionOf(const std::string& fileText, std::string& replay, std::string& error) {
    // The match is at the very first byte: a replay with a blank line before its header is treated
    // as a share code.
    if (fileText.starts_with(kReplayFirstLine)) {
        replay = fileText;
        return true;
    }
    if (!engine::decodeShareCode(trimmed(fileText), replay, error)) {
        error = "not a share code: " + error;
        return false;
    }
    return true;
}

// Only what a player can do is played back: shots and dumps would write files.
std::string checkedInputs(const engine::Script& script) {
    for (const engine::ScriptCommand& command : script.commands) {
        if (command.action == engine::ScriptAction::Shot || command.action == engine::ScriptAction::Dump) {
            return "line " + std::to_string(command.line) + ": a shot or dump is no player's input";
        }
        // The limit is 60 * 60 * 60 = 216000 steps: a command at step 216000 is accepted, one at
        // 216001 refused.
        if (command.frame > kLongestSession) {
            return "line " + std::to_string(command.line) + ": the session is longer than " +
                   std::to_string(kLongestSession) + " steps";
        }
    }
    return "";
}

// A quit at any place in the script counts, not only as its last command.
bool endsWithQuit(const engine::Script& script) {
    return std::any_of(script.commands.begin(), script.commands.end(),
                       [](const engine::ScriptCommand& c) { return c.action == engine::ScriptAction::Quit; });
}

// The reason goes to stdout as JSON, so that whoever reads the results finds refusals in the same
// place.
int refuse(const std::string& reason) {
    std::string out;
    engine::JsonWriter(out).beginObject().field("ok", false).field("reason", reason).endObject();
    std::printf("%s\n", out.c_str());
    return kBadInput;
}

const char* endName(GameEnd end) { return end == GameEnd::GameOver ? "game over" : "session end"; }

// With finished games of 12 and 30 points, "games" lists both in the order they ended and "score"
// is 30. Without a finished game the list is empty and the score 0, still with "ok" true.
std::string resultOf(const GameTally& tally, unsigned long frames, bool complete) {
    std::string out;
    engine::JsonWriter json(out);
    json.beginObject().field("ok", true).key("games").beginArray();
    for (const FinishedGame& game : tally.games()) {
        json.beginObject().field("score", game.score).field("end", endName(game.end)).field("frame", game.frame);
        json.endObject();
    }
    json.endArray().field("score", tally.bestScore()).field("frames", frames).field("complete", complete);
    json.field("version", SKETCH_VERSION).endObject();
    return out;
}

}  // namespace

int runVerification(const CommandLine& given, const engine::ApplicationFactory& createApplication) {
    CommandLine commandLine = given;
    // The text is read here, not through scriptPath; the path is set so that messages from
    // ReplaySettings name the verified file.
    commandLine.scriptPath = commandLine.verifyPath;
    commandLine.tracePath.clear();
    std::string fileText;
    std::string replayText;
    std::string error;
    if (!readBounded(commandLine.verifyPath, fileText, error) || !sessionOf(fileText, replayText, error)) {
        return refuse(error);
    }
    engine::Script script;
    engine::ScriptError scriptError;
    if (!engine::parseScript(replayText, script, scriptError)) {
        return refuse(engine::describeScriptError(commandLine.verifyPath, scriptError));
    }
    if (const std::string wrong = checkedInputs(script); !wrong.empty()) {
        return refuse(wrong);
    }
    ReplaySettings replay;
    if (!replay.apply(commandLine, replayText, SKETCH_VERSION, error)) {
        return refuse(error);
    }
    // apply() accepts a script without a header, so its absence has to be caught here.
    if (!replay.recordedWindow()) {
        return refuse("not a recorded session (no replay header)");
    }
    // The replay settings stay alive until the run returns, and only then is their temporary data
    // folder removed.
    return runHeadlessGame(commandLine, replay, createApplication, true, [&](engine::HeadlessRunner& runner) {
        GameTally tally;
        // No frame limit is passed; the commands were already held to the longest session above.
        engine::playScript(runner, script, std::nullopt,
                           [&tally](engine::HeadlessRunner& r) { tally.afterFrame(r.frame()); });
        // A session is complete when its script quits or the game itself asked to. Otherwise the
        // recording may stop in mid-game, so the game still going is not counted, while games
        // already over are.
        const bool complete = endsWithQuit(script) || runner.isQuitRequested();
        if (complete) {
            tally.sessionEnded(runner.frame());
        }
        std::printf("%s\n", resultOf(tally, runner.frame(), complete).c_str());
        // A session played to its end without a finished game gives 1, although its JSON says
        // "ok".
        return tally.games().empty() ? kNoFinishedGame : 0;
    });
}

int printShareCode(const CommandLine& commandLine) {
    std::string replay;
    std::string code;
    std::string error;
    // The second step runs only when the file was read, and both leave their reason in the same
    // error text.
    if (!readBounded(commandLine.shareCodePath, replay, error) || !engine::encodeShareCode(replay, code, error)) {
        std::fprintf(stderr, "sketch-hoops: --share-code %s: %s\n", commandLine.shareCodePath.c_str(), error.c_str());
        return kBadInput;
    }
    std::printf("%s\n", code.c_str());
    return 0;
}

}  // namespace desktop
