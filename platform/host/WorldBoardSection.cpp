/*
 * Draws the world board from snapshots of its source. Opening the section asks for a refresh and
 * draws what is known at that moment; a repeating timer then compares version numbers and rebuilds
 * all the children when the number has changed. Each rebuild also renews the list that pairs a
 * "watch" sheet with its entry's id, which is what a press is looked up in. Answers to a press
 * come back by the same route, as a new version of the view.
 */
#include "host/WorldBoardSection.h"

#include <algorithm>

#include "host/HostLook.h"
#include "host/HostTexts.h"
#include "host/HostToast.h"

namespace host {

namespace {

constexpr float kPollSeconds = 0.25f;
constexpr float kTitleSize = 62.0f;
constexpr float kHeadingSize = 46.0f;
constexpr float kRowSize = 40.0f;
constexpr float kMessageSize = 52.0f;
constexpr float kHintSize = 36.0f;
constexpr float kTitleFromTop = 40.0f;
// Heights count up from the section's foot. A full list takes 56 + 4 * 50 = 256, so two of them
// run from 590 down to 334 and from there to 78, which leaves the foot free for the note centred
// at 30. More rows or larger steps must keep that room.
constexpr float kListsTop = 590.0f;
constexpr float kHeadingStep = 56.0f;
constexpr float kRowStep = 50.0f;
constexpr float kRankRight = 40.0f;
constexpr float kNameLeft = 65.0f;
// Names end by 65 + 460 = 525, leaving 115 for a score that grows leftwards from 640.
constexpr float kNameRoom = 460.0f;
constexpr float kScoreRight = 640.0f;
constexpr float kWatchCentre = 765.0f;
constexpr engine::Size kWatchSize{190.0f, 46.0f};
constexpr float kNoteFromFoot = 30.0f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr engine::Vec2 kRightMiddle{1.0f, 0.5f};

}  // namespace

WorldBoardSection* WorldBoardSection::create(WorldBoardSource& source) {
    return engine::createAutoreleased<WorldBoardSection>(source);
}

bool WorldBoardSection::init(WorldBoardSource& source) {
    if (!engine::Node::init()) {
        return false;
    }
    setName("WorldBoard");
    setContentSize({kWidth, kHeight});
    // Kept as a plain pointer and used by each poll and press, so the source must outlive this
    // section.
    source_ = &source;
    source.refresh();
    // The version is read before the view, here and in poll(). Should the source change between
    // the two reads, the next poll sees another number and draws again; in the reverse order that
    // change could stay undrawn.
    shown_ = source.version();
    redraw(source.view());
    setActionsRunWhilePaused(true);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(kPollSeconds), engine::CallFunc::create([this] { poll(); })})));
    return true;
}

void WorldBoardSection::poll() {
    const std::uint64_t version = source_->version();
    if (version != shown_) {
        shown_ = version;
        redraw(source_->view());
    }
}

void WorldBoardSection::redraw(const WorldBoardView& view) {
    removeAllChildren(true);
    // Must go together with the children: the entries point at sheets just removed, and pressAt()
    // would go on testing them.
    watches_.clear();
    const HostTexts& texts = desktopHostTexts();
    addText(texts.worldBoardTitle, kTitleSize, kInk, {kWidth / 2, kHeight - kTitleFromTop}, kCentre);
    switch (view.state) {
        case WorldBoardState::NotSetUp: addMessage(texts.worldNotSetUp, texts.worldNotSetUpHint); break;
        case WorldBoardState::Loading: addMessage(texts.worldLoading, ""); break;
        case WorldBoardState::Unreachable: addMessage(texts.worldUnreachable, texts.worldUnreachableHint); break;
        case WorldBoardState::OnThePage: addMessage(texts.worldOnThePage, texts.worldOnThePageHint); break;
        case WorldBoardState::Rows:
            // The inner call runs first, since its result is the outer one's `top`: all time
            // stands above, today below it.
            addList(texts.worldToday, view.today, addList(texts.worldAllTime, view.allTime, kListsTop));
            break;
    }
    addWatchNote(view);
}

void WorldBoardSection::addWatchNote(const WorldBoardView& view) {
    const HostTexts& texts = desktopHostTexts();
    std::string note;
    switch (view.watch) {
        case WorldBoardView::Watch::None: return;
        case WorldBoardView::Watch::Started: note = texts.worldWatching; break;
        case WorldBoardView::Watch::Failed: note = texts.worldNotWatched + view.watchFault; break;
    }
    fitWidth(addText(note, kHintSize, kPencil, {kWidth / 2, kNoteFromFoot}, kCentre), kWidth - 40);
}

void WorldBoardSection::addMessage(const char* text, const char* hint) {
    fitWidth(addText(text, kMessageSize, kInk, {kWidth / 2, kHeight / 2 + 30}, kCentre), kWidth - 60);
    // No hint is passed as "", not as null, because the first character is read here.
    if (*hint) {
        fitWidth(addText(hint, kHintSize, kPencil, {kWidth / 2, kHeight / 2 - 40}, kCentre), kWidth - 60);
    }
}

// The list from `top` down; returns where the next one starts.
float WorldBoardSection::addList(const char* heading, const std::vector<WorldBoardRow>& rows, float top) {
    addText(heading, kHeadingSize, kPencil, {kNameLeft, top - kHeadingStep / 2}, kLeftMiddle);
    // Rows are placed by their middles: from a top of 590 the first is at 590 - 56 - 25 = 509, the
    // next at 459.
    float y = top - kHeadingStep - kRowStep / 2;
    if (rows.empty()) {
        addText(desktopHostTexts().worldNoGames, kRowSize, kFaint, {kNameLeft, y}, kLeftMiddle);
        return y - kRowStep / 2;
    }
    for (std::size_t i = 0; i < std::min(rows.size(), kRowsPerList); ++i) {
        addRow(rows[i], y);
        y -= kRowStep;
    }
    // After the loop y is the middle of the row that would follow, so half a step up is the lower
    // edge of the last one drawn: 309 + 25 = 334 after four rows.
    return y + kRowStep / 2;
}

void WorldBoardSection::addRow(const WorldBoardRow& row, float y) {
    const HostTexts& texts = desktopHostTexts();
    const engine::Color3 colour = row.own ? kInk : kPencil;
    addText(std::to_string(row.rank) + ".", kRowSize, kPencil, {kRankRight, y}, kRightMiddle);
    // The own-entry mark is part of the fitted text, so it shares the name's room.
    fitWidth(addText(row.own ? row.name + texts.worldOwnMark : row.name, kRowSize, colour, {kNameLeft, y}, kLeftMiddle),
             kNameRoom);
    addText(std::to_string(row.score), kRowSize, kInk, {kScoreRight, y}, kRightMiddle);
    engine::Node* sheet = createPaperButton("Watch", texts.watch, {kWatchCentre, y}, kWatchSize);
    addChild(sheet, 1);
    watches_.push_back({sheet, row.id});
}

engine::Label* WorldBoardSection::addText(const std::string& text, float size, engine::Color3 colour, engine::Vec2 at,
                                          engine::Vec2 anchor) {
    engine::Label* label = createText(text, TextStyle{kPenFont, size, colour}, at, anchor);
    addChild(label, 2);
    return label;
}

void WorldBoardSection::pressAt(engine::Vec2 location) {
    // The first sheet under the point takes the press; a press elsewhere does nothing.
    for (const Watch& watch : watches_) {
        if (covers(*watch.sheet, location)) {
            source_->watch(watch.id);
            showHostNote(desktopHostTexts().worldFetching);
            return;
        }
    }
}

}  // namespace host
