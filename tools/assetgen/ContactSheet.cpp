/*
 * Lays pictures out in a grid of six columns on one page and writes it as a PNG. Each picture is
 * scaled to fit its cell, centred over a checkerboard and labelled with its name and original
 * size.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Output.h"

namespace assetgen {
namespace {

// Page pixels. Six columns make a page 6 * (240 + 12) + 12 = 1524 wide.
constexpr int kCell = 240;
constexpr int kLabel = 22;
constexpr int kGap = 12;
constexpr int kColumns = 6;
constexpr int kHeader = 40;

// Squares of 12 pixels may run past the right and bottom edges, so the clip trims them; restoring
// afterwards lifts the clip for later drawing.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            double shade = (i + j) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

}  // namespace

bool writeContactPage(const std::string& title, const std::vector<ContactEntry>& entries,
                      const std::filesystem::path& file, std::string& error) {
    // Rounds up: 7 entries give (7 + 5) / 6 = 2 rows. No entries give a page with just the title.
    int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    int width = kColumns * (kCell + kGap) + kGap;
    int height = kHeader + rows * (kCell + kLabel + kGap) + kGap;
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    cairo_t* cr = cairo_create(page.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, kGap, 28);
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < entries.size(); ++i) {
        double cx = kGap + static_cast<double>(i % kColumns) * (kCell + kGap);
        double cy = kHeader + static_cast<double>(i / kColumns) * (kCell + kLabel + kGap);
        cairo_surface_t* s = entries[i].surface;
        double w = cairo_image_surface_get_width(s);
        double h = cairo_image_surface_get_height(s);
        // The tighter side decides, and small pictures grow at most twofold: 480x120 is halved,
        // 20x20 becomes 40x40.
        double scale = std::min({kCell / w, kCell / h, 2.0});
        double dx = cx + (kCell - w * scale) / 2;
        double dy = cy + (kCell - h * scale) / 2;
        checkerboard(cr, dx, dy, w * scale, h * scale);
        // Keeps the shift and scale away from the label and the next cell.
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        std::string label =
            entries[i].name + "  " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, cx, cy + kCell + 15);
        cairo_show_text(cr, label.c_str());
    }
    // Ends the drawing context only; the page is still held by its Surface, and the entries'
    // surfaces stay with the caller.
    cairo_destroy(cr);
    return writePng(page.get(), file, error);
}

}  // namespace assetgen
