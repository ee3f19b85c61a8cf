#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The world board as the leaderboard panel shows it: the best games of all the players,
// each one a game the board's server played back itself. How the rows are fetched is the
// platform's (the desktop asks over HTTP on a thread of its own); the panel only asks what
// is known now, so that no frame ever waits on the network.
struct WorldBoardRow {
    int rank = 0;
    std::string name;  // as the player typed it; drawn as text only
    int score = 0;
    std::string id;    // the entry, as "watch" names it
    bool own = false;  // posted from this device
};

enum class WorldBoardState {
    NotSetUp,     // no board's address was given
    Loading,      // asked, no answer yet
    Rows,         // answered (the lists may be empty)
    Unreachable,  // no answer, or one that is not the board's
    OnThePage,    // the page shows it on a sheet of its own, beside the game
};

struct WorldBoardView {
    WorldBoardState state = WorldBoardState::NotSetUp;
    std::vector<WorldBoardRow> allTime;
    std::vector<WorldBoardRow> today;
    // How the last "watch" went: none yet, its game started, or not, for `watchFault`.
    enum class Watch { None, Started, Failed } watch = Watch::None;
    std::string watchFault;
};

class WorldBoardSource {
public:
    virtual ~WorldBoardSource() = default;
    // Asks the board again, returning at once.
    virtual void refresh() = 0;
    // Grows whenever view() would answer something new, so that a panel redraws only then.
    virtual std::uint64_t version() const = 0;
    virtual WorldBoardView view() const = 0;
    // Plays the entry's game back, as a shared link does; returns at once.
    virtual void watch(const std::string& id) = 0;
};

// A board that is only ever in one state: not set up (no board's address was given), or
// on the page.
class WorldBoardElsewhere : public WorldBoardSource {
public:
    explicit WorldBoardElsewhere(WorldBoardState state = WorldBoardState::NotSetUp) { view_.state = state; }
    void refresh() override {}
    std::uint64_t version() const override { return 0; }
    WorldBoardView view() const override { return view_; }
    void watch(const std::string&) override {}

private:
    WorldBoardView view_;
};

}  // namespace host
