/*
 * Keeps the best score per reported day in memory, sorted and cut to capacity, and rewrites the
 * file after each change.
 */
#include "host/Leaderboard.h"

#include <algorithm>

namespace host {

namespace {

constexpr DatedRecordFile::Format kFormat{"leaderboard.xml",      "leaderboard", "score", 1,
                                          Leaderboard::kMaxScore, "Leaderboard"};

}  // namespace

Leaderboard::Leaderboard(const std::string& dataDir) : file_(dataDir, kFormat), entries_(file_.load()) {
    // The file may hold its entries in another order or more than ten of them.
    sortAndTrim();
}

void Leaderboard::report(int bestScore, const std::string& date) {
    if (bestScore < kFormat.minValue || bestScore > kFormat.maxValue) {
        return;
    }
    auto sameDay = std::find_if(entries_.begin(), entries_.end(), [&](const DatedRecord& e) { return e.date == date; });
    if (sameDay != entries_.end()) {
        if (sameDay->value >= bestScore) {
            return;
        }
        sameDay->value = bestScore;
    } else {
        entries_.push_back({bestScore, date});
    }
    sortAndTrim();
    file_.save(entries_);
}

void Leaderboard::sortAndTrim() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const DatedRecord& a, const DatedRecord& b) {
        // Dates written as YYYY-MM-DD sort as text in calendar order. On a full board, a new day
        // that ranks eleventh is dropped by the cut below.
        return a.value != b.value ? a.value > b.value : a.date < b.date;
    });
    if (entries_.size() > kCapacity) {
        entries_.resize(kCapacity);
    }
}

}  // namespace host
