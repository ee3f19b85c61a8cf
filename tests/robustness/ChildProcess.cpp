/*
 * Starts a program with posix_spawn, its output in a file, and follows it until it has ended.
 * hasEnded and wait both collect the child with waitpid and store the result in `status_`, which
 * waitFor polls for. Once that is set, the process is not waited for or signalled again. runToEnd
 * joins these steps into one run with a time limit.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace robustness {

namespace {

// `code` depends on `exited`: exit(3) gives {true, 3}, a kill by SIGKILL gives {false, 9}.
ExitStatus statusOf(int raw) {
    if (WIFEXITED(raw)) {
        return {true, WEXITSTATUS(raw)};
    }
    return {false, WTERMSIG(raw)};
}

}  // namespace

std::string ExitStatus::describe() const {
    if (timedOut) {
        return "timed out";
    }
    return exited ? "exit code " + std::to_string(code) : std::string("signal ") + strsignal(code);
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& outputPath) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty standard input, so a program that reads it gets end of file and does not wait for
    // the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    if (!status_) {
        kill();
        wait();
    }
}

void ChildProcess::kill() { signal(SIGKILL); }

void ChildProcess::signal(int number) {
    // After the child has been collected, the system may give its id to another process, which
    // must not get the signal.
    if (!status_) {
        ::kill(pid_, number);
    }
}

bool ChildProcess::hasEnded() {
    if (status_) {
        return true;
    }
    int raw = 0;
    // WNOHANG returns 0 while the child still runs, which leaves `status_` empty.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = statusOf(raw);
    }
    return status_.has_value();
}

std::optional<ExitStatus> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!hasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
}

ExitStatus ChildProcess::wait() {
    while (!status_) {
        int raw = 0;
        const pid_t ended = waitpid(pid_, &raw, 0);
        // A wait interrupted by a signal (EINTR) is simply tried again.
        if (ended == pid_) {
            status_ = statusOf(raw);
        } else if (ended < 0 && errno != EINTR) {
            status_ = ExitStatus{false, SIGKILL};
        }
    }
    return *status_;
}

ExitStatus runToEnd(const std::vector<std::string>& arguments, const std::string& outputPath,
                    std::chrono::milliseconds timeout) {
    ChildProcess child(arguments, outputPath);
    if (std::optional<ExitStatus> status = child.waitFor(timeout)) {
        return *status;
    }
    child.kill();
    ExitStatus status = child.wait();
    // Set after the wait, because the status itself only tells of SIGKILL.
    status.timedOut = true;
    return status;
}

}  // namespace robustness
