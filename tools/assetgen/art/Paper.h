#pragma once
#include <functional>
#include <string>

#include "../Picture.h"
#include "../Pencil.h"

namespace assetgen {

// Shared looks of the menus: dimmed paper over the game, sketched windows and buttons.
inline constexpr int kBackdropSide = 200;  // full-screen backdrops are stretched over the window

Picture opaquePaper(const std::string& name);
Picture dimPaper(const std::string& name);
Picture window(const std::string& name, int width, int height, const std::string& title);
// A round button with an icon drawn around the centre; `off` greys it and crosses it out.
Picture roundButton(const std::string& name, int size, std::function<void(Pencil&, Vec, double)> icon,
                    bool off = false);
Picture pillButton(const std::string& name, int width, int height, const std::string& label, Colour tint);
Picture label(const std::string& name, const std::string& text, double size);

}  // namespace assetgen
