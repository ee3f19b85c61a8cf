/*
 * Lays out one row per event on a HostPanel sheet. The init sizes the body from the event count
 * and has the base build the sheet, then addRow places each row's picture and texts on it. Whether
 * HostUnlocks holds a date for the event decides the picture, the styles and the status text.
 */
#include "host/AchievementPanel.h"

#include <cstdio>

#include "Common/Achievements.h"
#include "host/HostTexts.h"

namespace host {

namespace {

const TextStyle kTitleStyle{kPenFont, 40.0f, kInk};
const TextStyle kDescriptionStyle{kPenFont, 30.0f, kPencil};
const TextStyle kDateStyle{kPenFont, 36.0f, kInk};
const TextStyle kLockedTitleStyle{kPenFont, 40.0f, kFaint};
const TextStyle kLockedStyle{kPenFont, 30.0f, kFaint};
constexpr const char* kLockedThumb = "res/ui/host/thumb_locked@1920.png";
constexpr float kWidth = 1400.0f;
constexpr float kRowStep = 72.0f;
constexpr float kThumbCentre = 100.0f;
constexpr float kTextLeft = 172.0f;
constexpr float kTitleRise = 14.0f;
constexpr float kDescriptionDrop = 20.0f;
constexpr float kStatusRight = 1340.0f;
constexpr float kTextRoom = 960.0f;  // from kTextLeft, leaving the status its place
constexpr engine::Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr engine::Vec2 kRightMiddle{1.0f, 0.5f};

std::string thumbOf(int eventNumber) {
    char file[48];
    std::snprintf(file, sizeof file, "res/ui/host/thumb_ev%02d@1920.png", eventNumber);
    return file;
}

}  // namespace

AchievementPanel* AchievementPanel::create(const HostUnlocks& unlocks, InputKind input) {
    return engine::createAutoreleased<AchievementPanel>(unlocks, input);
}

bool AchievementPanel::init(const HostUnlocks& unlocks, InputKind input) {
    const engine::Size body{kWidth, kRowStep * HostUnlocks::kEventCount};
    // Must come before the rows: it creates the sheet that addPicture and addText attach to.
    if (!initWithTitle("AchievementPanel", desktopHostTexts().achievementsTitle, body, input)) {
        return false;
    }
    // Heights run up from the sheet's foot, where the hint has its room. With eleven events the
    // top is 100 + 792 = 892, so the first row's middle is at 856 and the last one's at 136.
    const float top = kHintRoom + body.height;
    for (int event = 1; event <= HostUnlocks::kEventCount; ++event) {
        addRow(event, unlocks, top - kRowStep * (static_cast<float>(event) - 0.5f));
    }
    return true;
}

void AchievementPanel::addRow(int eventNumber, const HostUnlocks& unlocks, float y) {
    const AchievementTexts* achievement = findAchievementTexts(eventNumber, isKoreanLanguage());
    // An event without texts leaves a gap; the other rows keep their places, since y depends on
    // the event number alone.
    if (!achievement) {
        return;
    }
    // Null means not reached yet; every choice below hangs on this pointer.
    const std::string* date = unlocks.dateOf(eventNumber);
    addPicture(date ? thumbOf(eventNumber).c_str() : kLockedThumb, {kThumbCentre, y});
    fitWidth(
        addText(achievement->title, date ? kTitleStyle : kLockedTitleStyle, {kTextLeft, y + kTitleRise}, kLeftMiddle),
        kTextRoom);
    fitWidth(addText(achievement->description, date ? kDescriptionStyle : kLockedStyle,
                     {kTextLeft, y - kDescriptionDrop}, kLeftMiddle),
             kTextRoom);
    addText(date ? *date : desktopHostTexts().locked, date ? kDateStyle : kLockedStyle, {kStatusRight, y},
            kRightMiddle);
}

}  // namespace host
