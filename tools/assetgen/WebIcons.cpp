// The browser build's home-screen icons: the game's ball on a square of paper, at the two
// sizes a web app manifest asks for. Written only when asked (--web-icons DIR).
#include "WebIcons.h"

#include "Colour.h"
#include "Output.h"
#include "Pencil.h"
#include "art/Ball.h"

namespace assetgen {

namespace {

Picture icon(int side) {
    Picture picture;
    picture.name = "icon-" + std::to_string(side) + ".png";
    picture.width = side;
    picture.height = side;
    picture.placement = centred(side, side);
    picture.draw = [side](Pencil& p) {
        const double s = side;
        p.fill({{0, 0}, {s, 0}, {s, s}, {0, s}}, palette::paper);
        // The ball fills the middle of the square, inside the safe zone of a round mask.
        drawBall(p, {s / 2, s / 2}, s * 0.3, 20);
    };
    return picture;
}

}  // namespace

bool writeWebIcons(const std::filesystem::path& dir, std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    for (int side : {192, 512}) {
        const Picture picture = icon(side);
        if (!writePng(render(picture).get(), dir / picture.name, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
