#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "host/HostRecords.h"

namespace host {

// The desktop's own leaderboard, kept in DIR/leaderboard.xml: the best score reported on
// each day, the ten best days, best first (an earlier day first on a tie). The game
// reports every new best score, so one entry a day keeps a climb of 1, 2, 3... from
// filling the board.
class Leaderboard {
public:
    static constexpr std::size_t kCapacity = 10;
    static constexpr int kMaxScore = 999;

    explicit Leaderboard(const std::string& dataDir);

    // A score of 0 is no result and is not entered.
    void report(int bestScore, const std::string& date);
    const std::vector<DatedRecord>& entries() const { return entries_; }
    const std::string& path() const { return file_.path(); }

private:
    void sortAndTrim();

    DatedRecordFile file_;
    std::vector<DatedRecord> entries_;
};

}  // namespace host
