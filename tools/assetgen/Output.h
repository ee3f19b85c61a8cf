#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"
#include "Render.h"

namespace assetgen {

// Packs a sheet's drawn frames into one texture and writes it with its plist.
bool writeSheet(const Sheet& sheet, const std::vector<const cairo_surface_t*>& frames,
                const std::filesystem::path& root, std::string& error);

// Writes a single picture at its path under the output root.
bool writePicture(const Picture& picture, cairo_surface_t* surface, const std::filesystem::path& root,
                  std::string& error);

bool writePng(cairo_surface_t* surface, const std::filesystem::path& path, std::string& error);

}  // namespace assetgen
