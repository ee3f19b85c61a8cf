/*
 * Scales width and height separately to fill the window: 1280 by 720 gives 6.4 and 3.6.
 */
#include "Common/FullWindowPicture.h"

namespace {
constexpr float kPictureSide = 200.0f;
}

void gl_stretchOverWindow(engine::Sprite* sprite) {
    const engine::Size window = engine::Director::instance().getWinSize();
    sprite->setAnchorPoint({0.0f, 0.0f});
    sprite->setPosition(0.0f, 0.0f);
    sprite->setScale(window.width / kPictureSide, window.height / kPictureSide);
}
