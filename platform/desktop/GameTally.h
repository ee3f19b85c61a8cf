#pragma once
#include <vector>

namespace desktop {

// How a game of a session came to its end.
enum class GameEnd {
    GameOver,    // the third miss
    SessionEnd,  // the session ended (its recorded quit, or the exit menu) while the game went on
};

struct FinishedGame {
    int score = 0;
    GameEnd end = GameEnd::GameOver;
    unsigned long frame = 0;  // where it ended
};

// The games of a session as the game itself keeps them: looked at after every frame, each
// game over is a game with the score the board holds at that moment; the game still going
// when the session ends counts once it has scored.
class GameTally {
public:
    void afterFrame(unsigned long frame);
    void sessionEnded(unsigned long frame);
    const std::vector<FinishedGame>& games() const { return games_; }
    int bestScore() const;

private:
    std::vector<FinishedGame> games_;
    bool over_ = false;
    bool inGame_ = false;  // the game scene is up
    int score_ = 0;
};

}  // namespace desktop
