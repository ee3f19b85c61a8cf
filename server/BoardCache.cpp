#include "BoardCache.h"

namespace board {

std::string BoardCache::get(const std::string& key, const std::function<std::string()>& make) {
    unsigned generation = 0;
    {
        std::lock_guard lock(mutex_);
        const auto found = kept_.find(key);
        if (found != kept_.end() && found->second.generation == generation_ &&
            Clock::now() - found->second.madeAt < kFreshFor) {
            return found->second.text;
        }
        generation = generation_;
    }
    // Made outside the lock: a slow database holds up no other read of a kept answer.
    std::string text = make();
    std::lock_guard lock(mutex_);
    if (generation == generation_) {
        kept_[key] = {text, Clock::now(), generation};
    }
    return text;
}

void BoardCache::forget() {
    std::lock_guard lock(mutex_);
    ++generation_;
    kept_.clear();
}

}  // namespace board
