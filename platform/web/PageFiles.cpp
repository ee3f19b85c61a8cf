/*
 * Passes the engine's questions about files still arriving to the page's loader in JavaScript,
 * handing over each path as a C string and bringing flags back as 0 or 1.
 */
#include "PageFiles.h"

#include <emscripten.h>

namespace {

EM_JS(int, pageFileComing, (const char* path), { return sketchLoader.coming(UTF8ToString(path)) ? 1 : 0; });
// The pointers are byte addresses and HEAP32 is indexed in four-byte integers, hence the shift by
// 2. When the loader knows no size, 0 is returned and both outputs stay as they were.
EM_JS(int, pagePictureSize, (const char* path, int* width, int* height), {
    var size = sketchLoader.pictureSize(UTF8ToString(path));
    if (!size) return 0;
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
    return 1;
});
EM_JS(void, pageHurry, (const char* path), { sketchLoader.hurry(UTF8ToString(path)); });

}  // namespace

namespace web {

bool PageFiles::coming(const std::string& fullPath) const { return pageFileComing(fullPath.c_str()) != 0; }

bool PageFiles::pictureSize(const std::string& fullPath, int& width, int& height) const {
    return pagePictureSize(fullPath.c_str(), &width, &height) != 0;
}

void PageFiles::hurry(const std::string& fullPath) { pageHurry(fullPath.c_str()); }

}  // namespace web
