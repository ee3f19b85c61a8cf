#pragma once
#include <cstddef>
#include <string>

namespace board {

// What a verification run may take: beyond any of them the child is killed and the post
// refused.
struct VerifierLimits {
    int cpuSeconds = 5;
    std::size_t memoryBytes = std::size_t{1} << 30;  // 0: no bound on the address space
    int wallMilliseconds = 15000;
    std::size_t outputBytes = 1 << 16;
};

struct Verification {
    enum class Kind {
        Verified,  // at least one game ended by the rules
        NoGame,    // the session holds no finished game
        Damaged,   // the code is damaged, foreign or too long a session
        Failed,    // the run went wrong (a limit, a crash): not the player's fault, nor proof
    };
    Kind kind = Kind::Failed;
    int score = 0;
    unsigned long bestGameEnd = 0;  // the step the best game ended at
    std::string reason;
};

// Plays a share code back with the game's own `--verify`, in a child process with limits
// on its CPU time, memory, file sizes, open files and wall time, a clean environment and a
// temporary folder of its own (removed after), the only place it may write where the kernel
// can enforce that (Landlock).
class Verifier {
public:
    Verifier(std::string gamePath, const std::string& temporaryRoot, VerifierLimits limits);
    Verification verify(const std::string& code) const;

private:
    std::string gamePath_;
    std::string temporaryRoot_;
    VerifierLimits limits_;
};

// The verdict in the game's `--verify` line (and its exit status).
Verification readVerification(const std::string& output, int exitStatus);

}  // namespace board
