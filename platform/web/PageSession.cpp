#include "PageSession.h"

#include <cstdio>

#include "Browser.h"
#include "GameOverBoard.h"
#include "runtime/ShareCode.h"
#include "sdl/WindowRunner.h"

namespace web {

namespace {

// The header is all comment lines and the inputs follow it: a session whose last line is
// a comment has had none.
bool hasInputs(const std::string& replay) {
    const std::size_t lastLine = replay.size() < 2 ? 0 : replay.rfind('\n', replay.size() - 2);
    const std::size_t start = lastLine == std::string::npos ? 0 : lastLine + 1;
    return start < replay.size() && replay[start] != '#';
}

}  // namespace

PageSession::PageSession(const engine::WindowRunner& runner, const std::string& folder) :
    runner_(runner), shelf_(folder) {}

void PageSession::afterFrame(unsigned long frame) {
    const bool over = gameOverShown();
    if (over && !overShown_) {
        gameOver();
    } else if (!over && overShown_) {
        withdrawShare();
    }
    overShown_ = over;
    if (frame >= lastKeep_ + kFramesBetweenKeeps) {
        lastKeep_ = frame;
        keep();
    }
}

// A visit without a single touch pushes no game off the shelf.
void PageSession::keep() {
    if (hasInputs(runner_.recordedInputs())) {
        shelf_.keep(runner_.recordedInputs());
    }
}

// The link carries the session as it stands at the board: played back, it ends there.
void PageSession::gameOver() {
    keep();
    std::string code, error;
    if (!engine::encodeShareCode(runner_.recordedInputs(), code, error)) {
        std::fprintf(stderr, "sketch-hoops: this game cannot be shared: %s\n", error.c_str());
        return;
    }
    offerShare(code);
}

}  // namespace web
