/*
 * Shows short notes one after another at the top of the running scene. A named column node in the
 * scene serves as the queue: its front child is the visible note, the rest wait hidden. showToast
 * appends a note and starts it only if the column was empty; after that each note, on expiring,
 * starts its successor.
 */
#include "DesktopHostToast.h"

#include "DesktopHostPanel.h"

namespace desktop {

namespace {

constexpr const char* kColumnName = "DesktopHostToasts";
constexpr const char* kToastName = "AchievementToast";
// One above the panels, so a note stays visible over an open card.
constexpr int kColumnZ = DesktopHostPanel::kZOrder + 1;
// Narrow enough to leave the score board, the life icons and the pause button uncovered.
constexpr engine::Size kToastSize{840.0f, 80.0f};
constexpr float kTextMargin = 24.0f;
constexpr float kTopMargin = 16.0f;
constexpr engine::Color3 kShade{30, 30, 30};
constexpr std::uint8_t kShadeOpacity = 220;
const TextStyle kToastStyle{kPenFont, 40.0f, {255, 255, 255}};

// The column is found by name rather than kept in a variable, so each scene has its own queue.
// Once emptied it stays for the next note.
engine::Node* toastColumn(engine::Scene& scene) {
    for (engine::Node* child : scene.getChildren()) {
        if (child->getName() == kColumnName) {
            return child;
        }
    }
    engine::Node* column = engine::Node::create();
    column->setName(kColumnName);
    scene.addChild(column, kColumnZ);
    return column;
}

}  // namespace

namespace {

// Shows the note and, when its time is up, the next one waiting in the column.
void startToast(engine::Node* toast) {
    toast->setVisible(true);
    toast->runAction(engine::Sequence::create({engine::DelayTime::create(kToastSeconds), engine::CallFunc::create([toast] {
        // The parent is read before the removal, which detaches the note and may destroy it; from
        // there on only the local column is used. Three notes queued together start at 0, 3 and 6
        // seconds.
        engine::Node* column = toast->getParent();
        toast->removeFromParent(true);
        if (!column->getChildren().empty()) {
            startToast(column->getChildren().front());
        }
    })}));
}

}  // namespace

void showToast(const std::string& text) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        engine::log("Desktop host: no running scene for the note \"%s\"", text.c_str());
        return;
    }
    engine::Node* column = toastColumn(*scene);
    const float scale = hostOverlayScale();
    const engine::Size window = engine::Director::instance().getWinSize();
    // Must be read before the new note is added, or the column would never look empty and no note
    // would start.
    const bool othersWaiting = !column->getChildren().empty();

    engine::Node* toast = engine::Node::create();
    toast->setName(kToastName);
    toast->setContentSize(kToastSize);
    toast->setAnchorPoint({0.5f, 1.0f});
    toast->setScale(scale);
    // The anchor is the note's top centre, so the margin is scaled too: at 1280 x 720 the top edge
    // lies 16 x 0.667, about 10.7 pixels, below the window's.
    toast->setPosition(window.width / 2, window.height - scale * kTopMargin);
    toast->addChild(createPaper(kToastSize, kShade, kShadeOpacity), 0);
    engine::Label* label = createText(text, kToastStyle, {kToastSize.width / 2, kToastSize.height / 2}, {0.5f, 0.5f});
    const float room = kToastSize.width - 2 * kTextMargin;
    // Long text shrinks to the 840 - 2 x 24 = 792 available, so a 990 wide label is scaled by 0.8;
    // shorter text keeps its size.
    if (label->getContentSize().width > room) {
        label->setScale(room / label->getContentSize().width);
    }
    toast->addChild(label, 1);
    toast->setVisible(false);
    column->addChild(toast);
    if (!othersWaiting) {
        startToast(toast);
    }
}

}  // namespace desktop
