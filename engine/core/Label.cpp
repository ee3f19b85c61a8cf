/*
 * Shows text as a texture that the graphics device draws. Creation and each change of the string
 * end in render(), which drops the old texture and asks for a new one; any failure is reported and
 * leaves the label without a picture. The device must be set on the director before a label with
 * text is made.
 */
#include "core/Label.h"

#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Renderer.h"

namespace engine {

namespace {

// A font that cannot be used is named once, not at every change of every label's text.
void reportFontFailure(const std::string& fontFile, const std::string& text, const std::string& error) {
    logOnce("font " + fontFile, "Cannot make label \"%s\" with font \"%s\": %s", text.c_str(), fontFile.c_str(),
            error.c_str());
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlign hAlign, TextVAlign vAlign) {
    Label* label = new Label();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    // Comes after the fields are filled in, since render() reads them.
    label->render();
    return autoreleased(label);
}

void Label::setString(const std::string& text) {
    // Equal text costs no new texture; it also means that setting the same string again does not
    // retry a failed render.
    if (text == text_) {
        return;
    }
    text_ = text;
    render();
}

// Renders the whole text into a texture of its own; on failure the label is empty.
void Label::render() {
    // Done first, so that every early return below leaves the label empty rather than showing old
    // text.
    setTexture(nullptr, {});
    if (text_.empty()) {
        return;
    }
    // The fraction is cut off: 12.9 renders at 12, and 0.5 becomes 0 and is refused.
    const int pixelSize = static_cast<int>(fontSize_);
    if (fontFile_.empty() || pixelSize <= 0) {
        log("Cannot make label \"%s\": font \"%s\" at size %g", text_.c_str(), fontFile_.c_str(),
            static_cast<double>(fontSize_));
        return;
    }
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (!device) {
        log("Cannot make label \"%s\": no graphics device", text_.c_str());
        return;
    }
    int width = 0;
    int height = 0;
    std::string error;
    const unsigned handle = device->createTextTexture(FileUtils::instance().fullPath(fontFile_), pixelSize, text_,
                                                      static_cast<int>(hAlign_), width, height, error);
    if (handle == 0) {
        reportFontFailure(fontFile_, text_, error);
        return;
    }
    Texture* texture = new Texture(handle, width, height, "");
    setTexture(texture, {{0, 0}, texture->getContentSize()});
    // Gives up the reference held here since `new`, so it must follow setTexture().
    texture->release();
}

}  // namespace engine
