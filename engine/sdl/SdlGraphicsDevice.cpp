/*
 * Turns the engine's draw list into SDL geometry calls and keeps the textures those calls use.
 * Pictures and rendered text both end in adoptSurface, which uploads the surface and hands out a
 * handle, with 0 for failure. A frame starts in render, which clears the output, converts the
 * whole vertex list once, then walks the commands in order, drawing quads or calling custom
 * functions. The converted vertices and the index list are members, reused from frame to frame.
 * Nothing is shown until present is called.
 */
#include "SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kIndicesPerQuad = 6;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's four vertices must
// run around its edge.
constexpr int kQuadCorners[kIndicesPerQuad] = {0, 1, 2, 2, 3, 0};

int wrappedAlignment(int hAlign) {
    switch (hAlign) {
    case 1: return TTF_WRAPPED_ALIGN_CENTER;
    case 2: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// An empty text still has a line height; one transparent pixel stands for its picture.
SDL_Surface* emptyTextSurface() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_FillRect(surface, nullptr, 0);
    }
    return surface;
}

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer is only borrowed and is not destroyed here; it has to outlive this object, because
// its textures are released through it.
SdlGraphicsDevice::~SdlGraphicsDevice() {
    for (SDL_Texture* texture : textures_) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
}

unsigned SdlGraphicsDevice::loadTexture(const std::string& fullPath, int& width, int& height,
                                        std::string& error) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        error = IMG_GetError();
        return 0;
    }
    // The size is read now because adoptSurface frees the surface.
    width = surface->w;
    height = surface->h;
    return adoptSurface(surface, error);
}

unsigned SdlGraphicsDevice::createTextTexture(const std::string& fontPath, int pixelSize,
                                              const std::string& utf8Text, int hAlign, int& width,
                                              int& height, std::string& error) {
    TTF_Font* font = fonts_.get(fontPath, pixelSize, error);
    if (!font) {
        return 0;
    }
    if (utf8Text.empty()) {
        // The reported width is 0 although the texture is one texel wide, so layout sees no text
        // but still gets the font's line height.
        width = 0;
        height = TTF_FontHeight(font);
        return adoptSurface(emptyTextSurface(), error);
    }
    TTF_SetFontWrappedAlign(font, wrappedAlignment(hAlign));
    // White glyphs, so that the vertex colour gives the label its colour.
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines only at newlines in the text.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8Text.c_str(), white, 0);
    if (!surface) {
        error = TTF_GetError();
        return 0;
    }
    width = surface->w;
    height = surface->h;
    return adoptSurface(surface, error);
}

// Takes ownership of the surface and frees it whether or not the upload works. A null surface is
// accepted and reported as SDL's error, which is why createTextTexture can pass emptyTextSurface()
// on unchecked.
unsigned SdlGraphicsDevice::adoptSurface(SDL_Surface* surface, std::string& error) {
    if (!surface) {
        error = SDL_GetError();
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        error = SDL_GetError();
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The first free slot is taken before the table grows. With slots {A, null, C} the new texture
    // goes to index 1 and gets handle 2; with none free it would be appended as handle 4.
    auto freeSlot = std::find(textures_.begin(), textures_.end(), nullptr);
    if (freeSlot == textures_.end()) {
        textures_.push_back(texture);
        return static_cast<unsigned>(textures_.size());
    }
    *freeSlot = texture;
    return static_cast<unsigned>(freeSlot - textures_.begin()) + 1;
}

void SdlGraphicsDevice::destroyTexture(unsigned handle) {
    if (SDL_Texture* texture = textureOf(handle)) {
        SDL_DestroyTexture(texture);
        // The slot is emptied, not erased, so the handles of later textures keep their meaning. A
        // second call with the same handle does nothing until the slot is reused, after which that
        // handle names the new picture.
        textures_[handle - 1] = nullptr;
    }
}

// Gives null for handle 0, for one beyond the table and for a freed slot, so callers need a single
// check.
SDL_Texture* SdlGraphicsDevice::textureOf(unsigned handle) const {
    if (handle == 0 || handle > textures_.size()) {
        return nullptr;
    }
    return textures_[handle - 1];
}

std::size_t SdlGraphicsDevice::liveTextureCount() const {
    return static_cast<std::size_t>(
        std::count_if(textures_.begin(), textures_.end(), [](SDL_Texture* t) { return t != nullptr; }));
}

int SdlGraphicsDevice::outputHeight() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return height;
}

void SdlGraphicsDevice::render(const Renderer& list) {
    // A clip left from the previous frame must not cut this one; custom commands run between the
    // quads, so a clip they set holds for the commands after them.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    convertVertices(list.vertices());
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Custom) {
            if (command.custom && command.custom->func) {
                command.custom->func();
            }
        } else {
            drawQuads(command);
        }
    }
}

// The engine counts y up from the bottom of the window, SDL down from the top.
void SdlGraphicsDevice::convertVertices(const std::vector<Vertex>& vertices) {
    // Taken once per frame: at an output height of 720, a vertex at y 100 lands at 620. Texture
    // coordinates pass through unflipped.
    const float height = static_cast<float>(outputHeight());
    vertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        vertices_[i] = SDL_Vertex{{v.x, height - v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
}

// Every run of quads starts at its own first vertex, so one index list serves them all.
void SdlGraphicsDevice::ensureQuadIndices(std::size_t quadCount) {
    const std::size_t known = quadIndices_.size() / kIndicesPerQuad;
    if (quadCount <= known) {
        return;
    }
    quadIndices_.reserve(quadCount * kIndicesPerQuad);
    for (std::size_t quad = known; quad < quadCount; ++quad) {
        for (int corner : kQuadCorners) {
            quadIndices_.push_back(static_cast<int>(quad * 4) + corner);
        }
    }
}

void SdlGraphicsDevice::drawQuads(const DrawCommand& command) {
    // An empty run, or one that reaches past the converted vertices, is skipped whole; this also
    // keeps the element access below within bounds.
    if (command.quadCount == 0 || command.firstVertex + command.quadCount * 4 > vertices_.size()) {
        return;
    }
    ensureQuadIndices(command.quadCount);
    // A handle without a texture gives null here, and SDL then fills the quads with their vertex
    // colours alone.
    SDL_RenderGeometry(renderer_, textureOf(command.texture), &vertices_[command.firstVertex],
                       static_cast<int>(command.quadCount * 4), quadIndices_.data(),
                       static_cast<int>(command.quadCount * kIndicesPerQuad));
}

void SdlGraphicsDevice::setClipRect(bool enabled, Rect windowPixels) {
    if (!enabled) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges are rounded outward so that partly covered pixels stay inside the clip. With an output
    // height of 600, a rectangle at y 10.5 and 20 high spans 569.5 to 589.5 from the top, which
    // becomes 569 to 590, a clip 21 pixels high.
    const float left = std::floor(windowPixels.origin.x);
    const float right = std::ceil(windowPixels.origin.x + windowPixels.size.width);
    const float top = std::floor(static_cast<float>(outputHeight()) -
                                 (windowPixels.origin.y + windowPixels.size.height));
    const float bottom = std::ceil(static_cast<float>(outputHeight()) - windowPixels.origin.y);
    const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(right - left), static_cast<int>(bottom - top)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlGraphicsDevice::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
