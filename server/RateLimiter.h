#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

// So many posts a minute for each key (an address, a player), with a burst of a few:
// a bucket per key that refills steadily. Buckets that have filled up again are dropped
// from time to time, so that the table stays as small as the keys of the last minute.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst);
    // True, and one post counted, when the key may post now.
    bool allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point filledAt;
    };
    void forgetFullBuckets(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace board
