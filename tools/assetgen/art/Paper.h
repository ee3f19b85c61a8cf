#pragma once
#include <functional>
#include <string>

#include "../Pencil.h"
#include "../Picture.h"

namespace assetgen {

// Shared looks of the menus: dimmed paper over the game, sketched windows and buttons.
inline constexpr int kBackdropSide = 200;  // full-screen backdrops are stretched over the window

Picture opaquePaper(const std::string& name);
Picture dimPaper(const std::string& name);
Picture window(const std::string& name, int width, int height, const std::string& title);
// Draws an icon round a centre, within a radius.
using Icon = std::function<void(Pencil&, Vec, double)>;

// A round button with an icon drawn around the centre; `off` greys it, fades the icon
// and strikes it through, so a switch reads as off across the room.
Picture roundButton(const std::string& name, int size, Icon icon, bool off = false);
// A pill with its label; an icon, when given, stands at the left and the label moves over.
Picture pillButton(const std::string& name, int width, int height, const std::string& label, Colour tint,
                   Icon icon = nullptr);
// A line of hand-written text; a longer one is written smaller, to stay within `maxWidth`.
Picture label(const std::string& name, const std::string& text, double size, double maxWidth = 1e9);

}  // namespace assetgen
