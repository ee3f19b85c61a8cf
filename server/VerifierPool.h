#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Storage.h"
#include "Verifier.h"

namespace board {

// Verifier threads that take queued posts from the storage (any process's: with
// PostgreSQL each job goes to one verifier wherever it runs), play each back and write the
// verdict; and the wait of a post for its own verdict.
class VerifierPool {
public:
    VerifierPool(Storage& storage, const Verifier& verifier, int threads);
    ~VerifierPool();  // stops the threads; a job in hand is finished first
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

    // A job was queued here: a waiting verifier takes it at once.
    void wake();
    // The job's outcome once it is done, or nothing after `timeout`.
    std::optional<JobOutcome> await(std::int64_t jobId, std::chrono::milliseconds timeout);

private:
    void work();
    bool verifyOne();

    Storage& storage_;
    const Verifier& verifier_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::uint64_t wakes_ = 0;
    std::uint64_t verdicts_ = 0;  // written by this process's verifiers
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

// The verdict on a job's code as the verifier played it.
Verdict judge(const Job& job, const Verification& verification);

}  // namespace board
