#pragma once
#include "host/HostPanel.h"
#include "host/HostUnlocks.h"

namespace host {

// The eleven pieces of scenery in the order they are sketched in: a reached one with a
// thumbnail of its picture, its title, its "Try to sketch" line and the date it was
// reached; one not yet reached greyed, with the same lines and "locked".
class AchievementPanel : public HostPanel {
public:
    static AchievementPanel* create(const HostUnlocks& unlocks, InputKind input);
    using HostPanel::init;  // a panel's own init stands beside the node's, not over it
    bool init(const HostUnlocks& unlocks, InputKind input);

private:
    void addRow(int eventNumber, const HostUnlocks& unlocks, float y);
};

}  // namespace host
