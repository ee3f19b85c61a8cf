/*
 * Runs the game binary on a share code in a confined child process and turns its JSON output into
 * a Verification. verify writes the code to a fresh folder, forks, and reads the child's standard
 * output through a pipe until it ends, time runs out or too much arrives. The child meanwhile sets
 * up its own descriptors, limits and write confinement, then execs the game. The parent reaps the
 * child before the folder is removed, and readVerification judges what was printed. Calls share no
 * mutable state, so several threads can verify at once.
 */
#include "Verifier.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace board {

namespace {

constexpr std::size_t kLargestFileWritten = 1 << 20;
constexpr rlim_t kOpenFiles = 64;

void limit(int resource, rlim_t value) {
    // Soft and hard limit are set alike, so an unprivileged child cannot raise its own limit
    // again.
    const rlimit bounds{value, value};
    setrlimit(resource, &bounds);
}

// Writes anywhere but `folder` are refused from here on, for this process and what it
// runs. A kernel without Landlock leaves the other limits to hold the child.
void confineWritesTo(const std::string& folder) {
    constexpr __u64 kWrites = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                              LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                              LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK |
                              LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                              LANDLOCK_ACCESS_FS_MAKE_SYM;
    landlock_ruleset_attr ruleset{};
    // Landlock denies a handled right unless a rule grants it; reading and executing are not
    // handled, so the game can still load its files.
    ruleset.handled_access_fs = kWrites;
    const long rulesetFd = syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0);
    if (rulesetFd < 0) {
        return;
    }
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = kWrites;
    beneath.parent_fd = open(folder.c_str(), O_PATH | O_CLOEXEC);
    if (beneath.parent_fd >= 0 &&
        syscall(SYS_landlock_add_rule, rulesetFd, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0) {
        // Needs PR_SET_NO_NEW_PRIVS, which becomeVerifier sets before calling here; without it an
        // unprivileged process is refused.
        syscall(SYS_landlock_restrict_self, rulesetFd, 0);
    }
    close(beneath.parent_fd);
    close(static_cast<int>(rulesetFd));
}

// In the child, between fork and exec: only async-signal-safe calls and no allocation
// besides what was prepared.
[[noreturn]] void becomeVerifier(const std::string& folder, const std::vector<char*>& arguments,
                                 const std::vector<char*>& environment, int outputFd, const VerifierLimits& limits) {
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    // Closes whatever else the child inherited, such as the server's sockets. Standard output
    // survives the exec because dup2 copies do not carry O_CLOEXEC.
    close_range(3, ~0u, 0);
    // A process group of its own lets the parent kill the game together with processes it started
    // in that group.
    setpgid(0, 0);
    if (chdir(folder.c_str()) != 0) _exit(126);
    limit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds));
    if (limits.memoryBytes > 0) limit(RLIMIT_AS, limits.memoryBytes);
    limit(RLIMIT_FSIZE, kLargestFileWritten);
    limit(RLIMIT_NOFILE, kOpenFiles);
    limit(RLIMIT_CORE, 0);
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    confineWritesTo(folder);
    execve(arguments[0], arguments.data(), environment.data());
    // Reached when exec fails. The parent then sees no output and reports Failed with exit status
    // 127.
    _exit(127);
}

// Builds the null-terminated array execve expects. The pointers reach into texts, which must
// outlive them and stay unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A temporary folder removed when this goes.
class OwnFolder {
public:
    explicit OwnFolder(const std::string& root) {
        // mkdtemp replaces the X's in place; if it fails, path_ stays empty, which verify checks
        // for.
        std::string pattern = (std::filesystem::path(root) / "verify-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~OwnFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

Verification failed(std::string reason) { return {Verification::Kind::Failed, 0, 0, std::move(reason)}; }

}  // namespace

// The child runs in its own folder: every path it is given is absolute.
Verifier::Verifier(std::string gamePath, const std::string& temporaryRoot, VerifierLimits limits) :
    gamePath_(std::filesystem::absolute(gamePath).string()),
    temporaryRoot_(std::filesystem::absolute(temporaryRoot).string()),
    limits_(limits) {}

Verification Verifier::verify(const std::string& code) const {
    const OwnFolder folder(temporaryRoot_);
    if (folder.path().empty()) return failed("no temporary folder for the verification");
    {
        std::ofstream file(folder.path() + "/session.code", std::ios::binary);
        file << code;
        if (!file.flush()) return failed("the code could not be written for the verification");
    }
    std::vector<std::string> argumentTexts{gamePath_, "--verify", "session.code", "--mute"};
    std::vector<std::string> environmentTexts{"HOME=" + folder.path(),          "TMPDIR=" + folder.path(),
                                              "XDG_DATA_HOME=" + folder.path(), "LANG=C.UTF-8",
                                              "SDL_AUDIODRIVER=dummy",          "SDL_VIDEODRIVER=dummy"};
    // Prepared before the fork, since another thread may hold the allocator's lock at the moment
    // the child is made.
    const std::vector<char*> arguments = pointersTo(argumentTexts);
    const std::vector<char*> environment = pointersTo(environmentTexts);
    int pipeFds[2];
    // Close-on-exec matters with several verifiers: a child forked by another thread could
    // otherwise hold this write end open and delay the end of output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return failed("no pipe for the verification");
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return failed("the verification could not start");
    }
    if (child == 0) {
        becomeVerifier(folder.path(), arguments, environment, pipeFds[1], limits_);
    }
    // Without this the parent's own write end would keep read from ever seeing the end of output.
    close(pipeFds[1]);
    std::string output;
    bool overran = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits_.wallMilliseconds);
    for (;;) {
        // Recomputed on each pass, so a child that dribbles output does not extend its deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            overran = true;
            break;
        }
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
        if (output.size() > limits_.outputBytes) {
            overran = true;
            break;
        }
    }
    close(pipeFds[0]);
    // The group may not exist yet if the child has not reached setpgid, hence the second kill. The
    // child is not reaped yet, so its pid cannot belong to another process.
    if (overran) kill(-child, SIGKILL), kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (overran) return failed("the verification ran past its limits");
    if (WIFSIGNALED(status)) {
        return failed("the verification stopped with signal " + std::to_string(WTERMSIG(status)));
    }
    return readVerification(output, WEXITSTATUS(status));
}

Verification readVerification(const std::string& output, int exitStatus) {
    const nlohmann::json line = nlohmann::json::parse(output, nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("ok") || !line["ok"].is_boolean()) {
        return failed("the verification said nothing readable (exit status " + std::to_string(exitStatus) + ")");
    }
    if (!line["ok"].get<bool>()) {
        const auto reason = line.value("reason", std::string("damaged"));
        return {Verification::Kind::Damaged, 0, 0, reason};
    }
    const auto& games = line.value("games", nlohmann::json::array());
    Verification result{Verification::Kind::NoGame, 0, 0, "the session holds no finished game"};
    for (const auto& game : games) {
        if (!game.is_object() || !game.value("score", nlohmann::json()).is_number_integer()) continue;
        const int score = game["score"].get<int>();
        // Keeps the highest score, and the earlier game on a tie: scores 12, 30, 30 give the
        // second game's frame. Testing the kind lets a first game with score 0 count.
        if (result.kind == Verification::Kind::NoGame || score > result.score) {
            // Only a whole, unsigned frame: a fraction or 1e50 has no frame to stand for.
            const nlohmann::json frame = game.value("frame", nlohmann::json());
            result = {Verification::Kind::Verified, score,
                      frame.is_number_unsigned() ? frame.get<unsigned long>() : 0ul, ""};
        }
    }
    // A finished game needs exit status 0 as well; NoGame stands whatever the status.
    if (result.kind == Verification::Kind::Verified && exitStatus != 0) {
        return failed("the verification disagreed with itself");
    }
    return result;
}

}  // namespace board
