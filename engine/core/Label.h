#pragma once
#include <string>

#include "core/Sprite.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// One line (or several, split at '\n') of text in a TrueType font, drawn as a texture.
class Label : public Sprite {
public:
    // Null font file or size 0 gives a label that draws nothing (one log line).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlign hAlign = TextHAlign::Left,
                                TextVAlign vAlign = TextVAlign::Top);
    const char* getTypeName() const override { return "Label"; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color3 c) { setColor(c); }

private:
    Label() = default;
    void render();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Size dimensions_;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
};

}  // namespace engine
