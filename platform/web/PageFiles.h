#pragma once
#include "core/ArrivingFiles.h"

namespace web {

// The game's files as the page's loader streams them: those of a pack still on its way are
// coming, with their pictures' sizes from the packs' listing; a file the game draws before
// it came moves its pack to the front of the loader's queue.
class PageFiles : public engine::ArrivingFiles {
public:
    bool coming(const std::string& fullPath) const override;
    bool pictureSize(const std::string& fullPath, int& width, int& height) const override;
    void hurry(const std::string& fullPath) override;
};

}  // namespace web
