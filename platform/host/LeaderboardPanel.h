#pragma once
#include <string>
#include <vector>

#include "host/HostPanel.h"
#include "host/HostRecords.h"

namespace host {

// The local leaderboard, sized to its rows: rank, best score and date of each day, best
// first, in the hand-written font, with today's row circled; a friendly line while empty.
// Buttons, when given, stand side by side under the rows.
class LeaderboardPanel : public HostPanel {
public:
    static LeaderboardPanel* create(const std::vector<DatedRecord>& entries, const std::string& today, InputKind input,
                                    std::vector<PanelButton> buttons = {});
    using HostPanel::init;  // a panel's own init stands beside the node's, not over it
    bool init(const std::vector<DatedRecord>& entries, const std::string& today, InputKind input,
              std::vector<PanelButton> buttons);

private:
    void addRow(std::size_t rank, const DatedRecord& entry, bool today, float y);
    void addButtonRow(std::vector<PanelButton> buttons);
};

}  // namespace host
