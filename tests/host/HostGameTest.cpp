/*
 * Runs a game on a LocalHost for the tests and reads results off its scene graph. launchWithHost
 * starts the game first, then fills in the host's settings, lets the test adjust them and hands
 * the finished host to the runner; playUntilTheFirstAchievement goes on from there through the
 * logo and the start button. The free functions walk the nodes and return copies, so a result
 * shows the scene as it was at the call.
 */
#include "HostGameTest.h"

#include <algorithm>

#include "Managers/EventMgr.h"

namespace host_test {

namespace {

constexpr const char* kPanels[] = {"LeaderboardPanel", "AchievementPanel"};

// A node's own text comes before those of its children. Visibility is not asked, so hidden labels
// are included.
void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (const engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

}  // namespace

std::vector<std::string> textsOf(const engine::Node* node) {
    std::vector<std::string> texts;
    // A null node gives an empty list, so the result of a failed lookup can be passed straight in.
    if (node) {
        collectTexts(node, texts);
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> visibleNotes() {
    std::vector<std::string> notes;
    // Walks the tree with a stack instead of recursion. A scene must be running, since the first
    // node is used without a null check.
    std::vector<const engine::Node*> pending{engine::Director::instance().getRunningScene()};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        // Only the note's own flag counts here, not whether a parent is hidden.
        if (node->getName() == "AchievementToast" && node->isVisible()) {
            const std::vector<std::string> texts = textsOf(node);
            notes.insert(notes.end(), texts.begin(), texts.end());
        }
        pending.insert(pending.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return notes;
}

// Takes the extremes of all four transformed corners, so the box also encloses a rotated node:
// 100x50 turned by a quarter becomes 50x100. The starting box is inside out, so the first corner
// sets every side.
Box windowBox(const engine::Node& node) {
    // The scene is laid out in the game's frame, which the window shows fitted and centred.
    const engine::Affine toFrame = node.getNodeToWorldTransform();
    const engine::FrameTransform& toWindow = engine::Director::instance().getFrameTransform();
    const engine::Size size = node.getContentSize();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec2 corner : {engine::Vec2{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
        const engine::Vec2 p = toWindow.toWindow(toFrame.apply(corner));
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

host::WorldBoardView fullWorldBoard() {
    host::WorldBoardView view;
    view.state = host::WorldBoardState::Rows;
    view.allTime = {{1, "Wide Name Sixteen", 999, "11", false},
                    {2, "김준호", 640, "12", false},
                    {3, "me", 512, "13", true},
                    {4, "Ann", 300, "14", false}};
    view.today = {{1, "me", 512, "13", true},
                  {2, "Bo", 120, "15", false},
                  {3, "Cy", 60, "16", false},
                  {4, "WWWWWWWWWWWWWWWW", 31, "17", false}};
    return view;
}

void LocalHostGameTest::launchWithHost(const game_test::GameOptions& options, bool refuseAchievements,
                                       host::InputKind input) {
    launch(options);
    host::LocalHostSettings settings;
    settings.dataDir = dataDir().string();
    settings.inputKind = [input] { return input; };
    settings.refuseAchievements = refuseAchievements;
    settings.quit = [this] {
        ++quitRequests_;
        runner().requestQuit();
    };
    settings.today = [] { return std::string(kToday); };
    // Runs after every default is set and before the host is built, so a test can override any of
    // them.
    if (adjustHost_) {
        adjustHost_(settings);
    }
    host_ = std::make_unique<host::LocalHost>(settings);
    // The runner gets a plain pointer while host_ keeps ownership, so the host must live as long
    // as the runner uses it.
    runner().setHost(host_.get());
    runner().setEventNumberSource([] { return EventMgr::getInstance()->getCurrEventNumber(); });
}

void LocalHostGameTest::playUntilTheFirstAchievement(const std::string& language, bool refuse) {
    game_test::GameOptions options = menus_test::withStore(menus_test::intEntry("bestscore", 15));
    options.language = language;
    launchWithHost(options, refuse);
    runLogo();
    tapStartAndWaitForPlay();
}

engine::Node* LocalHostGameTest::openPanel() {
    // If both panels existed, the leaderboard would be returned, being first in the list.
    for (const char* name : kPanels) {
        if (engine::Node* panel = findNode(name)) {
            return panel;
        }
    }
    return nullptr;
}

}  // namespace host_test
