// The maker's logo and the title screen.
#include "Art.h"
#include "Ball.h"
#include "Names.h"
#include "Paper.h"

namespace assetgen {
namespace {

void drawMakerName(Pencil& p) {
    p.text("Tazel", {80, 80}, 70, palette::graphite);
    p.text("Games", {84, 30}, 40, palette::graphite.withAlpha(0.8));
    p.line({22, 52}, {140, 55}, {.width = 2, .darkness = 0.5});
}

// The maker's picture: a pencil that has just drawn a ball.
void drawMakerPicture(Pencil& p) {
    // The ball goes down first, so wherever the pencil's parts overlap it they are painted on top.
    drawBall(p, {38, 46}, 26, 20);
    Vec tip{64, 26};
    // A unit vector at 50 degrees; every corner is the tip plus steps along it and 7 to either
    // side, so moving `tip` or turning this angle carries the whole pencil along. The far end
    // reaches x = 64 + 60 * 0.643 + 7 * 0.766, about 108 of the picture's 110.
    Vec dir = polar(1, 50);
    Vec side = perpendicular(dir);
    Vec woodEnd = tip + dir * 16;
    Vec end = tip + dir * 50;
    p.shape({tip, woodEnd + side * 7, woodEnd - side * 7}, Colour{0.95, 0.82, 0.62}, {.width = 2});
    p.shape({woodEnd + side * 7, end + side * 7, end - side * 7, woodEnd - side * 7}, palette::gaugeYellow,
            {.width = 2.4});
    p.shape({end + side * 7, end + dir * 10 + side * 7, end + dir * 10 - side * 7, end - side * 7},
            Colour{0.95, 0.6, 0.65}, {.width = 2});
    // Drawn after the wood, which would otherwise cover the lead.
    p.fillEllipse(tip + dir * 3, 2.5, 2.5, palette::graphite);
    p.curve({20, 12}, {36, 6}, {50, 9}, {62, 22}, {.width = 2, .darkness = 0.6});
}

Picture title(const std::string& name, const std::string& text, double size) {
    // Captures by value because the drawing runs after this function has returned, when references
    // to its parameters would dangle.
    return {name, 1000, 300, centred(1000, 300), [text, size](Pencil& p) {
                // Faint construction lines first, as a sketch begins, then the lettering.
                p.line({90, 70}, {910, 76}, {.width = 1.4, .darkness = 0.25});
                p.line({90, 232}, {910, 226}, {.width = 1.4, .darkness = 0.25});
                // A quarter-strength copy, shifted by 5 and 4 units, must come before the full
                // lettering so that it shows only as a shadow at the edges.
                p.text(text, {505, 146}, size, palette::graphite.withAlpha(0.25));
                p.text(text, {500, 150}, size, palette::graphite);
                drawBall(p, {915, 235}, 42, 25);
                p.curve({60, 50}, {300, 30}, {700, 34}, {940, 56}, {.width = 5, .ink = palette::ballOrange});
            }};
}

}  // namespace

Sheet logoSheet() {
    // Each size is written twice, once for the canvas and once for `centred`; change both
    // together.
    return {"res/ui/logo/logo_aliases.plist",
            {opaquePaper(frameName("logo_bg_01")),
             {frameName("logo_name_01"), 160, 120, centred(160, 120), drawMakerName},
             {frameName("logo_tazel_img_01"), 110, 110, centred(110, 110), drawMakerPicture}}};
}

Sheet startSheet() {
    return {"res/ui/start/start_aliases.plist",
            {dimPaper(frameName("game_start_bg_01")), title(frameName("game_title_en"), "Sketch Hoops", 190),
             title(frameName("game_title_kr"), "스케치 농구", 180),
             pillButton(frameName("game_start_01"), 440, 200, "Start", palette::buttonCream)}};
}

}  // namespace assetgen
