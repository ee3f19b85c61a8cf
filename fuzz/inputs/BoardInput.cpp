#include <string>
#include <string_view>

#include "FuzzInputs.h"
#include "GameKey.h"
#include "PlayerName.h"
#include "Submission.h"
#include "Verifier.h"

namespace fuzz {

// The input as what the board server reads from outside: a post's body (and within it a
// share code and a name), a name alone, and the line a verification prints. A body that
// is taken has a name that passes the name rules on its own.
void parseBoardRequest(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    board::Submission submission;
    if (board::readSubmission(text, submission).fault == board::SubmissionFault::None) {
        if (!board::nameFault(submission.name).empty() || submission.replay.empty()) {
            __builtin_trap();
        }
        board::gameKey(submission.replay, size);
    }
    board::nameFault(text);
    board::readVerification(std::string(text), 0);
}

}  // namespace fuzz
