// What the desktop host draws over the game: a sheet of the game's paper with a pencil
// border (cut in nine and stretched to any panel or note), the dimmed paper behind a
// panel, the red circle round today's leaderboard row, and for the achievements a small
// thumbnail of each piece of scenery, shrunk from that piece's own picture.
#include <algorithm>
#include <cstdio>
#include <string>

#include "../Render.h"
#include "Art.h"
#include "Paper.h"

namespace assetgen {
namespace {

// The host cuts the sheet 100 pixels in from every edge: the corners keep their size, the
// edges stretch along their length and the middle both ways, so the middle is plain paper.
constexpr int kSheetSide = 360;
constexpr int kThumbWidth = 96;
constexpr int kThumbHeight = 64;
constexpr int kCircleWidth = 560;
constexpr int kCircleHeight = 88;

void drawSheet(Pencil& p) {
    const double side = kSheetSide;
    p.fill(roundedRectPoints(16, 4, side - 24, side - 24, 30), palette::graphite.withAlpha(0.16));
    auto sheet = roundedRectPoints(8, 14, side - 24, side - 24, 30);
    p.fill(sheet, palette::paper);
    p.polyline(sheet, {.width = 3.6, .darkness = 0.85}, true);
    p.polyline(roundedRectPoints(24, 30, side - 56, side - 56, 20), {.width = 1.6, .darkness = 0.4, .passes = 2}, true);
}

void drawTodayCircle(Pencil& p) {
    const Vec centre{kCircleWidth / 2.0, kCircleHeight / 2.0};
    const Stroke red{.width = 3.2, .darkness = 0.9, .ink = palette::gaugeRed, .passes = 2};
    // Round once and a little past the start, as a hand circles a line on paper.
    p.arc(centre, kCircleWidth / 2.0 - 8, kCircleHeight / 2.0 - 8, 100, 460, red, -1.5);
}

void drawLockedThumb(Pencil& p) {
    auto frame = roundedRectPoints(6, 6, kThumbWidth - 12, kThumbHeight - 12, 8);
    p.hatch(frame, {.angle = 40, .spacing = 9, .darkness = 0.12});
    p.polyline(frame, {.width = 1.8, .darkness = 0.35, .passes = 2}, true);
    p.text("?", {kThumbWidth / 2.0, kThumbHeight / 2.0}, 36, palette::graphite.withAlpha(0.45));
}

struct Box {
    int left, top, right, bottom;  // pixels, y down; empty when right <= left
};

// The drawn part of a picture: the box round every pixel that is not transparent.
Box inkedBox(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) > 8) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

// The source picture drawn whole, cut to its drawn part and shrunk onto a small card.
void drawThumb(Pencil& p, const Picture& source) {
    auto frame = roundedRectPoints(4, 4, kThumbWidth - 8, kThumbHeight - 8, 8);
    p.fill(frame, palette::white);
    Surface drawn = render(source);
    const Box box = inkedBox(drawn.get());
    if (box.right > box.left && box.bottom > box.top) {
        const double room = 10;
        const double w = box.right - box.left, h = box.bottom - box.top;
        // A long strip of scenery fills the card rather than fitting it, so that its strokes
        // still show; a standing figure is fitted whole.
        const double across = (kThumbWidth - 2 * room) / w, up = (kThumbHeight - 2 * room) / h;
        const double scale = w > h ? std::min(std::max(across, up), 2.5 * std::min(across, up)) : std::min(across, up);
        cairo_t* cr = p.cairo();
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, 6, 6, kThumbWidth - 12, kThumbHeight - 12);
        cairo_clip(cr);
        cairo_translate(cr, (kThumbWidth - w * scale) / 2, (kThumbHeight - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, drawn.get(), -box.left, -box.top);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    p.polyline(frame, {.width = 1.8, .darkness = 0.7, .passes = 2}, true);
}

std::string thumbName(int event) {
    char name[48];
    std::snprintf(name, sizeof name, "res/ui/host/thumb_ev%02d@1920.png", event);
    return name;
}

// Each piece's own picture: the scenery files by their event number, the sky's frame,
// and for the creatures one frame of each.
std::vector<std::pair<int, Picture>> thumbSources() {
    std::vector<std::pair<int, Picture>> sources;
    const int pictureEvents[] = {1, 2, 3, 5, 6, 7, 11};
    std::vector<Picture> events = eventPictures();
    for (std::size_t i = 0; i < events.size() && i < std::size(pictureEvents); ++i) {
        sources.emplace_back(pictureEvents[i], std::move(events[i]));
    }
    sources.emplace_back(4, skySheet().frames.front());
    sources.emplace_back(8, birdFrames().front());
    sources.emplace_back(9, catSheets().at(1).frames.front());
    sources.emplace_back(10, cheererSheet().frames.front());
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return sources;
}

}  // namespace

std::vector<Picture> hostPictures() {
    std::vector<Picture> pictures{
        {"res/ui/host/host_sheet@1920.png", kSheetSide, kSheetSide, centred(kSheetSide, kSheetSide), drawSheet},
        dimPaper("res/ui/host/host_dim@1920.png"),
        {"res/ui/host/host_today@1920.png", kCircleWidth, kCircleHeight, centred(kCircleWidth, kCircleHeight),
         drawTodayCircle},
        {"res/ui/host/thumb_locked@1920.png", kThumbWidth, kThumbHeight, centred(kThumbWidth, kThumbHeight),
         drawLockedThumb},
    };
    for (auto& [event, source] : thumbSources()) {
        pictures.push_back({thumbName(event), kThumbWidth, kThumbHeight, centred(kThumbWidth, kThumbHeight),
                            [source = std::move(source)](Pencil& p) { drawThumb(p, source); }});
    }
    return pictures;
}

}  // namespace assetgen
