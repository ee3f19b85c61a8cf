/*
 * Fills a desktop panel with one row of texts per achievement event: title, description and, at
 * the right, either the date it was reached or the locked text. init sets up the titled base panel
 * first and adds rows only when that succeeds, reading the dates from the unlocks passed to it.
 */
#include "AchievementPanel.h"

#include "Common/Achievements.h"
#include "DesktopHostTexts.h"

namespace desktop {

namespace {

constexpr engine::Color3 kInk{40, 40, 40};
constexpr engine::Color3 kPencil{120, 120, 120};
const TextStyle kTitleStyle{kPenFont, 40.0f, kInk};
const TextStyle kDescriptionStyle{kPenFont, 32.0f, kPencil};
const TextStyle kDateStyle{kDigitFont, 26.0f, kInk};
const TextStyle kLockedStyle{kPenFont, 34.0f, kPencil};
constexpr float kFirstRowY = 776.0f;
constexpr float kRowStep = 64.0f;
constexpr float kTitleLeft = 70.0f;
constexpr float kDescriptionLeft = 600.0f;
constexpr float kStatusRight = 1530.0f;
constexpr engine::Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr engine::Vec2 kRightMiddle{1.0f, 0.5f};

}  // namespace

AchievementPanel* AchievementPanel::create(const DesktopHostUnlocks& unlocks) {
    return engine::createAutoreleased<AchievementPanel>(unlocks);
}

bool AchievementPanel::init(const DesktopHostUnlocks& unlocks) {
    const DesktopHostTexts& texts = desktopHostTexts();
    if (!initWithTitle("AchievementPanel", texts.achievementsTitle)) {
        return false;
    }
    const bool korean = isKoreanLanguage();
    for (int event = 1; event <= DesktopHostUnlocks::kEventCount; ++event) {
        const AchievementTexts* achievement = findAchievementTexts(event, korean);
        if (!achievement) {
            // An event without texts is passed over, and its place on the panel stays blank.
            continue;
        }
        // The height follows from the event number, not from the rows added so far: event 1 sits
        // at 776, event 3 at 776 - 2 * 64 = 648.
        const float y = kFirstRowY - kRowStep * static_cast<float>(event - 1);
        addText(achievement->title, kTitleStyle, {kTitleLeft, y}, kLeftMiddle);
        addText(achievement->description, kDescriptionStyle, {kDescriptionLeft, y}, kLeftMiddle);
        if (const std::string* date = unlocks.dateOf(event)) {
            addText(*date, kDateStyle, {kStatusRight, y}, kRightMiddle);
        } else {
            addText(texts.locked, kLockedStyle, {kStatusRight, y}, kRightMiddle);
        }
    }
    return true;
}

}  // namespace desktop
