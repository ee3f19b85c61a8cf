#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType fonts opened once per file and pixel size, closed together.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null, with `error` set, when the font cannot be opened.
    TTF_Font* get(const std::string& path, int pixelSize, std::string& error);
    void clear();

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// SDL_ttf's alignment of wrapped lines for a label's horizontal alignment (0 left,
// 1 centre, 2 right).
int wrappedAlignment(int hAlign);

}  // namespace engine
