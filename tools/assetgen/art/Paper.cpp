/*
 * Builds the reusable pieces of the menus: paper backgrounds, titled windows, round and
 * pill-shaped buttons, and text labels. Each function only works out a size and returns a Picture
 * holding a drawing function, so nothing is drawn until that is called with a Pencil. For that
 * reason the lambdas capture their settings by value. Buttons and windows keep their outline clear
 * of the picture's edge to leave room for a shadow to the lower right.
 */
#include "Paper.h"

#include <algorithm>
#include <cmath>

#include "../PenFont.h"

namespace assetgen {
namespace {

// Must be called before the button's face is drawn, which then covers all but the strip showing to
// the right and below.
void buttonShadow(Pencil& p, const std::vector<Vec>& outline) {
    std::vector<Vec> shadow = outline;
    for (Vec& v : shadow)
        v = v + Vec{4, -6};
    p.fill(shadow, palette::graphite.withAlpha(0.25));
    p.hatch(shadow, {.angle = 35, .spacing = 5, .darkness = 0.2});
}

}  // namespace

Picture opaquePaper(const std::string& name) {
    return {name, kBackdropSide, kBackdropSide, centred(kBackdropSide, kBackdropSide),
            [](Pencil& p) { p.fill(rectPoints(0, 0, kBackdropSide, kBackdropSide), palette::paper); }};
}

Picture dimPaper(const std::string& name) {
    // Flat on purpose: the picture is stretched many times over, so any grain would smear.
    return {name, kBackdropSide, kBackdropSide, centred(kBackdropSide, kBackdropSide), [](Pencil& p) {
                // The alpha of 0.72 lets a little of the game show through.
                p.fill(rectPoints(0, 0, kBackdropSide, kBackdropSide), Colour{0.9, 0.88, 0.83, 0.72});
            }};
}

Picture window(const std::string& name, int width, int height, const std::string& title) {
    return {name, width, height, centred(width, height), [width, height, title](Pencil& p) {
                // The sheet is 16 smaller than the picture each way and sits up and to the left of
                // its shadow. At 840 by 540 the sheet spans x 6 to 830 and the shadow 14 to 838.
                double w = width - 16, h = height - 16;
                p.fill(roundedRectPoints(14, 0, w, h, 28), palette::graphite.withAlpha(0.2));
                auto sheet = roundedRectPoints(6, 10, w, h, 28);
                p.shape(sheet, palette::paper, {.width = 4});
                p.polyline(roundedRectPoints(20, 24, w - 28, h - 28, 18), {.width = 1.8, .darkness = 0.45}, true);
                p.hatch(roundedRectPoints(20, 24, w - 28, h - 28, 18), {.angle = 30, .spacing = 22, .darkness = 0.06});
                if (!title.empty()) {
                    Vec at{width / 2.0, height - 62.0};
                    p.text(title, at, 64, palette::graphite);
                    // The underline follows the measured title and runs 20 past it at either end;
                    // its right end is 4 higher, as if drawn by hand.
                    double half = penTextWidth(title, 64) / 2 + 20;
                    p.line(at + Vec{-half, -34}, at + Vec{half, -30}, {.width = 2.4, .darkness = 0.6});
                }
            }};
}

Picture roundButton(const std::string& name, int size, Icon icon, bool off) {
    return {name, size, size, centred(size, size), [size, icon, off](Pencil& p) {
                // Off centre by (-2, +3) to make room for the shadow. At size 104 the disc has
                // radius 44 and spans x 6 to 94, its shadow 10 to 98.
                Vec c{size / 2.0 - 2, size / 2.0 + 3};
                double r = size / 2.0 - 8;
                buttonShadow(p, ellipsePoints(c, r, r));
                p.blob(c, r, r, off ? Colour{0.8, 0.8, 0.79} : palette::buttonCream, {.width = 3.4});
                p.ellipse(c, r - 7, r - 7, {.width = 1.4, .darkness = 0.4});
                // Called without a check, so a round button always needs an icon, unlike a pill.
                icon(p, c, r);
                if (off) {
                    // Greyed over, then struck through from edge to edge.
                    p.fillEllipse(c, r - 4, r - 4, Colour{0.8, 0.8, 0.79, 0.55});
                    Vec from = c + polar(r * 0.78, 225), to = c + polar(r * 0.78, 45);
                    // The wider dark line goes first, so the red one on top keeps a dark rim of
                    // about 2 on both sides.
                    p.line(from, to, {.width = 11, .ink = palette::graphite, .passes = 1});
                    p.line(from, to, {.width = 7, .ink = palette::gaugeRed, .passes = 2});
                }
            }};
}

Picture pillButton(const std::string& name, int width, int height, const std::string& text, Colour tint, Icon icon) {
    return {name, width, height, centred(width, height), [width, height, text, tint, icon](Pencil& p) {
                // A corner radius of half the height makes the ends full half circles.
                auto outline = roundedRectPoints(4, 10, width - 14, height - 16, (height - 16) / 2.0);
                buttonShadow(p, outline);
                p.shape(outline, tint, {.width = 3.6});
                p.polyline(roundedRectPoints(14, 20, width - 34, height - 36, (height - 36) / 2.0),
                           {.width = 1.4, .darkness = 0.4}, true);
                Vec middle{(width - 10) / 2.0, height / 2.0 + 3};
                double textSize = height * 0.55;
                if (icon) {
                    double iconRadius = height * 0.3;
                    double gap = height * 0.08;
                    // Icon, gap and word are measured as one run and centred together; the icon
                    // starts at the left end and the word's centre is then worked out from the
                    // icon's right edge.
                    double run = 2 * iconRadius + gap + penTextWidth(text, textSize);
                    Vec iconAt = middle + Vec{-run / 2 + iconRadius, 0};
                    // Icons fill only about half of the radius they are given, so the value is
                    // doubled to make them fill their place in the run.
                    icon(p, iconAt, iconRadius / 0.5);
                    middle.x = iconAt.x + iconRadius + gap + penTextWidth(text, textSize) / 2;
                }
                p.text(text, middle, textSize, palette::graphite);
            }};
}

Picture label(const std::string& name, const std::string& text, double size, double maxWidth) {
    // Text is shrunk to fit, never enlarged; maxWidth includes 8 of margin on each side and must
    // be above 16. With a limit of 261, text 300 wide at size 50 is drawn at 50 * 245 / 300, about
    // 40.8.
    double fitted = std::min(size, size * (maxWidth - 16) / penTextWidth(text, size));
    int width = static_cast<int>(std::ceil(penTextWidth(text, fitted))) + 16;
    // Uses the size asked for, not the fitted one, so labels of one size are equally high even
    // when some were shrunk.
    int height = static_cast<int>(std::ceil(size * 1.1));
    return {name, width, height, centred(width, height), [width, height, text, fitted](Pencil& p) {
                p.text(text, {width / 2.0, height / 2.0}, fitted, palette::graphite);
            }};
}

}  // namespace assetgen
