/*
 * Writes drawn surfaces to disk, either as single PNG files or as a packed texture with its plist.
 * For a sheet, each frame is first reduced to the part to keep, the sizes are packed, and the
 * parts are copied to their places while the plist entries are collected. Failures return false
 * with a message, and a sheet that fails late can leave its texture behind.
 */
#include "Output.h"

#include <fstream>

#include "FrameTrim.h"
#include "Plist.h"
#include "ShelfPacker.h"

namespace assetgen {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxTextureSide = 4096;

bool makeParent(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    return true;
}

TrimBox keptPart(const Sheet& sheet, size_t frame, const cairo_surface_t* drawn) {
    // The full canvas as the kept part puts the crop at 0,0, so texture rectangles still match
    // canvas positions.
    if (sheet.keepsWholeFrames) return {0, 0, {sheet.frames[frame].width, sheet.frames[frame].height}};
    return visibleBox(drawn);
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::filesystem::path& path, std::string& error) {
    if (!makeParent(path, error)) return false;
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

bool writePicture(const Picture& picture, cairo_surface_t* surface, const std::filesystem::path& root,
                  std::string& error) {
    return writePng(surface, root / picture.name, error);
}

bool writeSheet(const Sheet& sheet, const std::vector<const cairo_surface_t*>& frames,
                const std::filesystem::path& root, std::string& error) {
    std::vector<TrimBox> kept;
    std::vector<Size> sizes;
    // `frames`, `sheet.frames`, `kept` and `sizes` are matched by index, so the drawn surfaces
    // must come in the sheet's order.
    for (size_t i = 0; i < frames.size(); ++i) {
        kept.push_back(keptPart(sheet, i, frames[i]));
        sizes.push_back(kept.back().size);
    }
    auto packing = packShelves(sizes, kPadding, kMaxTextureSide);
    if (!packing) {
        error = "frames of " + sheet.plistPath + " do not fit a 4096x4096 texture";
        return false;
    }
    Surface texture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing->texture.width, packing->texture.height));
    cairo_t* cr = cairo_create(texture.get());
    // SOURCE copies colour and alpha as they are instead of blending them with the empty texture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::vector<PlistFrame> entries;
    for (size_t i = 0; i < frames.size(); ++i) {
        const PackedRect place = packing->places[i];
        const TrimBox& part = kept[i];
        // Shifts the whole frame so that its kept corner lands on the packed place: with place.x
        // 100 and part.left 12 the frame starts at 88, and its column 12 falls on 100. The
        // rectangle then keeps the trimmed margins out of neighbouring frames.
        cairo_set_source_surface(cr, const_cast<cairo_surface_t*>(frames[i]), place.x - part.left, place.y - part.top);
        cairo_rectangle(cr, place.x, place.y, part.size.width, part.size.height);
        cairo_fill(cr);
        const Size canvas{sheet.frames[i].width, sheet.frames[i].height};
        entries.push_back({sheet.frames[i].name, place, part.size, {part.left, part.top}, canvas});
    }
    cairo_destroy(cr);

    std::filesystem::path plistPath = root / sheet.plistPath;
    std::filesystem::path texturePath = plistPath;
    texturePath.replace_extension(".png");
    // The texture goes first: writePng also creates the folder, which the plist stream below
    // cannot do itself.
    if (!writePng(texture.get(), texturePath, error)) return false;
    std::ofstream out(plistPath, std::ios::binary);
    out << sheetPlist(entries, texturePath.filename().string(), packing->texture);
    if (!out) {
        error = "cannot write " + plistPath.string();
        return false;
    }
    return true;
}

}  // namespace assetgen
