/*
 * Runs the threads that claim queued jobs, verify them and store the verdicts, and lets a poster
 * wait for its own. A worker loops through claimJob, verify, judge and finishJob, and sleeps when
 * nothing is queued. Storage holds the jobs and outcomes; the counters wakes_ and verdicts_,
 * guarded by mutex_, just tell sleepers that something changed. Both waits also time out, so work
 * from other processes is noticed.
 */
#include "VerifierPool.h"

#include <cstdio>
#include <ctime>

#include "GameKey.h"
#include "runtime/ShareCode.h"

namespace board {

namespace {

// Claims older than this are taken to be of a verifier that died with the job in hand.
constexpr std::int64_t kStaleSeconds = 60;
// Other processes queue jobs too; verifiers look for them this often when idle, and a
// post looks for its verdict (which another process's verifier may write) as often.
constexpr auto kLookAgain = std::chrono::milliseconds(100);
constexpr auto kAfterFailure = std::chrono::milliseconds(500);

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

Verdict judge(const Job& job, const Verification& verification) {
    if (verification.kind != Verification::Kind::Verified) {
        return {false, 0, "", verification.reason};
    }
    std::string replay;
    std::string error;
    // Decoded again because gameKey works on the replay, while the job carries just the share
    // code.
    if (!engine::decodeShareCode(job.code, replay, error)) {
        return {false, 0, "", "the share code is damaged: " + error};
    }
    return {true, verification.score, gameKey(replay, verification.bestGameEnd), ""};
}

VerifierPool::VerifierPool(Storage& storage, const Verifier& verifier, int threads) :
    storage_(storage), verifier_(verifier) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

VerifierPool::~VerifierPool() {
    stopping_ = true;
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void VerifierPool::wake() {
    {
        std::lock_guard lock(mutex_);
        ++wakes_;
    }
    queued_.notify_one();
}

void VerifierPool::work() {
    while (!stopping_) {
        bool didOne = false;
        try {
            didOne = verifyOne();
        } catch (const StorageError& error) {
            std::fprintf(stderr, "sketch-hoops-board: verifier: %s\n", error.what());
            // Pauses before retrying, so an unreachable database is not asked in a tight loop.
            std::this_thread::sleep_for(kAfterFailure);
            continue;
        }
        if (didOne) continue;
        std::unique_lock lock(mutex_);
        const std::uint64_t seen = wakes_;
        queued_.wait_for(lock, kLookAgain, [&] { return stopping_ || wakes_ != seen; });
    }
}

bool VerifierPool::verifyOne() {
    const std::optional<Job> job = storage_.claimJob(now(), now() - kStaleSeconds);
    if (!job) return false;
    const Verdict verdict = judge(*job, verifier_.verify(job->code));
    // Stored before the counter moves, so a woken await finds the outcome. If this throws, the
    // claim stays and the job can be taken again once it is older than 60 seconds.
    storage_.finishJob(*job, verdict, now());
    {
        std::lock_guard lock(mutex_);
        ++verdicts_;
    }
    // Waiters may be after different jobs, so all are woken.
    finished_.notify_all();
    return true;
}

std::optional<JobOutcome> VerifierPool::await(std::int64_t jobId, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(mutex_);
            // Read before asking the storage: if a verdict lands between the query and the wait,
            // verdicts_ differs from seen and the wait returns at once.
            seen = verdicts_;
        }
        const JobOutcome outcome = storage_.jobOutcome(jobId);
        if (outcome.done) return outcome;
        if (std::chrono::steady_clock::now() >= deadline || stopping_) return std::nullopt;
        std::unique_lock lock(mutex_);
        finished_.wait_for(lock, kLookAgain, [&] { return verdicts_ != seen; });
    }
}

}  // namespace board
