#pragma once
#include <string>
#include <vector>

#include "host/HostPanel.h"
#include "host/HostRecords.h"
#include "host/WorldBoard.h"
#include "host/WorldBoardSection.h"

namespace host {

// The local leaderboard, sized to its rows: rank, best score and date of each day, best
// first, in the hand-written font, with today's row circled; a friendly line while empty.
// The world board's section stands to the right of this device's rows, the same on every
// platform (so that a session's taps land alike wherever it is replayed), and buttons,
// when given, side by side under both.
class LeaderboardPanel : public HostPanel {
public:
    static LeaderboardPanel* create(const std::vector<DatedRecord>& entries, const std::string& today, InputKind input,
                                    WorldBoardSource& worldBoard, std::vector<PanelButton> buttons = {});
    using HostPanel::init;  // a panel's own init stands beside the node's, not over it
    bool init(const std::vector<DatedRecord>& entries, const std::string& today, InputKind input,
              WorldBoardSource& worldBoard, std::vector<PanelButton> buttons);

protected:
    void tappedBesideButtons(engine::Vec2 location) override;

private:
    void addRow(std::size_t rank, const DatedRecord& entry, bool today, float y);
    void addButtonRow(std::vector<PanelButton> buttons);

    WorldBoardSection* worldBoard_ = nullptr;
};

}  // namespace host
