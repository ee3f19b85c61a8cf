/*
 * Checks which parts of a frame are found to need drawing again when its quads are compared with
 * those of the frame before. A frame goes in as start, one add for each quad in drawing order,
 * then finish, which returns true when the region it filled is enough and false when the whole
 * frame must be drawn. The finder remembers the last frame, so the tests feed it at least two in a
 * row. The region itself is tested alone at the end: it joins rectangles, keeps them few and
 * apart, and must still cover every pixel added.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sdl/draw/DirtyRegion.h"
#include "sdl/draw/FrameChanges.h"

namespace {

constexpr engine::Size kOutput{200, 100};
constexpr SDL_Rect kWhole{0, 0, 200, 100};
// The bird used below starts at x 150, so this clip hides it entirely; the change of clip must
// still be reported.
constexpr SDL_Rect kLeftHalf{0, 0, 100, 100};

// A quad at whole pixels; `bounds` is all the finder looks at for where it lies.
engine::DrawnQuad quad(unsigned texture, int x, int y, int size, std::uint8_t alpha = 255, SDL_Rect clip = kWhole) {
    engine::DrawnQuad q;
    q.texture = texture;
    // The version starts equal to the texture number; retextured() raises it alone, to stand for
    // new contents under the same handle.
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

// Quads are listed in drawing order, a later one over an earlier one, so the same quads in another
// order are another frame.
struct Case {
    const char* name;
    std::vector<engine::DrawnQuad> before;
    std::vector<engine::DrawnQuad> after;
    std::vector<SDL_Rect> expected;  // the changed rectangles, in any order
};

// The match is exact: a rectangle that is merely large enough does not count.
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
    // The sky fills the left half of the output. The ball lies on it and the bird lies clear of
    // it, so a sky wrongly reported as changed would show up as a rectangle that is not expected.
    const auto sky = quad(1, 0, 0, 100);
    const auto ball = quad(2, 10, 10, 10);
    const auto bird = quad(3, 150, 60, 20);
    // Places far apart stay two rectangles, while near ones are joined: a ball moved from x 10 to
    // 12 covers 10 to 20 and then 12 to 22, which gives one rectangle 12 wide.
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
        // The same region serves both frames, so the second finish must leave nothing in it from
        // the first; otherwise the count checked below would be wrong.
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

// A picture upright at its own size is drawn as its copy: corners that drift within the
// copy's pixels leave the frame as it was.
TEST(FrameChanges, ComparesCopiesByTheirPixels) {
    // Drift moves the corners alone and x moves the copy and its bounds, so a case can change
    // either without the other.
    auto copied = [](float drift, int x) {
        engine::DrawnQuad q = quad(2, 10, 10, 10);
        for (auto& corner : q.corners)
            corner.x += drift;
        q.copied = true;
        // The 80 is 100 - 10 - 10, the quad's height above one edge of the output counted from the
        // opposite edge. Changes are expected at y 10 all the same, since they are taken from the
        // bounds.
        q.copy = {{0, 0, 10, 10}, {x, 80, 10, 10}, {255, 255, 255, 255}};
        q.bounds = {x, 10, 10, 10};
        return q;
    };
    const auto sky = quad(1, 0, 0, 100);
    // A drift of 0.3 leaves the copy at x 10 and nothing is reported. At 0.6 it lands on 11, and
    // the old 10 to 20 joined with the new 11 to 21 is 11 wide. The last case keeps the place but
    // is no longer a copy, which alone counts as a change.
    const std::vector<Case> cases = {
        {"drifted within its pixels", {sky, copied(0, 10)}, {sky, copied(0.3f, 10)}, {}},
        {"moved a pixel", {sky, copied(0, 10)}, {sky, copied(0.6f, 11)}, {{10, 10, 11, 10}}},
        {"drawn another way", {sky, copied(0, 10)}, {sky, quad(2, 10, 10, 10)}, {{10, 10, 10, 10}}},
    };
    for (const Case& c : cases) {
        engine::FrameChanges changes;
        engine::DirtyRegion region;
        for (const auto* frame : {&c.before, &c.after}) {
            changes.start(kOutput, true, frame->size());
            for (const auto& q : *frame)
                changes.add(q);
            changes.finish(region, true);
        }
        ASSERT_EQ(region.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < region.size(); ++i) {
            EXPECT_TRUE(contains(c.expected, region[i])) << c.name << ": unexpected " << region[i].x << ","
                                                         << region[i].y << " " << region[i].w << "x" << region[i].h;
        }
    }
}

TEST(FrameChanges, DrawsWholeWhatCannotBeCompared) {
    const auto ball = quad(2, 10, 10, 10);
    // The output size and the cleared flag go to start, the comparable flag to finish; forget
    // drops the remembered frame between the two.
    struct Whole {
        const char* name;
        engine::Size output;
        bool cleared;
        bool comparable;
        bool forget;
        std::vector<engine::DrawnQuad> after;
    };
    // Each row departs from the first frame, a cleared 200x100 output with just the ball, in one
    // respect. In the last row the two added quads cover all 20000 pixels, so redrawing by parts
    // would save nothing.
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
        // The same frame is sent again, now comparable: a frame that had to be drawn whole must
        // still have been remembered, so nothing differs.
        changes.start(c.output, c.cleared, c.after.size());
        for (const auto& q : c.after)
            changes.add(q);
        EXPECT_TRUE(changes.finish(region, true)) << c.name << ": the next frame compares again";
        EXPECT_TRUE(region.empty()) << c.name;
    }
}

TEST(DirtyRegion, JoinsNearRectanglesAndStaysFew) {
    engine::DirtyRegion region;
    // The first and third span 0 to 10 and 15 to 25, and the gap of 5 is filled to make one
    // rectangle 25 wide.
    region.add({0, 0, 10, 10});
    region.add({0, 0, 0, 10});    // empty
    region.add({15, 0, 10, 10});  // within the joining gap
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].w, 25);
    region.clear();
    // Neighbours alternate between two rows 500 apart, so joining them takes in many pixels that
    // were never added. The area may therefore grow past the 2000 pixels added, but must not fall
    // below them.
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

// Rectangles gathered on tiles come back covering every pixel added, within the box around
// them, overlapping nowhere, and no larger than the tiles they touch allow.
TEST(DirtyRegion, CoversWhatWasAddedByTheTilesItTouches) {
    struct TileCase {
        const char* name;
        std::vector<SDL_Rect> added;
        std::int64_t area;
        std::size_t rects;
    };
    // One 2x2 square in each 64 pixel cell, 30 across and 10 down. The last starts at 1856,576, so
    // the box around them all is 1858x578.
    std::vector<SDL_Rect> scattered;
    for (int i = 0; i < 300; ++i) {
        scattered.push_back({(i % 30) * 64, (i / 30) * 64, 2, 2});
    }
    // Areas are exact, so a region that is too generous fails as well. The L itself has 3600
    // pixels; the 4560 expected come from 100 x 32 for the wide arm and 20 x 68 for the rest of
    // the tall one.
    const std::vector<TileCase> cases = {
        {"one straddling four tiles", {{10, 10, 20, 20}}, 400, 1},
        {"at the corners of a window off the tile grid", {{0, 0, 3, 3}, {1915, 1075, 5, 5}}, 9 + 25, 2},
        // Joined, the two would be a 100 x 100 box; the tiles keep to an L of 4560 pixels.
        {"an overlapping L", {{0, 0, 100, 20}, {0, 0, 20, 100}}, 100 * 32 + 20 * 68, 2},
        {"too scattered: the box around them", scattered, (29 * 64 + 2) * (9 * 64 + 2), 1},
    };
    for (const TileCase& c : cases) {
        engine::DirtyRegion region;
        region.add({5, 5, 500, 500});
        region.clear();  // nothing of it stays
        SDL_Rect around = c.added.front();
        for (const SDL_Rect& r : c.added) {
            region.add(r);
            SDL_UnionRect(&around, &r, &around);
        }
        EXPECT_EQ(region.area(), c.area) << c.name;
        EXPECT_EQ(region.size(), c.rects) << c.name;
        for (std::size_t i = 0; i < region.size(); ++i) {
            SDL_Rect within{};
            // The part shared with the surrounding box has the rectangle's full size only when the
            // rectangle lies wholly inside it.
            EXPECT_TRUE(SDL_IntersectRect(&region[i], &around, &within) && within.w == region[i].w &&
                        within.h == region[i].h)
                << c.name << ": rectangle " << i << " leaves the box around what was added";
            for (std::size_t j = i + 1; j < region.size(); ++j) {
                EXPECT_FALSE(SDL_HasIntersection(&region[i], &region[j])) << c.name << ": " << i << " and " << j;
            }
        }
        // Pixels are tried one by one and only counted here, so a gap gives one failure with its
        // size instead of one for each pixel. Right and bottom edges are left out both by these
        // loops and by SDL_PointInRect.
        int uncovered = 0;
        for (const SDL_Rect& r : c.added) {
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    const SDL_Point p{x, y};
                    bool covered = false;
                    for (std::size_t i = 0; i < region.size() && !covered; ++i) {
                        covered = SDL_PointInRect(&p, &region[i]);
                    }
                    uncovered += !covered;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << c.name;
    }
}

}  // namespace
