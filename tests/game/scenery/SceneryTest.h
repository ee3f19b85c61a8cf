#pragma once
#include <ostream>
#include <string>

#include "GameTest.h"
#include "Layers/MainGameScene.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "origin (" << r.origin.x << ", " << r.origin.y << ") size " << r.size.width << " x " << r.size.height;
}
}  // namespace engine

namespace scenery_test {

// The store entry of a best score, for GameOptions::storeEntries.
inline std::string bestScoreEntry(int best) {
    return "<entry key=\"bestscore\" type=\"int\" value=\"" + std::to_string(best) + "\"/>";
}

inline std::string achievementEntry(const std::string& key, bool done) {
    return "<entry key=\"" + key + "\" type=\"bool\" value=\"" + (done ? "true" : "false") + "\"/>";
}

inline game_test::GameOptions withBest(int best, engine::Size window = {1920.0f, 1080.0f}) {
    game_test::GameOptions options;
    options.storeEntries = bestScoreEntry(best);
    options.windowSize = window;
    return options;
}

// Frames of the fixed 1/60 s clock in `seconds`.
inline int framesIn(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Sprites on the main game layer whose picture file or frame name begins with `prefix`.
inline int countSceneSpritesStartingWith(const std::string& prefix) {
    int count = 0;
    for (engine::Node* child : MainGameScene::getInstance()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && (sprite->getFileName().starts_with(prefix) || sprite->getFrameName().starts_with(prefix))) {
            ++count;
        }
    }
    return count;
}

}  // namespace scenery_test
