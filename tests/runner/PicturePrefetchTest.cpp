// Pictures decoded ahead on worker threads, taken in any order or not at all.
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdl/SdlLibraries.h"
#include "sdl/draw/PicturePrefetch.h"
#include "support/TemporaryFolder.h"

namespace {

// Pictures of different widths, so that each taken surface tells which file it is.
std::vector<std::string> writePictures(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back((test_support::programFolder() / ("prefetched-" + std::to_string(i) + ".png")).string());
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 10 + i, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 20, 30, 255));
        EXPECT_EQ(IMG_SavePNG(picture, paths.back().c_str()), 0);
        SDL_FreeSurface(picture);
    }
    return paths;
}

TEST(PicturePrefetch, HandsOverEveryPictureInAnyOrderAndDropsWhatIsNotTaken) {
    EXPECT_TRUE(engine::PicturePrefetch().allTaken()) << "no batch";
    // Declared before the prefetches, so it is destroyed after them.
    engine::SdlLibraries libraries{false};
    const std::vector<std::string> paths = writePictures(12);
    struct Case {
        const char* what;
        std::vector<int> taken;  // in this order; the others are never asked for
    };
    // In the third row pictures 1 to 7 are never asked for, and 0 comes only after later ones.
    const Case cases[] = {
        {"in order", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"the last first, backwards", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"the first few held back", {8, 9, 10, 11, 0}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        // Made anew for each row and destroyed at its end, so rows that leave pictures behind also
        // exercise dropping them.
        engine::PicturePrefetch prefetch;
        // The files are written in another channel order than the one requested here, so the
        // format check below proves a conversion.
        prefetch.start(paths, SDL_PIXELFORMAT_ARGB8888, true);
        for (int index : c.taken) {
            engine::TexelSurvey survey;
            SDL_Surface* surface = prefetch.take(paths[index], survey);
            ASSERT_NE(surface, nullptr) << c.what << ", picture " << index;
            EXPECT_EQ(surface->w, 10 + index) << c.what;
            EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888) << c.what;
            EXPECT_TRUE(survey.opaque) << c.what << ", picture " << index;
            SDL_FreeSurface(surface);
            // A picture is handed over once: the caller owns and frees the surface, and asking
            // again gives null.
            EXPECT_EQ(prefetch.take(paths[index], survey), nullptr) << c.what << ": taken twice";
        }
        // True only for the two rows that take all 12.
        EXPECT_EQ(prefetch.allTaken(), c.taken.size() == paths.size()) << c.what;
    }
}

// A batch started while an earlier one is being decoded adds to it: every picture of both
// is handed over, one named in both is decoded once, and each is ready once decoded.
TEST(PicturePrefetch, ALaterBatchAddsToTheEarlierOne) {
    engine::SdlLibraries libraries{false};
    const std::vector<std::string> paths = writePictures(12);
    engine::PicturePrefetch prefetch;
    EXPECT_TRUE(prefetch.ready(paths[0])) << "never asked for: take() does not wait";
    prefetch.start({paths.begin(), paths.begin() + 8}, SDL_PIXELFORMAT_ARGB8888, true);
    prefetch.start({paths.begin() + 6, paths.end()}, SDL_PIXELFORMAT_ARGB8888, true);
    for (std::size_t index = 0; index < paths.size(); ++index) {
        engine::TexelSurvey survey;
        SDL_Surface* surface = prefetch.take(paths[index], survey);
        ASSERT_NE(surface, nullptr) << "picture " << index;
        EXPECT_EQ(surface->w, 10 + int(index));
        EXPECT_TRUE(prefetch.ready(paths[index]));
        SDL_FreeSurface(surface);
        EXPECT_EQ(prefetch.take(paths[index], survey), nullptr) << "picture " << index << " taken twice";
    }
    EXPECT_TRUE(prefetch.allTaken());
}

}  // namespace
