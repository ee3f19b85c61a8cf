/*
 * Lays out the leaderboard page: this device's rows at the left, the world board's section to
 * their right and an optional row of buttons under both. init() first works out the body size from
 * the number of rows and buttons, has the base panel build the sheet to that size, then places
 * everything by measuring from the top or foot of that body. Taps that the buttons do not take are
 * passed on to the world board's section.
 */
#include "host/LeaderboardPanel.h"

#include "host/HostTexts.h"

#include <algorithm>

namespace host {

namespace {

const TextStyle kRankStyle{kPenFont, 50.0f, kPencil};
const TextStyle kScoreStyle{kPenFont, 58.0f, kInk};
const TextStyle kDateStyle{kPenFont, 46.0f, kInk};
const TextStyle kEmptyStyle{kPenFont, 54.0f, kInk};
const TextStyle kEmptyHintStyle{kPenFont, 36.0f, kPencil};
constexpr const char* kTodayMark = "res/ui/host/host_today@1920.png";
constexpr float kWidth = 820.0f;
constexpr float kEmptyWidth = 900.0f;  // with the world board beside it, within the design width
constexpr float kRowStep = 72.0f;
constexpr float kEmptyHeight = 170.0f;
constexpr float kRankRight = 190.0f;
constexpr float kScoreRight = 380.0f;
constexpr float kDateLeft = 450.0f;
constexpr float kMarkCentre = 420.0f;
constexpr float kMarkWidth = 660.0f;
constexpr float kButtonRoom = 120.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kButtonGap = 30.0f;
constexpr engine::Vec2 kRightMiddle{1.0f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

engine::Size rowsSize(std::size_t rows) {
    // An empty board still takes up room, for the two lines shown in place of rows. Ten rows need
    // 720 in height.
    return rows == 0 ? engine::Size{kEmptyWidth, kEmptyHeight} : engine::Size{kWidth, kRowStep * rows};
}

// This device's rows, the world board's section beside them, the buttons under both.
engine::Size bodySize(std::size_t rows, std::size_t buttons) {
    const engine::Size local = rowsSize(rows);
    // The parts stand side by side, so their widths add up while only the taller one sets the
    // height. The button room is added only when there are buttons.
    return {local.width + WorldBoardSection::kWidth,
            std::max(local.height, WorldBoardSection::kHeight) + (buttons > 0 ? kButtonRoom : 0.0f)};
}

}  // namespace

LeaderboardPanel* LeaderboardPanel::create(const std::vector<DatedRecord>& entries, const std::string& today,
                                           InputKind input, WorldBoardSource& worldBoard,
                                           std::vector<PanelButton> buttons) {
    return engine::createAutoreleased<LeaderboardPanel>(entries, today, input, worldBoard, std::move(buttons));
}

// From the foot up: the closing hint, the buttons, the rows, the title.
bool LeaderboardPanel::init(const std::vector<DatedRecord>& entries, const std::string& today, InputKind input,
                            WorldBoardSource& worldBoard, std::vector<PanelButton> buttons) {
    const HostTexts& texts = desktopHostTexts();
    // The sizes are read before the buttons are moved away below.
    const engine::Size body = bodySize(entries.size(), buttons.size());
    if (!initWithTitle("LeaderboardPanel", texts.leaderboardTitle, body, input)) {
        return false;
    }
    // This device's rows hang from the top of the body, however tall the world board is.
    const float top = kHintRoom + body.height;
    addButtonRow(std::move(buttons));
    worldBoard_ = WorldBoardSection::create(worldBoard);
    // The offset is the width of the rows part, 820 or 900 when empty, so the section starts where
    // that part ends. Its top meets the top of the body.
    worldBoard_->setPosition(rowsSize(entries.size()).width, top - WorldBoardSection::kHeight);
    card()->addChild(worldBoard_, 2);
    if (entries.empty()) {
        const float middle = top - kEmptyHeight / 2;
        addText(texts.noScores, kEmptyStyle, {kEmptyWidth / 2, middle + 34}, kCentre);
        // The hint has 900 - 80 = 820 to fit into, which leaves 40 free on each side.
        fitWidth(addText(texts.noScoresHint, kEmptyHintStyle, {kEmptyWidth / 2, middle - 40}, kCentre),
                 kEmptyWidth - 80);
    }
    // Best first, from the top of the body down.
    for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        // The half step puts y at the middle of a row: 36 below the top for the first, 108 for the
        // second.
        const float y = top - kRowStep * (static_cast<float>(rank) + 0.5f);
        addRow(rank, entries[rank], entries[rank].date == today, y);
    }
    return true;
}

// worldBoard_ is set in init() once the base panel has been built, so no tap may be passed here
// before that.
void LeaderboardPanel::tappedBesideButtons(engine::Vec2 location) { worldBoard_->pressAt(location); }

void LeaderboardPanel::addButtonRow(std::vector<PanelButton> buttons) {
    if (buttons.empty()) {
        return;
    }
    const auto count = static_cast<float>(buttons.size());
    // There is one gap more than there are buttons, as both outer edges get one too. With a width
    // of 1000 and two buttons, each is (1000 - 90) / 2 = 455 wide, centred at 257.5 and 742.5. An
    // empty list has returned above, so count is never 0 here.
    const float buttonWidth = (width() - kButtonGap * (count + 1)) / count;
    const float y = kHintRoom + kButtonRoom / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = kButtonGap + (buttonWidth + kButtonGap) * static_cast<float>(i) + buttonWidth / 2;
        addButton(std::move(buttons[i]), {x, y}, {buttonWidth, kButtonHeight});
    }
}

void LeaderboardPanel::addRow(std::size_t rank, const DatedRecord& entry, bool today, float y) {
    if (today) {
        engine::Sprite* mark = addPicture(kTodayMark, {kMarkCentre, y});
        const float drawn = mark->getContentSize().width;
        // A picture without width is left unscaled, which avoids a division by zero. Only the
        // width is stretched, so the height of the mark stays as drawn.
        if (drawn > 0) {
            mark->setScaleX(kMarkWidth / drawn);
        }
    }
    // Rank and score are anchored at their right ends, so "9." and "10." line up at the dot and
    // scores at their last digit. The dates share a left edge instead.
    addText(std::to_string(rank + 1) + ".", kRankStyle, {kRankRight, y}, kRightMiddle);
    addText(std::to_string(entry.value), kScoreStyle, {kScoreRight, y}, kRightMiddle);
    addText(entry.date, kDateStyle, {kDateLeft, y}, kLeftMiddle);
}

}  // namespace host
