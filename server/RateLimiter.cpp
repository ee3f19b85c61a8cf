/*
 * Token buckets, one per key, refilled by elapsed time when allow is called rather than by a
 * timer. One mutex guards the table, and allow holds it while forgetFullBuckets sweeps.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace board {

namespace {
constexpr auto kSweepEvery = std::chrono::seconds(60);
}

RateLimiter::RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

bool RateLimiter::allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (now - lastSweep_ > kSweepEvery) forgetFullBuckets(now);
    auto [found, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.filledAt).count();
    // At 20 a minute a bucket gains a third of a token each second, so an empty one allows a post
    // after three seconds.
    bucket.tokens = std::min(burst_, bucket.tokens + seconds * perSecond_);
    bucket.filledAt = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now) {
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.filledAt).count();
        // A full bucket behaves like a new one, so dropping it changes no answer.
        return entry.second.tokens + seconds * perSecond_ >= burst_;
    });
}

}  // namespace board
