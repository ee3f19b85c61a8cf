#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <cairo.h>

namespace assetgen {

struct ContactEntry {
    std::string name;
    cairo_surface_t* surface;
};

// One review page: every frame on a checkerboard (so transparency shows) with its name.
bool writeContactPage(const std::string& title, const std::vector<ContactEntry>& entries,
                      const std::filesystem::path& file, std::string& error);

}  // namespace assetgen
