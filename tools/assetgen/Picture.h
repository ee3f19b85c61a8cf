#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Geometry.h"

namespace assetgen {

class Pencil;

// Where a picture sits on the design screen: the design point that lands on the
// anchor of the canvas (anchor given as fractions of the canvas, from its lower left).
// Drawing code then works in design coordinates, so a ball drawn at the point where
// the game hands it over lands exactly there.
struct Placement {
    Vec designPoint{0, 0};
    Vec anchor{0, 0};
};

struct Picture {
    std::string name;  // frame name in a sheet, or the file path under the output root
    int width = 0;
    int height = 0;
    Placement placement;
    std::function<void(Pencil&)> draw;
};

struct Sheet {
    std::string plistPath;  // relative to the output root, e.g. "res/ui/logo/logo_aliases.plist"
    std::vector<Picture> frames;
    // The game crops this sheet's frames by texture rectangle, which only the whole canvas
    // keeps meaning for; every other sheet keeps only the visible part of each frame.
    bool keepsWholeFrames = false;
};

// Canvas helpers for pictures that do not care about the screen position.
inline Placement centred(int width, int height) { return {{width / 2.0, height / 2.0}, {0.5, 0.5}}; }

}  // namespace assetgen
