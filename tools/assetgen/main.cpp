// assetgen: draws every picture of the game, packs the sprite sheets, and has the
// sounds and fonts written beside them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Catalog.h"
#include "ContactSheet.h"
#include "Options.h"
#include "Output.h"
#include "PenFont.h"
#include "Render.h"
#include "WebIcons.h"
#include "audio/Sounds.h"
#include "fonts/Fonts.h"

namespace {

using namespace assetgen;

// All pictures in one flat list, sheet frames first. surfaces[i] belongs to pictures[i], and the
// pointers lead into the Catalog, which must outlive this object and stay unchanged.
struct Drawn {
    std::vector<const Picture*> pictures;
    std::vector<Surface> surfaces;
    std::vector<size_t> sheetStart;  // index of each sheet's first frame; files follow the last sheet
};

// Lines up all frames and single files and renders them in one call. Two sheets with 3 and 2
// frames give sheetStart {0, 3, 5}: the frames sit at 0 to 4 and the files start at 5.
Drawn drawEverything(const Catalog& catalog) {
    Drawn d;
    for (const Sheet& sheet : catalog.sheets) {
        d.sheetStart.push_back(d.pictures.size());
        for (const Picture& p : sheet.frames)
            d.pictures.push_back(&p);
    }
    // One entry more than there are sheets: it closes the last sheet's range and marks the first
    // single file, so sheetStart[sheet + 1] is valid for every sheet.
    d.sheetStart.push_back(d.pictures.size());
    for (const Picture& p : catalog.files)
        d.pictures.push_back(&p);
    d.surfaces = renderAll(d.pictures);
    return d;
}

// The pointers are borrowed, so the result must not outlive `d`.
std::vector<const cairo_surface_t*> sheetSurfaces(const Drawn& d, size_t sheet) {
    std::vector<const cairo_surface_t*> out;
    for (size_t i = d.sheetStart[sheet]; i < d.sheetStart[sheet + 1]; ++i)
        out.push_back(d.surfaces[i].get());
    return out;
}

// Writes sheets, single pictures, sounds and fonts in that order and stops at the first failure,
// leaving earlier output in place.
bool writeAssets(const Catalog& catalog, const Drawn& d, const std::filesystem::path& root, std::string& error) {
    for (size_t s = 0; s < catalog.sheets.size(); ++s)
        if (!writeSheet(catalog.sheets[s], sheetSurfaces(d, s), root, error)) return false;
    size_t first = d.sheetStart.back();
    for (size_t i = 0; i < catalog.files.size(); ++i)
        if (!writePicture(catalog.files[i], d.surfaces[first + i].get(), root, error)) return false;
    return writeSounds(root.string(), error) && installFonts(root.string(), error);
}

// Makes one overview page per sheet and a last one for the single pictures, which is why the loop
// runs one round past the sheets.
bool writeContactSheets(const Catalog& catalog, const Drawn& d, const std::filesystem::path& dir, std::string& error) {
    for (size_t s = 0; s <= catalog.sheets.size(); ++s) {
        bool files = s == catalog.sheets.size();
        std::string title = files ? "single pictures" : catalog.sheets[s].plistPath;
        std::vector<ContactEntry> entries;
        // The single pictures have no following start entry, so their range ends with the list
        // itself.
        size_t end = files ? d.pictures.size() : d.sheetStart[s + 1];
        for (size_t i = d.sheetStart[s]; i < end; ++i)
            entries.push_back({std::filesystem::path(d.pictures[i]->name).filename().string(), d.surfaces[i].get()});
        std::string stem = files ? "single_pictures" : std::filesystem::path(title).stem().string();
        char prefix[8];
        // Numbering from 01 keeps the pages in catalog order when sorted by name, and keeps two
        // sheets with the same stem from overwriting each other.
        std::snprintf(prefix, sizeof prefix, "%02zu_", s + 1);
        if (!writeContactPage(title, entries, dir / (prefix + stem + ".png"), error)) return false;
    }
    return true;
}

}  // namespace

// Exits with 2 when the options are not accepted, with 1 when a later step fails and with 0 on
// success.
int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 2;
    }
    // Loaded ahead of all output, so a failure here ends the run before any file is written.
    if (!loadPenFont(error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    if (!options->webIconDir.empty() && !writeWebIcons(options->webIconDir, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    // With neither an asset root nor a contact sheet directory, nothing below would be written, so
    // the costly drawing is skipped.
    if (options->outRoot.empty() && options->contactSheetDir.empty()) {
        return 0;
    }
    // Must stay alive for as long as `drawn`, which points into it.
    Catalog catalog = buildCatalog();
    Drawn drawn = drawEverything(catalog);
    if (!options->outRoot.empty() && !writeAssets(catalog, drawn, options->outRoot, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    // Uses the surfaces already drawn for the assets, so asking for both outputs renders each
    // picture once.
    if (!options->contactSheetDir.empty() && !writeContactSheets(catalog, drawn, options->contactSheetDir, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
