// The two pictures always behind play: the bare paper ground and the goal.
#include "Art.h"

namespace assetgen {
namespace {

constexpr Vec kGoalCorner{0, 555};  // bottom-left corner of the goal picture on the design screen

void drawGoal(Pencil& p) {
    Stroke heavy{.width = 3};
    // Arm from beyond the left edge of the screen to the back of the board, with a brace.
    auto arm = rectPoints(-10, 748, 84, 16);
    p.shape(arm, palette::steelGrey, heavy);
    p.shape(capsulePoints({-6, 660}, {72, 742}, 6, 6), palette::steelGrey, heavy);
    p.hatch(arm, {.angle = 0, .spacing = 5, .darkness = 0.25});
    // The board, seen a little from the side: a thick white slab with its target square.
    std::vector<Vec> board = {{70, 585}, {126, 592}, {126, 838}, {70, 830}};
    p.shape(board, palette::white, {.width = 3.2});
    std::vector<Vec> edge = {{126, 592}, {134, 596}, {134, 842}, {126, 838}};
    p.shape(edge, palette::steelGrey, {.width = 2.4});
    p.hatch(board, {.angle = 80, .spacing = 9, .darkness = 0.12});
    p.polyline({{86, 624}, {116, 627}, {116, 690}, {86, 687}}, {.width = 2.6, .ink = palette::gaugeRed}, true);
}

}  // namespace

std::vector<Picture> courtPictures() {
    return {
        {"res/background/court/bsk_white@1920.png", 200, 200, centred(200, 200),
         // The same warm paper as the logo and the start screen, so that the first points are
         // played on the sketchbook's page; flat, as it is stretched over the whole window.
         [](Pencil& p) { p.fill(rectPoints(0, 0, 200, 200), palette::paper); }},
        {"res/background/goals/bsk_goals@1920.png", 220, 330, {kGoalCorner, {0, 0}}, drawGoal},
    };
}

}  // namespace assetgen
