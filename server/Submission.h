#pragma once
#include <string>
#include <string_view>

namespace board {

inline constexpr std::size_t kLargestBody = 96 * 1024;
inline constexpr std::size_t kLargestCode = 64 * 1024;
// Half an hour of game steps: longer sessions are not taken.
inline constexpr unsigned long kLongestSession = 30ul * 60 * 60;

// A post to the board, read and checked: the name as the board will show it, the
// player's secret and the share code, decoded to the replay it stands for.
struct Submission {
    std::string name;
    std::string player;
    std::string code;
    std::string replay;
};

enum class SubmissionFault {
    None,
    Malformed,  // 400: not the JSON object asked for, a bad field, a damaged code
    TooLarge,   // 413: the body, the code or the session beyond its bound
};

struct SubmissionCheck {
    SubmissionFault fault = SubmissionFault::None;
    std::string reason;
};

// `{"name": ..., "player": ..., "replay": SHARE-CODE}`; other fields are ignored.
SubmissionCheck readSubmission(std::string_view body, Submission& submission);

// A player's secret: 32 to 128 characters of the URL-safe base64 alphabet. "" when fine.
std::string playerFault(std::string_view secret);

}  // namespace board
