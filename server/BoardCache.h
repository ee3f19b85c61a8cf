#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace board {

// The board's answers kept for a moment: a read of the same period and length within a
// second gets the same text, and a change made through this process (a new entry, a
// rename, a hidden one) drops them all at once. Changes made by other processes show
// within the second.
class BoardCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFreshFor = std::chrono::seconds(1);

    // The kept answer for the key, or the one `make` gives (kept from then on).
    std::string get(const std::string& key, const std::function<std::string()>& make);
    void forget();

private:
    struct Kept {
        std::string text;
        Clock::time_point madeAt;
        unsigned generation;
    };
    std::mutex mutex_;
    std::map<std::string, Kept> kept_;
    unsigned generation_ = 0;
};

}  // namespace board
