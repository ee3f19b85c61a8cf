#pragma once
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Options {
    std::string outRoot;          // empty: no game assets written
    std::string contactSheetDir;  // empty: no review pages
    std::string webIconDir;       // empty: no icons for the browser build
};

// Parses "--out DIR", "--contact-sheet DIR" and "--web-icons DIR" (at least one). On bad input returns
// nothing and sets a one-line message.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace assetgen
