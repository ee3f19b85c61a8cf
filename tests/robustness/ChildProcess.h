#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

// How a child process ended.
struct ExitStatus {
    bool exited = false;    // by exit(); otherwise by a signal
    int code = 0;           // exit code or signal number
    bool timedOut = false;  // killed by the test for running too long
    std::string describe() const;
};

// A program run with its output sent to a file, ended by the test when it must.
class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& outputPath);
    ~ChildProcess();  // a child still running is killed
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void kill();  // SIGKILL, at once
    void signal(int number);
    // The status once the child has ended, or nothing after `timeout`.
    std::optional<ExitStatus> waitFor(std::chrono::milliseconds timeout);
    ExitStatus wait();
    bool hasEnded();

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

// Runs the program to its end; killed, and marked as timed out, after `timeout`.
ExitStatus runToEnd(const std::vector<std::string>& arguments, const std::string& outputPath,
                    std::chrono::milliseconds timeout);

}  // namespace robustness
