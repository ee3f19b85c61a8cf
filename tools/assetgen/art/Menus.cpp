// The pause, reset, exit and game-over menus.
#include "Art.h"
#include "Names.h"
#include "Paper.h"

namespace assetgen {
namespace {

constexpr int kButton = 104;
// Works out at 261 pixels. It shrinks as kButton grows, since half of the right-hand button
// reaches back towards the label.
constexpr double kLeftLabelRoom = 390 - 65 - kButton / 2.0 - 12;
const Stroke kIcon{.width = 5};

// Like every icon here, it gets the centre and a radius to scale its shape by, so one function
// serves buttons of different sizes. Stroke widths are fixed and do not scale.
void pauseIcon(Pencil& p, Vec c, double r) {
    for (double dx : {-r * 0.22, r * 0.22})
        p.shape(rectPoints(c.x + dx - r * 0.1, c.y - r * 0.38, r * 0.2, r * 0.76), palette::graphite, {.width = 2});
}

void playIcon(Pencil& p, Vec c, double r) {
    // The tip reaches further from the centre than the back edge, which balances the triangle: its
    // centre of mass is (0.46 - 0.28 - 0.28) / 3, about 0.03 r left of c.
    p.shape({c + Vec{-r * 0.28, r * 0.42}, c + Vec{r * 0.46, 0}, c + Vec{-r * 0.28, -r * 0.42}}, palette::targetGreen,
            {.width = 3});
}

void rankIcon(Pencil& p, Vec c, double r) {  // a podium of three steps
    const double heights[3] = {0.45, 0.7, 0.3};
    for (int i = 0; i < 3; ++i) {
        // Three steps of 0.36 r make 1.08 r, so starting at -0.54 r centres the podium.
        double x = c.x - r * 0.54 + i * r * 0.36;
        p.shape(rectPoints(x, c.y - r * 0.4, r * 0.36, r * heights[i] + r * 0.1), palette::jerseyBlue.withAlpha(0.8),
                {.width = 2.4});
    }
    p.text("1", c + Vec{0, r * 0.05}, r * 0.36, palette::white);
}

void starIcon(Pencil& p, Vec c, double r) {
    std::vector<Vec> star;
    // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart from
    // straight up, which gives five tips.
    for (int i = 0; i < 10; ++i)
        star.push_back(c + polar(i % 2 ? r * 0.26 : r * 0.58, 90 + 36.0 * i));
    p.shape(star, palette::gaugeYellow, {.width = 3});
}

void noteIcon(Pencil& p, Vec c, double r) {
    p.blob(c + Vec{-r * 0.22, -r * 0.3}, r * 0.17, r * 0.13, palette::graphite, {.width = 2}, 20);
    p.blob(c + Vec{r * 0.3, -r * 0.2}, r * 0.17, r * 0.13, palette::graphite, {.width = 2}, 20);
    // Each stem stands just inside the right edge of its head: the first head ends at -0.22 + 0.17
    // = -0.05 r and its stem is at -0.07 r. The beam below joins the two stem tops, so its ends
    // must match theirs.
    p.line(c + Vec{-r * 0.07, -r * 0.28}, c + Vec{-r * 0.07, r * 0.4}, kIcon);
    p.line(c + Vec{r * 0.45, -r * 0.18}, c + Vec{r * 0.45, r * 0.5}, kIcon);
    p.line(c + Vec{-r * 0.07, r * 0.4}, c + Vec{r * 0.45, r * 0.5}, {.width = 8});
}

void speakerIcon(Pencil& p, Vec c, double r) {
    p.shape({c + Vec{-r * 0.5, r * 0.15}, c + Vec{-r * 0.25, r * 0.15}, c + Vec{r * 0.05, r * 0.42},
             c + Vec{r * 0.05, -r * 0.42}, c + Vec{-r * 0.25, -r * 0.15}, c + Vec{-r * 0.5, -r * 0.15}},
            palette::graphite.withAlpha(0.85), {.width = 2.4});
    // Both sound waves share a centre just right of the cone's mouth and open to the right, 50
    // degrees either side of level.
    p.arc(c + Vec{r * 0.1, 0}, r * 0.22, r * 0.26, -50, 50, {.width = 3.4});
    p.arc(c + Vec{r * 0.1, 0}, r * 0.42, r * 0.46, -50, 50, {.width = 3.4});
}

void resetIcon(Pencil& p, Vec c, double r) {
    // From 130 to 410 is 280 degrees, which leaves a gap of 80 for the arrow head.
    constexpr double kFrom = 130, kTo = 410;  // the arrow runs anticlockwise round most of a circle
    double radius = r * 0.42;
    p.arc(c, radius, radius, kFrom, kTo, {.width = 6, .ink = palette::gaugeRed});
    Vec tip = c + polar(radius, kTo);
    // The direction of travel at the arc's end, a quarter turn on from the radius. The head points
    // along it, and its base starts 0.04 r back so that it overlaps the line. Its point lies about
    // 35 degrees further round, well inside the gap.
    Vec ahead = polar(1, kTo + 90);
    Vec out = polar(1, kTo);
    p.shape({tip + ahead * (r * 0.3), tip + out * (r * 0.2) - ahead * (r * 0.04),
             tip - out * (r * 0.2) - ahead * (r * 0.04)},
            palette::gaugeRed, {.width = 2});
}

}  // namespace

Sheet pauseSheet() {
    Sheet s{"res/ui/pause/ui_pause_aliases.plist", {}};
    s.frames.push_back(roundButton(frameName("btn_pause_01"), 112, pauseIcon));
    s.frames.push_back(dimPaper(frameName("win_pause_01")));
    s.frames.push_back(window(frameName("win_pause_02"), 840, 540, "Pause"));
    s.frames.push_back(roundButton(frameName("btn_play_01"), kButton, playIcon));
    s.frames.push_back(roundButton(frameName("btn_rank_01"), kButton, rankIcon));
    s.frames.push_back(roundButton(frameName("btn_achievement_01"), kButton, starIcon));
    s.frames.push_back(roundButton(frameName("btn_sound_01"), kButton, noteIcon));
    // The _02 frames show the same icon switched off; the pair must share size and icon so that
    // one can replace the other in place.
    s.frames.push_back(roundButton(frameName("btn_sound_02"), kButton, noteIcon, true));
    s.frames.push_back(roundButton(frameName("btn_sfx_01"), kButton, speakerIcon));
    s.frames.push_back(roundButton(frameName("btn_sfx_02"), kButton, speakerIcon, true));
    s.frames.push_back(roundButton(frameName("btn_reset_01"), kButton, resetIcon));
    const std::pair<const char*, const char*> labels[] = {
        {"fnt_play", "Play"},   {"fnt_rank", "Rank"},    {"fnt_achievement", "Achievement"},
        {"fnt_music", "Music"}, {"fnt_sfx", "Sound FX"}, {"fnt_reset", "Reset"}};
    // The left column's labels end short of the right column's buttons, 390 further on.
    for (auto [stem, text] : labels)
        s.frames.push_back(label(frameName(stem), text, 50, kLeftLabelRoom));
    return s;
}

Sheet retrySheet() {
    Sheet s{"res/ui/retry/retry_aliases.plist", {}};
    s.frames.push_back(dimPaper(frameName("game_retry_bg_01")));
    // The one pill here with an icon; pillButton centres icon and word together as a single group.
    s.frames.push_back(pillButton(frameName("game_retry_01"), 420, 190, "Retry", palette::buttonCream, resetIcon));
    return s;
}

Sheet resetSheet() {
    // The button that carries out the action is tinted red and Cancel keeps the usual cream, as in
    // exitSheet.
    return {"res/ui/reset/ui_reset_aliases.plist",
            {window(frameName("rs_win_resetmenu"), 640, 360, "Reset all progress?"),
             pillButton(frameName("rs_btn_reset"), 240, 100, "Reset", Colour{0.98, 0.78, 0.72}),
             pillButton(frameName("rs_btn_cancel"), 240, 100, "Cancel", palette::buttonCream)}};
}

Sheet exitSheet() {
    return {"res/ui/exit/ui_exit_aliases.plist",
            {dimPaper(frameName("exit_win_01")), window(frameName("exit_win_02"), 620, 340, "Leave the game?"),
             pillButton(frameName("exit_btn_ex_01"), 240, 100, "Exit", Colour{0.98, 0.78, 0.72}),
             pillButton(frameName("exit_btn_ca_01"), 240, 100, "Cancel", palette::buttonCream)}};
}

}  // namespace assetgen
