#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace assetgen {

inline std::string frameName(std::string_view stem) { return std::string(stem) + "@1920.png"; }

// "stem_NN@1920.png" with a two-digit frame number from 01.
inline std::string numberedFrame(std::string_view stem, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "_%02d", number);
    return std::string(stem) + digits + "@1920.png";
}

}  // namespace assetgen
