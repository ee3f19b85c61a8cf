/*
 * Turns the raw body of a post into a Submission, or into the first fault found in it. The checks
 * run in order: body size, JSON shape, the text of each field, then decoding the share code and
 * parsing the replay it yields. Later steps rely on the ones before them, so their order matters.
 * The Submission is filled along the way, so its fields are to be used only when the returned
 * fault is None.
 */
#include "Submission.h"

#include <nlohmann/json.hpp>

#include "PlayerName.h"
#include "runtime/ReplayHeader.h"
#include "runtime/Script.h"
#include "runtime/ShareCode.h"

namespace board {

namespace {

constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kLongestSecret = 128;

SubmissionCheck malformed(std::string reason) { return {SubmissionFault::Malformed, std::move(reason)}; }
SubmissionCheck tooLarge(std::string reason) { return {SubmissionFault::TooLarge, std::move(reason)}; }

bool textField(const nlohmann::json& body, const char* name, std::string& out) {
    const auto found = body.find(name);
    // A field of another type counts as missing, which keeps get from throwing.
    if (found == body.end() || !found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

// The decoded replay must be a recorded session of bounded length.
SubmissionCheck checkSession(const std::string& replay) {
    engine::ReplayHeader header;
    std::string reason;
    if (engine::parseReplayHeader(replay, header, reason) != engine::ReplayHeaderStatus::Read) {
        return malformed("the replay is not a recorded session" + (reason.empty() ? "" : ": " + reason));
    }
    engine::Script script;
    engine::ScriptError error;
    if (!engine::parseScript(replay, script, error)) {
        return malformed("the replay's line " + std::to_string(error.line) + ": " + error.reason);
    }
    // Compares just the last command's frame: 30 * 60 * 60 = 108000 still passes and 108001 is
    // refused; a replay without commands passes.
    if (!script.commands.empty() && script.commands.back().frame > kLongestSession) {
        return tooLarge("the session is longer than half an hour");
    }
    return {};
}

}  // namespace

std::string playerFault(std::string_view secret) {
    if (secret.size() < kShortestSecret || secret.size() > kLongestSecret) {
        return "the player is not 32 to 128 characters long";
    }
    for (char c : secret) {
        // The ranges are spelled out, so the result does not depend on the locale as isalnum
        // would.
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return "the player holds a character other than A-Z, a-z, 0-9, - and _";
    }
    return "";
}

SubmissionCheck readSubmission(std::string_view body, Submission& submission) {
    if (body.size() > kLargestBody)
        return tooLarge("the body is larger than " + std::to_string(kLargestBody) + " bytes");
    // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
    // into a Malformed answer.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return malformed("the body is not a JSON object");
    if (!textField(json, "name", submission.name)) return malformed("\"name\" is missing or not a string");
    if (!textField(json, "player", submission.player)) return malformed("\"player\" is missing or not a string");
    if (!textField(json, "replay", submission.code)) return malformed("\"replay\" is missing or not a string");
    if (const std::string fault = nameFault(submission.name); !fault.empty()) return malformed(fault);
    if (const std::string fault = playerFault(submission.player); !fault.empty()) return malformed(fault);
    // The code is measured before decoding, so the decoder gets at most 65536 characters.
    if (submission.code.size() > kLargestCode) {
        return tooLarge("the share code is longer than " + std::to_string(kLargestCode) + " characters");
    }
    std::string error;
    if (!engine::decodeShareCode(submission.code, submission.replay, error)) {
        return malformed("the share code is damaged: " + error);
    }
    return checkSession(submission.replay);
}

}  // namespace board
