#pragma once
#include <vector>

#include "DesktopHostPanel.h"
#include "DesktopHostRecords.h"

namespace desktop {

// The local leaderboard: rank, best score and date of each entry, best first.
class LeaderboardPanel : public DesktopHostPanel {
public:
    static LeaderboardPanel* create(const std::vector<DatedRecord>& entries);
    bool init(const std::vector<DatedRecord>& entries);
};

}  // namespace desktop
