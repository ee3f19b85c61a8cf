#include "host/HostLook.h"

#include <algorithm>

namespace host {

namespace {

constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
constexpr const char* kSheetPicture = "res/ui/host/host_sheet@1920.png";
constexpr const char* kBackdropPicture = "res/ui/host/host_dim@1920.png";
// The sheet picture's corners, in its pixels: drawn as they are, never stretched.
constexpr float kSheetCorner = 100.0f;
constexpr float kPieceOverlap = 2.0f;
const TextStyle kButtonStyle{kPenFont, 44.0f, kInk};
constexpr float kButtonTextMargin = 24.0f;

// One of the nine pieces: the texture's [u0, u1) x [v0, v1) (v down from the top)
// stretched over [x0, x1) x [y0, y1) of the sheet (y up).
struct Piece {
    float u0, u1, v0, v1;
    float x0, x1, y0, y1;
};

void addPiece(engine::Node* sheet, engine::Texture* texture, const Piece& piece) {
    const float width = piece.u1 - piece.u0;
    const float height = piece.v1 - piece.v0;
    if (width <= 0 || height <= 0 || piece.x1 <= piece.x0 || piece.y1 <= piece.y0) {
        return;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, {{piece.u0, piece.v0}, {width, height}});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(piece.x0, piece.y0);
    sprite->setScale((piece.x1 - piece.x0) / width, (piece.y1 - piece.y0) / height);
    sheet->addChild(sprite);
}

}  // namespace

float hostOverlayScale() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return std::min(window.width / kDesignWidth, window.height / kDesignHeight);
}

engine::Node* createPaperSheet(engine::Size size) {
    engine::Node* sheet = engine::Node::create();
    sheet->setContentSize(size);
    engine::Texture* texture = engine::TextureCache::instance().addImage(kSheetPicture);
    if (!texture) {
        return sheet;
    }
    const engine::Size picture = texture->getContentSize();
    // A sheet smaller than two corners takes smaller corners, cut evenly.
    const float corner = std::min({kSheetCorner, size.width / 2, size.height / 2});
    const float u[] = {0, kSheetCorner, picture.width - kSheetCorner, picture.width};
    const float v[] = {0, kSheetCorner, picture.height - kSheetCorner, picture.height};
    const float x[] = {0, corner, size.width - corner, size.width};
    const float y[] = {size.height, size.height - corner, corner, 0};  // top row first, as v
    // Each piece reaches a little under its right and lower neighbours, so that no gap
    // opens between them where a piece's edge falls between two window pixels.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float right = x[column + 1] + (column < 2 ? kPieceOverlap : 0);
            const float foot = y[row + 1] - (row < 2 ? kPieceOverlap : 0);
            addPiece(sheet, texture, {u[column], u[column + 1], v[row], v[row + 1], x[column], right, foot, y[row]});
        }
    }
    return sheet;
}

engine::Sprite* createBackdrop(engine::Size size) {
    engine::Sprite* backdrop = engine::Sprite::create(kBackdropPicture);
    const engine::Size picture = backdrop->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        backdrop->setScale(size.width / picture.width, size.height / picture.height);
    }
    backdrop->setAnchorPoint({0, 0});
    return backdrop;
}

engine::Label* createText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, style.font, style.size);
    label->setTextColor(style.colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

void fitWidth(engine::Label* label, float room) {
    const float width = label->getContentSize().width;
    if (width > room && width > 0) {
        label->setScale(room / width);
    }
}

engine::Node* createPaperButton(const std::string& name, const std::string& text, engine::Vec2 at, engine::Size size) {
    engine::Node* sheet = createPaperSheet(size);
    sheet->setName(name);
    sheet->setAnchorPoint({0.5f, 0.5f});
    sheet->setPosition(at);
    engine::Label* label = createText(text, kButtonStyle, {size.width / 2, size.height / 2}, {0.5f, 0.5f});
    fitWidth(label, size.width - 2 * kButtonTextMargin);
    sheet->addChild(label, 1);
    return sheet;
}

bool covers(const engine::Node& node, engine::Vec2 point) {
    const engine::Affine toScene = node.getNodeToWorldTransform();
    const engine::Size size = node.getContentSize();
    const engine::Vec2 low = toScene.apply({0, 0});
    const engine::Vec2 high = toScene.apply({size.width, size.height});
    return point.x >= std::min(low.x, high.x) && point.x <= std::max(low.x, high.x) &&
           point.y >= std::min(low.y, high.y) && point.y <= std::max(low.y, high.y);
}

}  // namespace host
