#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "host/WorldBoard.h"

namespace host {

// The world board's half of the leaderboard panel: all time and today, this device's own
// entries marked, each with "watch"; or, in plain words, that the board is not set up, is
// being asked, or cannot be reached. It asks its source a few times a second (while the
// game is paused too) and is drawn again only when the source has something new.
class WorldBoardSection : public engine::Node {
public:
    static constexpr float kWidth = 940.0f;
    static constexpr float kHeight = 680.0f;
    static constexpr std::size_t kRowsPerList = 4;

    static WorldBoardSection* create(WorldBoardSource& source);
    using engine::Node::init;
    bool init(WorldBoardSource& source);
    // A click at a scene point: a "watch" there plays its entry.
    void pressAt(engine::Vec2 location);

private:
    struct Watch {
        engine::Node* sheet;
        std::string id;
    };
    void poll();
    void redraw(const WorldBoardView& view);
    void addMessage(const char* text, const char* hint);
    void addWatchNote(const WorldBoardView& view);
    float addList(const char* heading, const std::vector<WorldBoardRow>& rows, float top);
    void addRow(const WorldBoardRow& row, float y);
    engine::Label* addText(const std::string& text, float size, engine::Color3 colour, engine::Vec2 at,
                           engine::Vec2 anchor);

    WorldBoardSource* source_ = nullptr;
    std::uint64_t shown_ = 0;
    std::vector<Watch> watches_;
};

}  // namespace host
