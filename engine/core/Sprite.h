#pragma once
#include <string>
#include <string_view>

#include "core/Node.h"
#include "core/SpriteFrame.h"

namespace engine {

// A textured quad. Anchored at its centre by default.
class Sprite : public Node {
public:
    // From a picture file under the asset root. If the picture cannot be loaded the
    // sprite still exists, draws nothing and has a zero size (one log line names it).
    static Sprite* create(const std::string& file);
    // From a frame; null frame gives an empty sprite as above.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the frame cache; a missing frame logs its name once.
    static Sprite* createWithSpriteFrameName(std::string_view frameName);
    // A sub-rectangle of a texture, y counted down from the top of the texture.
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    ~Sprite() override;

    const char* getTypeName() const override { return "Sprite"; }

    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return texture_; }
    Rect getTextureRect() const { return textureRect_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 getColor() const { return color_; }
    const std::string& getFileName() const { return fileName_; }  // "" unless from a file
    const std::string& getFrameName() const;                      // "" unless from a frame

    void draw(Renderer& renderer, const Affine& transform) override;
    // Has the device ready ahead what drawing this sprite showing `frame` where it stands
    // will take, so that the frame that first shows it costs no more than the next.
    void prepareFrame(SpriteFrame* frame);

protected:
    Sprite();
    void setTexture(Texture* texture, Rect rect);

private:
    SpriteFrame* frame_ = nullptr;
    Texture* texture_ = nullptr;
    Rect textureRect_;
    bool rotated_ = false;
    Vec2 trimOffset_;
    Size trimmedSize_;
    bool flippedX_ = false;
    Color3 color_;
    std::string fileName_;
};

}  // namespace engine
