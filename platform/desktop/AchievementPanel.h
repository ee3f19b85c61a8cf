#pragma once
#include "DesktopHostPanel.h"
#include "DesktopHostUnlocks.h"

namespace desktop {

// The eleven achievements of the game with their title and description, and the date of
// the unlock or "locked".
class AchievementPanel : public DesktopHostPanel {
public:
    static AchievementPanel* create(const DesktopHostUnlocks& unlocks);
    bool init(const DesktopHostUnlocks& unlocks);
};

}  // namespace desktop
