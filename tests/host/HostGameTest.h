#pragma once
// A whole game on the desktop host, driven headless with a fixed date, and what the tests
// read off the scene: label texts, the unlock notes on screen, where a node is drawn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "host/LocalHost.h"

namespace host_test {

inline constexpr const char* kToday = "2025-03-04";

// Every label's text below `node`, in draw order.
std::vector<std::string> textsOf(const engine::Node* node);
bool contains(const std::vector<std::string>& texts, const std::string& text);
// The unlock notes now on screen, by their texts.
std::vector<std::string> visibleNotes();

// Window pixels, origin lower left.
struct Box {
    float left, bottom, right, top;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool contains(const Box& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
};
// Where a node's content is drawn, from its transform to the window.
Box windowBox(const engine::Node& node);

// A world board that answers at once with the view it was given, and keeps what was
// asked of it.
class FixedWorldBoard : public host::WorldBoardSource {
public:
    explicit FixedWorldBoard(host::WorldBoardView view) : view_(std::move(view)) {}
    void refresh() override { ++refreshes; }
    std::uint64_t version() const override { return 1; }
    host::WorldBoardView view() const override { return view_; }
    void watch(const std::string& id) override { watched.push_back(id); }

    int refreshes = 0;
    std::vector<std::string> watched;

private:
    host::WorldBoardView view_;
};

// A full world board: four games of all time, with a long name, a Korean one and this
// device's own, and four of today.
host::WorldBoardView fullWorldBoard();

class LocalHostGameTest : public menus_test::MenuTest {
protected:
    void launchWithHost(const game_test::GameOptions& options, bool refuseAchievements = false,
                        host::InputKind input = host::InputKind::MouseAndKeys);
    // Play with the stored best score at 15: 0.8 s in, the event manager reports event 1.
    void playUntilTheFirstAchievement(const std::string& language = "en", bool refuse = false);
    static engine::Node* openPanel();

    std::unique_ptr<host::LocalHost> host_;
    // Applied to the host's settings as the game is launched.
    std::function<void(host::LocalHostSettings&)> adjustHost_;
    int quitRequests_ = 0;
};

}  // namespace host_test
