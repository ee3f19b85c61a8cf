/*
 * Finds the pen font through fontconfig and keeps one Cairo face for the whole process. Until
 * loadPenFont has succeeded, penFontFace returns null and penTextWidth has no pen face to measure
 * with.
 */
#include "PenFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace assetgen {
namespace {
cairo_font_face_t* g_face = nullptr;
}

bool loadPenFont(std::string& error) {
    if (g_face) return true;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Nanum Pen Script"));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the nearest font it has, even when the wanted one is absent, so the
    // file name is checked below.
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    // Points into `match`, so it is not freed here and must not be used once the pattern is
    // destroyed.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(file)).find("NanumPen") == std::string::npos) {
        if (match) FcPatternDestroy(match);
        error = "font NanumPen (Nanum Pen Script) not found: install fonts-nanum-extra";
        return false;
    }
    // Unhinted outlines: the same glyph shapes on every machine with this font file.
    FcPatternDel(match, FC_HINTING);
    FcPatternAddBool(match, FC_HINTING, FcFalse);
    g_face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return true;
}

cairo_font_face_t* penFontFace() { return g_face; }

double penTextWidth(const std::string& utf8, double size) {
    // One texel is enough, since text is only measured here and not drawn.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_face(cr, g_face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return ext.width;
}

}  // namespace assetgen
