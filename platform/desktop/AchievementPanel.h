#pragma once
#include "DesktopHostPanel.h"
#include "DesktopHostUnlocks.h"

namespace desktop {

// The eleven pieces of scenery in the order they are sketched in: a reached one with a
// thumbnail of its picture, its title, its "Try to sketch" line and the date it was
// reached; one not yet reached greyed, with the same lines and "locked".
class AchievementPanel : public DesktopHostPanel {
public:
    static AchievementPanel* create(const DesktopHostUnlocks& unlocks, InputKind input);
    using DesktopHostPanel::init;  // a panel's own init stands beside the node's, not over it
    bool init(const DesktopHostUnlocks& unlocks, InputKind input);

private:
    void addRow(int eventNumber, const DesktopHostUnlocks& unlocks, float y);
};

}  // namespace desktop
