// The basket ring: the still ring and one short animation per shooting case. The
// ball is drawn inside the frames, from where the flying ball vanishes to where the
// bouncing ball takes over, so the hand-over never jumps.
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Art.h"
#include "Ball.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr Vec kRimCentre{162, 615};
constexpr double kRimRx = 52;
constexpr double kRimRy = 11;
constexpr Vec kStillPlace{162, 612};
constexpr Vec kFailurePlace{178, 631};

struct BallSpot {
    Vec centre;
    bool inFront;  // drawn over the rim and the net, not inside the hoop
};

// The net hangs in rows of knots from the rim. `pull` stretches it down (0 at rest, 1 when
// the ball drags it deepest), `sway` swings its lower rows sideways, and a ball inside it
// pushes the knots beside it outwards, so the mesh wraps round the ball.
constexpr int kCords = 9;
constexpr int kNetRows = 4;  // the rim's row and three rows of knots below it

Vec netKnot(int row, int i, double pull, double sway, const std::optional<BallSpot>& ball) {
    const double depth = static_cast<double>(row) / (kNetRows - 1);
    const double a = radians(180.0 + 180.0 * i / kCords);
    const double rx = kRimRx * (1.0 - 0.46 * depth) + 4 * pull * depth;
    // Lower rows stretch more than upper ones: the cords near the rim are held by it.
    const double y =
        kRimCentre.y + kRimRy * std::sin(a) * (1.0 - depth) - depth * (62 + 22 * pull * (0.6 + 0.4 * depth));
    Vec knot{kRimCentre.x + sway * depth * depth + rx * std::cos(a), y};
    if (row > 0 && ball && !ball->inFront) {
        const double dy = knot.y - ball->centre.y;
        const double room = kBallRadius + 3;
        if (std::abs(dy) < room) {
            const double half = std::sqrt(room * room - dy * dy);
            const double dx = knot.x - ball->centre.x;
            if (std::abs(dx) < half) knot.x = ball->centre.x + (dx < 0 ? -half : half);
        }
    }
    return knot;
}

void drawNet(Pencil& p, double pull, double sway, const std::optional<BallSpot>& ball) {
    Stroke cord{.width = 1.6, .darkness = 0.75, .passes = 1, .wobble = 0.5};
    Vec knots[kNetRows][kCords + 1];
    for (int row = 0; row < kNetRows; ++row)
        for (int i = 0; i <= kCords; ++i)
            knots[row][i] = netKnot(row, i, pull, sway, ball);
    // Diamond mesh: each cord runs to the neighbouring knot on the next row.
    for (int row = 0; row + 1 < kNetRows; ++row)
        for (int i = 0; i <= kCords; ++i) {
            if (i > 0) p.line(knots[row][i], knots[row + 1][i - 1], cord);
            if (i < kCords) p.line(knots[row][i], knots[row + 1][i + 1], cord);
        }
    p.polyline(std::vector<Vec>(std::begin(knots[kNetRows - 1]), std::end(knots[kNetRows - 1])), cord);
}

void drawBackRim(Pencil& p) {
    p.arc(kRimCentre, kRimRx, kRimRy, 0, 180, {.width = 4, .ink = palette::gaugeRed.withAlpha(0.9)});
}

void drawFrontRim(Pencil& p, double shake) {
    Vec c = kRimCentre + Vec{0, shake};
    p.arc(c, kRimRx, kRimRy, 180, 360, {.width = 5, .ink = Colour{0.85, 0.28, 0.2}});
    // Bracket to the backboard.
    p.shape({{106, 618}, {118, 618}, {118, 606}, {106, 600}}, palette::steelGrey, {.width = 2});
}

void drawRing(Pencil& p, double pull, double sway, double shake, const std::optional<BallSpot>& ball) {
    drawBackRim(p);
    if (ball && !ball->inFront) drawBall(p, ball->centre);
    drawNet(p, pull, sway, ball);
    drawFrontRim(p, shake);
    if (ball && ball->inFront) drawBall(p, ball->centre);
}

struct RingFrame {
    BallSpot ball;
    double pull = 0;
    double sway = 0;
    double shake = 0;
};

Sheet ringSheet(char letter, Vec place, int width, int height, const std::vector<std::vector<RingFrame>>& cases) {
    std::string plist = letter == 's' ? "res/background/ring/s_ani/b_r_s_a_aliases.plist"
                                      : "res/background/ring/f_ani/b_r_f_a_aliases.plist";
    Sheet sheet{plist, {}};
    for (size_t c = 0; c < cases.size(); ++c) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "b_r_%c_a%02zu", letter, c + 1);
        for (size_t f = 0; f < cases[c].size(); ++f) {
            RingFrame frame = cases[c][f];
            sheet.frames.push_back(
                {numberedFrame(stem, static_cast<int>(f) + 1), width, height, {place, {0.5, 0.5}}, [frame](Pencil& p) {
                     drawRing(p, frame.pull, frame.sway, frame.shake, frame.ball);
                 }});
        }
    }
    return sheet;
}

}  // namespace

Sheet ringSuccessSheet() {
    // Each case starts where the flying ball vanished and ends where the bouncing ball starts.
    std::vector<std::vector<RingFrame>> cases = {
        // 1: clean swish: the net takes the ball, stretches with it and swings after it.
        {{{{161, 622}, false}, 0.3, 0}, {{{166, 584}, false}, 1, 3}, {{{175, 539}, false}, 0.9, 10}},
        // 2: off the backboard and in.
        {{{{136, 636}, false}, 0, 0, 1}, {{{158, 596}, false}, 0.9, -5}, {{{175, 539}, false}, 0.85, 9}},
        // 3: off the backboard, over the rim and out in front.
        {{{{128, 628}, false}, 0, 0, 1}, {{{178, 612}, true}, 0.3, 5, -2}, {{{220, 560}, true}, 0.45, 13}},
        // 4: rattles in: front rim, backboard, down.
        {{{{172, 626}, false}, 0.15, 0, -3}, {{{146, 610}, false}, 0.6, -7, 2}, {{{175, 539}, false}, 0.9, 9}},
        // 5: rolls round the rim before it drops.
        {{{{176, 626}, false}, 0, 0, -2},
         {{{198, 626}, false}, 0.1, 4, 2},
         {{{168, 631}, false}, 0.15, -2, -1},
         {{{150, 606}, false}, 0.8, -6},
         {{{175, 539}, false}, 0.9, 9}},
    };
    Sheet sheet = ringSheet('s', kStillPlace, 200, 220, cases);
    sheet.frames.insert(sheet.frames.begin(),
                        Picture{frameName("b_r_01"), 200, 220, {kStillPlace, {0.5, 0.5}}, [](Pencil& p) {
                                    drawRing(p, 0, 0, 0, std::nullopt);
                                }});
    return sheet;
}

Sheet ringFailureSheet() {
    std::vector<std::vector<RingFrame>> cases = {
        // 1: off the backboard and far out to the right; the shaken net swings.
        {{{{127, 626}, false}, 0, 0, 1}, {{{212, 662}, true}, 0.15, 6}, {{{300, 680}, true}, 0.05, -5}},
        // 2: off the front rim, up and out.
        {{{{184, 640}, true}, 0.15, 2, -4}, {{{260, 700}, true}, 0.05, 7, 2}},
        // 3: backboard, rim, and down on the near side of the post.
        {{{{128, 632}, false}, 0, 0, 1}, {{{112, 606}, true}, 0.15, -6, -3}, {{{100, 561}, true}, 0.05, -8}},
        // 4: rolls round the rim and falls out to the right.
        {{{{172, 630}, false}, 0, 0, -2},
         {{{198, 626}, false}, 0.1, 4, 2},
         {{{170, 636}, false}, 0.05, -2, -1},
         {{{212, 628}, true}, 0.15, 7, 2},
         {{{236, 583}, true}, 0.05, -4}},
        // 5: off the back of the rim and down on the left.
        {{{{140, 618}, false}, 0.15, -5, 3}, {{{90, 521}, true}, 0.05, -8}},
    };
    return ringSheet('f', kFailurePlace, 304, 284, cases);
}

}  // namespace assetgen
