#pragma once
#include <string>

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Texture.h"

namespace engine {

// A named region of a texture. `rect` is in texture pixels (y down from the top) and has
// the size of the picture as drawn, before any rotation in the sheet; a rotated frame
// lies in the texture turned 90 degrees clockwise. `offset` and `originalSize` describe
// the transparent border that trimming removed.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    ~SpriteFrame() override;
    Texture* getTexture() const { return texture_; }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    SpriteFrame() = default;
    Texture* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
