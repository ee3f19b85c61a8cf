/*
 * Turns a region of a texture into one quad for the renderer. The create functions end in
 * setSpriteFrame() or setTexture(), which set the region, its trimming and the node's content size
 * together, and draw() derives the corners from these at each call. The sprite holds its own
 * references to its frame and texture, swapped through one helper. prepareFrame() borrows the same
 * path to ready a frame that is not on show yet.
 */
#include "core/Sprite.h"

#include <string>

#include "core/Director.h"
#include "core/GraphicsDevice.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/SpriteFrameCache.h"

namespace engine {

namespace {

template <class T>
void replaceRetained(T*& slot, T* object) {
    // The new object is retained before the old one is released: when both are the same object and
    // the slot holds its last reference, the other order would delete it.
    if (object) {
        object->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = object;
}

// Corners in the order bottom-left, bottom-right, top-right, top-left.
struct Corners {
    Vec2 position[4];
    Vec2 uv[4];
};

void setTextureCorners(Corners& corners, Rect rect, bool rotated, Size textureSize) {
    const float left = rect.origin.x / textureSize.width;
    const float top = rect.origin.y / textureSize.height;
    if (!rotated) {
        const float right = (rect.origin.x + rect.size.width) / textureSize.width;
        const float bottom = (rect.origin.y + rect.size.height) / textureSize.height;
        corners.uv[0] = {left, bottom};
        corners.uv[1] = {right, bottom};
        corners.uv[2] = {right, top};
        corners.uv[3] = {left, top};
        return;
    }
    // Stored turned 90 degrees clockwise: the picture's left edge lies along the top of
    // its place in the texture, its top edge along the right.
    const float right = (rect.origin.x + rect.size.height) / textureSize.width;
    const float bottom = (rect.origin.y + rect.size.width) / textureSize.height;
    corners.uv[0] = {left, top};
    corners.uv[1] = {left, bottom};
    corners.uv[2] = {right, bottom};
    corners.uv[3] = {right, top};
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() {
    replaceRetained(frame_, static_cast<SpriteFrame*>(nullptr));
    replaceRetained(texture_, static_cast<Texture*>(nullptr));
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = new Sprite();
    // Kept even when the picture fails to load, so getFileName() still tells which file was asked
    // for.
    sprite->fileName_ = file;
    if (Texture* texture = TextureCache::instance().addImage(file)) {
        sprite->setTexture(texture, {{0, 0}, texture->getContentSize()});
    }
    return autoreleased(sprite);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    sprite->setSpriteFrame(frame);
    return autoreleased(sprite);
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        // The length is passed with the text because a string_view need not end in a null
        // character.
        logOnce(std::string("frame ").append(frameName), "Sprite frame \"%.*s\" not found",
                static_cast<int>(frameName.size()), frameName.data());
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    Sprite* sprite = new Sprite();
    sprite->setTexture(texture, rect);
    return autoreleased(sprite);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        setTexture(nullptr, {});
        return;
    }
    replaceRetained(frame_, frame);
    replaceRetained(texture_, frame->getTexture());
    textureRect_ = frame->getRect();
    rotated_ = frame->isRotated();
    trimOffset_ = frame->getOffset();
    trimmedSize_ = textureRect_.size;
    // The untrimmed size, so that frames trimmed differently keep the same anchor and layout.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(Texture* texture, Rect rect) {
    // A bare texture has no frame: getFrameName() is empty from here on, and rotation and trimming
    // are reset below.
    replaceRetained(frame_, static_cast<SpriteFrame*>(nullptr));
    replaceRetained(texture_, texture);
    textureRect_ = texture ? rect : Rect{};
    rotated_ = false;
    trimOffset_ = {};
    trimmedSize_ = textureRect_.size;
    setContentSize(trimmedSize_);
}

const std::string& Sprite::getFrameName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return frame_ ? frame_->getName() : none;
}

void Sprite::prepareFrame(SpriteFrame* frame) {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (!device || !frame || !frame_ || frame == frame_) {
        return;
    }
    // Reused, so that readying costs no allocation once it has held a quad.
    static Renderer* quads = new Renderer();
    quads->clear();
    SpriteFrame* shown = frame_;
    // setSpriteFrame() drops the sprite's reference to the old frame, which may be the last one;
    // this keeps it alive until it is put back.
    shown->retain();
    setSpriteFrame(frame);
    draw(*quads, getNodeToWorldTransform());
    setSpriteFrame(shown);
    shown->release();
    device->prepare(*quads);
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_ || trimmedSize_.width <= 0 || trimmedSize_.height <= 0) {
        return;
    }
    const Size content = getContentSize();
    // The trimmed picture sits at its offset from the centre of the untrimmed one.
    const float x0 = (content.width - trimmedSize_.width) / 2 + trimOffset_.x;
    const float y0 = (content.height - trimmedSize_.height) / 2 + trimOffset_.y;
    const float x1 = x0 + trimmedSize_.width;
    const float y1 = y0 + trimmedSize_.height;
    Corners corners{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}};
    // Only positions are mirrored, about the middle of the untrimmed width, so the trim offset is
    // mirrored too. With content width 100, trimmed width 60 and offset 5, x runs from 25 to 85,
    // and from 75 to 15 once flipped.
    if (flippedX_) {
        for (Vec2& p : corners.position) {
            p.x = content.width - p.x;
        }
    }
    setTextureCorners(corners, textureRect_, rotated_, texture_->getContentSize());

    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(corners.position[i]);
        quad[i] = {p.x, p.y, corners.uv[i].x, corners.uv[i].y, color_.r, color_.g, color_.b, getOpacity()};
    }
    // A texture with handle 0 is marked as wanted; the quad is queued either way.
    if (texture_->getHandle() == 0) {
        texture_->markWanted();
    }
    renderer.addQuad(texture_->getHandle(), quad);
}

}  // namespace engine
