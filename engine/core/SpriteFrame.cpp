/*
 * Makes autoreleased frames that keep their texture retained for as long as they live.
 */
#include "core/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    SpriteFrame* frame = new SpriteFrame();
    frame->texture_ = texture;
    if (texture) {
        texture->retain();
    }
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // Without a positive width and height the picture counts as untrimmed: its rectangle's size.
    frame->originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return autoreleased(frame);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) {
        texture_->release();
    }
}

}  // namespace engine
