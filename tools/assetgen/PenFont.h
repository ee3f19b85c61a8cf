#pragma once
#include <cairo.h>

#include <string>

namespace assetgen {

// The hand-written face (NanumPen) for titles and labels, found through fontconfig.
// Load it once before drawing; false with a message when it is not installed.
bool loadPenFont(std::string& error);
cairo_font_face_t* penFontFace();
// Width of a line of hand-written text at a size in design pixels, for sizing canvases.
double penTextWidth(const std::string& utf8, double size);

}  // namespace assetgen
