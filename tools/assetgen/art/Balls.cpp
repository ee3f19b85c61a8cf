// The ball and its shadows, and the passer's basket of balls.
#include "Art.h"
#include "Ball.h"

namespace assetgen {
namespace {

// Five translucent ellipses, scaled from 1.0 down to 0.36, lie on top of each other, so the middle
// builds up darker than the rim without a gradient.
void drawShadow(Pencil& p, double rx, double ry, double darkness) {
    for (int i = 0; i < 5; ++i) {
        double k = 1.0 - i * 0.16;
        p.fillEllipse({0, 0}, rx * k, ry * k, palette::graphite.withAlpha(darkness * 0.22));
    }
    p.hatch(ellipsePoints({0, 0}, rx * 0.9, ry * 0.8), {.angle = 20, .spacing = 4, .darkness = darkness * 0.5});
}

// The basket is drawn in these large design coordinates; its placement brings this point to the
// middle of the canvas. Shifting the drawing means shifting this point too.
constexpr Vec kBasketCentre{1030, 360};

void drawBallBasket(Pencil& p) {
    Stroke wire{.width = 2.2, .ink = palette::steelGrey.withAlpha(1)};
    Stroke frame{.width = 3};
    // Legs on little wheels.
    for (double x : {982.0, 1078.0}) {
        p.line({x, 322}, {x, 306}, frame);
        p.blob({x, 304}, 5, 5, palette::graphite, {.width = 1.5});
    }
    std::vector<Vec> body = {{978, 322}, {1082, 322}, {1096, 386}, {964, 386}};
    p.fill(body, palette::steelGrey.withAlpha(0.18));
    // Balls heaped over the top, the back row first.
    const Vec heap[] = {{990, 398}, {1028, 404}, {1066, 398}, {1008, 384}, {1048, 386}, {1082, 380}, {976, 378}};
    // Later balls cover earlier ones, so the order of the heap matters. Steps of 37 degrees turn
    // the seams differently, from 0 to 222.
    for (int i = 0; i < 7; ++i)
        drawBall(p, heap[i], 20, i * 37.0);
    // Front mesh over the lower balls.
    for (int i = 0; i <= 8; ++i) {
        // Wires fan out from the 104 wide base to the 132 wide rim; the middle one, at t = 0.5,
        // stands upright at x = 1030.
        double t = i / 8.0;
        p.line(lerp(Vec{978, 322}, Vec{1082, 322}, t), lerp(Vec{964, 386}, Vec{1096, 386}, t), wire);
    }
    for (double y : {338.0, 354.0, 370.0}) {
        // 64 is the body's height, 386 - 322. At y = 354, t is 0.5 and the wire runs from 971 to
        // 1089, meeting the slanted sides.
        double t = (y - 322) / 64;
        p.line({lerp(978.0, 964.0, t), y}, {lerp(1082.0, 1096.0, t), y}, wire);
    }
    p.polyline(body, frame, true);
}

}  // namespace

std::vector<Picture> ballPictures() {
    return {
        {"res/objects/ball/ball_01@1920.png",
         56,
         56,
         {{0, 0}, {0.5, 0.5}},
         [](Pencil& p) {
             // The default radius of 26 makes a 52 wide ball, leaving 2 pixels on each side of the
             // 56 canvas.
             drawBall(p, {0, 0});
         }},
        {"res/objects/shadow/shadow_01@1920.png",
         64,
         20,
         {{0, 0}, {0.5, 0.5}},
         [](Pencil& p) { drawShadow(p, 30, 8, 1.0); }},
        {"res/objects/shadow/shadow_02@1920.png",
         60,
         18,
         {{0, 0}, {0.5, 0.5}},
         [](Pencil& p) { drawShadow(p, 27, 7, 0.8); }},
        {"res/objects/ball_basket/ball_basket_01@1920.png", 150, 124, {kBasketCentre, {0.5, 0.5}}, drawBallBasket},
    };
}

}  // namespace assetgen
