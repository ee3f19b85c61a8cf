#include "host/HostToast.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "host/HostLook.h"
#include "host/HostPanel.h"
#include "host/HostTexts.h"

namespace host {

namespace {

constexpr const char* kToastName = "AchievementToast";
// Above an open panel: a report can come while one is up.
constexpr int kToastZ = 10001;
// The game's design screen is 1920 wide; its layout scales by the frame's width.
constexpr float kDesignWidth = 1920.0f;
// The strip between the right life icon (which ends at about 600) and the pause button
// (which begins at about 1785), with a margin on both sides.
constexpr float kStripLeft = 650.0f;
constexpr float kStripRight = 1730.0f;
constexpr float kTopMargin = 18.0f;
constexpr float kHeight = 96.0f;
constexpr float kSecondLine = 52.0f;
constexpr float kTextMargin = 44.0f;
const TextStyle kToastStyle{kPenFont, 44.0f, kInk};

// Where the note stands in the game's frame: in the strip along the top between the life
// icons and the pause button, which only the score board, the lives and the pause button
// share with it on every shape of the frame (the ring and the gauge lie lower).
struct NotePlace {
    engine::Vec2 topCentre;  // frame pixels
    float scale;             // design pixels to frame pixels
    float maxWidth;          // design pixels
};

// Over an open panel the strip would hide its title: the note goes below the sheet, or
// above it, or at the foot of the frame over the closing hint, never over a button.
float noteTop(engine::Size frame, float scale, float height) {
    const float atTheTop = frame.height - scale * kTopMargin;
    const HostPanel* panel = HostPanel::findOpen();
    if (!panel) {
        return atTheTop;
    }
    const engine::Node* sheet = panel->sheet();
    const float sheetHalf = sheet->getContentSize().height * sheet->getScaleY() / 2;
    const float sheetFoot = sheet->getPositionY() - sheetHalf;
    const float sheetHead = sheet->getPositionY() + sheetHalf;
    const float room = scale * (height + 2 * kTopMargin);
    if (sheetFoot >= room) {
        return sheetFoot - scale * kTopMargin;
    }
    if (frame.height - sheetHead >= room) {
        return atTheTop;
    }
    return scale * (height + kTopMargin);
}

NotePlace unlockNotePlace(engine::Size frame, float height) {
    const float scale = frame.width / kDesignWidth;
    return {{scale * (kStripLeft + kStripRight) / 2, noteTop(frame, scale, height)}, scale, kStripRight - kStripLeft};
}

// The note now up, with the events it names.
class UnlockNote : public engine::Node {
public:
    static UnlockNote* create() { return engine::createAutoreleased<UnlockNote>(); }
    bool init() override {
        setName(kToastName);
        // Its time runs on over the pause menu, which pauses the game.
        setActionsRunWhilePaused(true);
        return true;
    }
    void add(int eventNumber) {
        events_.push_back(eventNumber);
        show(unlockNoteText(events_));
    }
    // The host's own words end the list of unlocks: a later unlock starts a new one.
    void say(const std::string& text) {
        events_.clear();
        show(text);
    }

private:
    void show(const std::string& text) {
        redraw(text);
        restartTimer();
    }
    void redraw(std::string text) {
        removeAllChildren(true);
        const float room = kStripRight - kStripLeft - 2 * kTextMargin;
        engine::Label* label = noteLabel(text);
        float height = kHeight;
        if (label->getContentSize().width > room) {
            // A long list goes on two lines before it is written smaller.
            text = splitInTwo(text);
            label = noteLabel(text);
            height += kSecondLine;
        }
        const NotePlace place = unlockNotePlace(engine::Director::instance().getWinSize(), height);
        fitWidth(label, room);
        const float textWidth = label->getContentSize().width * label->getScaleX();
        const engine::Size size{std::min(place.maxWidth, textWidth + 2 * kTextMargin), height};
        setContentSize(size);
        setAnchorPoint({0.5f, 1.0f});
        setScale(place.scale);
        setPosition(place.topCentre);
        addChild(createPaperSheet(size), 0);
        label->setPosition(size.width / 2, size.height / 2);
        addChild(label, 1);
    }
    static engine::Label* noteLabel(const std::string& text) {
        engine::Label* label =
            engine::Label::createWithTTF(text, kToastStyle.font, kToastStyle.size, {}, engine::TextHAlign::Center);
        label->setTextColor(kToastStyle.colour);
        label->setAnchorPoint({0.5f, 0.5f});
        return label;
    }
    // Breaks the line after the comma nearest its middle.
    static std::string splitInTwo(const std::string& text) {
        std::size_t best = std::string::npos;
        for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 1)) {
            const auto distance = [&](std::size_t i) {
                return i > text.size() / 2 ? i - text.size() / 2 : text.size() / 2 - i;
            };
            if (best == std::string::npos || distance(at) < distance(best)) {
                best = at;
            }
        }
        return best == std::string::npos ? text : text.substr(0, best + 1) + "\n" + text.substr(best + 2);
    }
    void restartTimer() {
        stopAllActions();
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kToastSeconds), engine::CallFunc::create([this] { removeFromParent(true); })}));
    }

    std::vector<int> events_;
};

UnlockNote* noteUp(engine::Scene& scene) {
    for (engine::Node* child : scene.getChildren()) {
        if (auto* note = dynamic_cast<UnlockNote*>(child)) {
            return note;
        }
    }
    return nullptr;
}

// The note up in the running scene, or a new one; null without a scene.
UnlockNote* noteToShow() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    UnlockNote* note = noteUp(*scene);
    if (!note) {
        note = UnlockNote::create();
        scene->addChild(note, kToastZ);
    }
    return note;
}

}  // namespace

void showUnlockNote(int eventNumber) {
    if (UnlockNote* note = noteToShow()) {
        note->add(eventNumber);
    } else {
        engine::log("Desktop host: no running scene for the note of achievement %d", eventNumber);
    }
}

void showHostNote(const std::string& text) {
    if (UnlockNote* note = noteToShow()) {
        note->say(text);
    } else {
        engine::log("Desktop host: no running scene for the note \"%s\"", text.c_str());
    }
}

}  // namespace host
