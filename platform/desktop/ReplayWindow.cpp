/*
 * Starts the running executable a second time with posix_spawn and leaves a detached thread to
 * collect the child's exit status.
 */
#include "ReplayWindow.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace desktop {

namespace {

constexpr const char* kThisProgram = "/proc/self/exe";

}  // namespace

bool openReplayWindow(const std::string& replayFile, std::string& error) {
    // posix_spawn wants writable argument strings and a closing null, so the texts are copied into
    // locals.
    std::string program = kThisProgram, option = "--replay", file = replayFile;
    std::vector<char*> arguments{program.data(), option.data(), file.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, kThisProgram, nullptr, nullptr, arguments.data(), environ);
    if (failure != 0) {
        error = std::string("cannot start the game again: ") + std::strerror(failure);
        return false;
    }
    std::thread([child] {
        int status = 0;
        // Without this wait the ended child would stay a zombie; EINTR only means to wait again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace desktop
