#include <gtest/gtest.h>

#include <vector>

#include "sdl/draw/DirtyRegion.h"
#include "sdl/draw/FrameChanges.h"

namespace {

constexpr engine::Size kOutput{200, 100};
constexpr SDL_Rect kWhole{0, 0, 200, 100};
constexpr SDL_Rect kLeftHalf{0, 0, 100, 100};

// A quad at whole pixels; `bounds` is all the finder looks at for where it lies.
engine::DrawnQuad quad(unsigned texture, int x, int y, int size, std::uint8_t alpha = 255, SDL_Rect clip = kWhole) {
    engine::DrawnQuad q;
    q.texture = texture;
    q.textureVersion = texture;
    const float l = float(x), r = float(x + size), b = float(y), t = float(y + size);
    q.corners[0] = {l, b, 0, 1, 255, 255, 255, alpha};
    q.corners[1] = {r, b, 1, 1, 255, 255, 255, alpha};
    q.corners[2] = {r, t, 1, 0, 255, 255, 255, alpha};
    q.corners[3] = {l, t, 0, 0, 255, 255, 255, alpha};
    q.clip = clip;
    q.bounds = {x, y, size, size};
    return q;
}

struct Case {
    const char* name;
    std::vector<engine::DrawnQuad> before;
    std::vector<engine::DrawnQuad> after;
    std::vector<SDL_Rect> expected;  // the changed rectangles, in any order
};

bool contains(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
    for (const SDL_Rect& e : rects) {
        if (e.x == r.x && e.y == r.y && e.w == r.w && e.h == r.h) {
            return true;
        }
    }
    return false;
}

engine::DrawnQuad retextured(engine::DrawnQuad q) {
    ++q.textureVersion;
    return q;
}

TEST(FrameChanges, FindsWhereTheQuadsDiffer) {
    const auto sky = quad(1, 0, 0, 100);
    const auto ball = quad(2, 10, 10, 10);
    const auto bird = quad(3, 150, 60, 20);
    const std::vector<Case> cases = {
        {"nothing changed", {sky, ball, bird}, {sky, ball, bird}, {}},
        {"moved quad: old and new place",
         {sky, ball},
         {sky, quad(2, 60, 10, 10)},
         {{10, 10, 10, 10}, {60, 10, 10, 10}}},
        {"moved a little: one rectangle", {ball}, {quad(2, 12, 10, 10)}, {{10, 10, 12, 10}}},
        {"vanished quad", {sky, bird, ball}, {sky, ball}, {{150, 60, 20, 20}}},
        {"appeared in the middle", {sky, ball}, {sky, bird, ball}, {{150, 60, 20, 20}}},
        {"colour change", {sky, bird}, {sky, quad(3, 150, 60, 20, 128)}, {{150, 60, 20, 20}}},
        {"clip change", {sky, bird}, {sky, quad(3, 150, 60, 20, 255, kLeftHalf)}, {{150, 60, 20, 20}}},
        {"picture made anew under its handle", {sky, bird}, {sky, retextured(bird)}, {{150, 60, 20, 20}}},
        // The ball now drawn after the bird: only where the ball lies can that show.
        {"order swapped", {ball, bird}, {bird, ball}, {{10, 10, 10, 10}}},
    };
    for (const Case& c : cases) {
        engine::FrameChanges changes;
        engine::DirtyRegion region;
        changes.start(kOutput, true, c.before.size());
        for (const auto& q : c.before)
            changes.add(q);
        EXPECT_FALSE(changes.finish(region, true)) << c.name << ": a first frame is drawn whole";
        changes.start(kOutput, true, c.after.size());
        for (const auto& q : c.after)
            changes.add(q);
        ASSERT_TRUE(changes.finish(region, true)) << c.name;
        ASSERT_EQ(region.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < region.size(); ++i) {
            EXPECT_TRUE(contains(c.expected, region[i])) << c.name << ": unexpected " << region[i].x << ","
                                                         << region[i].y << " " << region[i].w << "x" << region[i].h;
        }
    }
}

TEST(FrameChanges, DrawsWholeWhatCannotBeCompared) {
    const auto ball = quad(2, 10, 10, 10);
    struct Whole {
        const char* name;
        engine::Size output;
        bool cleared;
        bool comparable;
        bool forget;
        std::vector<engine::DrawnQuad> after;
    };
    const std::vector<Whole> cases = {
        {"another output size", {300, 100}, true, true, false, {ball}},
        {"the clear hidden now", kOutput, false, true, false, {ball}},
        {"a clip not comparable", kOutput, true, false, false, {ball}},
        {"the last frame forgotten", kOutput, true, true, true, {ball}},
        {"most of the frame changed", kOutput, true, true, false, {ball, quad(4, 0, 0, 100), quad(5, 100, 0, 100)}},
    };
    for (const Whole& c : cases) {
        engine::FrameChanges changes;
        engine::DirtyRegion region;
        changes.start(kOutput, true, 1);
        changes.add(ball);
        changes.finish(region, true);
        if (c.forget) {
            changes.forget();
        }
        changes.start(c.output, c.cleared, c.after.size());
        for (const auto& q : c.after)
            changes.add(q);
        EXPECT_FALSE(changes.finish(region, c.comparable)) << c.name;
        changes.start(c.output, c.cleared, c.after.size());
        for (const auto& q : c.after)
            changes.add(q);
        EXPECT_TRUE(changes.finish(region, true)) << c.name << ": the next frame compares again";
        EXPECT_TRUE(region.empty()) << c.name;
    }
}

TEST(DirtyRegion, JoinsNearRectanglesAndStaysFew) {
    engine::DirtyRegion region;
    region.add({0, 0, 10, 10});
    region.add({0, 0, 0, 10});    // empty
    region.add({15, 0, 10, 10});  // within the joining gap
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].w, 25);
    region.clear();
    for (int i = 0; i < 20; ++i) {
        region.add({i * 100, (i % 2) * 500, 10, 10});
    }
    EXPECT_LE(region.size(), engine::DirtyRegion::kMaxRects);
    EXPECT_GE(region.area(), 20 * 100);
    for (std::size_t i = 0; i < region.size(); ++i) {
        for (std::size_t j = i + 1; j < region.size(); ++j) {
            EXPECT_FALSE(SDL_HasIntersection(&region[i], &region[j])) << "rectangles " << i << " and " << j;
        }
    }
}

}  // namespace
