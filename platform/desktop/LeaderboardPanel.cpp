/*
 * Lays out the local leaderboard as three right-aligned columns, one row per entry, on the card
 * that the base panel sets up. Entries are drawn in the order given and ranked by position, so the
 * caller must pass them sorted.
 */
#include "LeaderboardPanel.h"

#include <string>

#include "DesktopHostTexts.h"

namespace desktop {

namespace {

constexpr engine::Color3 kInk{40, 40, 40};
const TextStyle kRankStyle{kPenFont, 48.0f, kInk};
const TextStyle kScoreStyle{kDigitFont, 48.0f, kInk};
const TextStyle kDateStyle{kDigitFont, 36.0f, kInk};
const TextStyle kEmptyStyle{kPenFont, 48.0f, kInk};
// Rows go downwards from here: rank 1 at y 760, rank 2 at 692, rank 3 at 624. The twelfth row is
// at y 12, and nothing here limits the number of entries.
constexpr float kFirstRowY = 760.0f;
constexpr float kRowStep = 68.0f;
constexpr float kRankRight = 480.0f;
constexpr float kScoreRight = 820.0f;
constexpr float kDateRight = 1200.0f;
constexpr engine::Vec2 kRightMiddle{1.0f, 0.5f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

LeaderboardPanel* LeaderboardPanel::create(const std::vector<DatedRecord>& entries) {
    return engine::createAutoreleased<LeaderboardPanel>(entries);
}

bool LeaderboardPanel::init(const std::vector<DatedRecord>& entries) {
    const DesktopHostTexts& texts = desktopHostTexts();
    if (!initWithTitle("LeaderboardPanel", texts.leaderboardTitle)) {
        return false;
    }
    if (entries.empty()) {
        addText(texts.noScores, kEmptyStyle, {kCardSize.width / 2, kCardSize.height / 2}, kCentre);
    }
    // The index counts from 0 and the printed rank from 1.
    for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(rank);
        addText(std::to_string(rank + 1) + ".", kRankStyle, {kRankRight, y}, kRightMiddle);
        addText(std::to_string(entries[rank].value), kScoreStyle, {kScoreRight, y}, kRightMiddle);
        addText(entries[rank].date, kDateStyle, {kDateRight, y}, kRightMiddle);
    }
    return true;
}

}  // namespace desktop
