// A fault that recurs every frame is logged once per run: a missing frame or an unusable
// font is named the first time, and again after the director's reset starts a new run.
#include "EngineTest.h"

namespace {

using engine_test::EngineTest;
using LogOnceTest = EngineTest;

TEST_F(LogOnceTest, AKeyIsLoggedOnceUntilTheDirectorResets) {
    engine::logOnce("key a", "first %d", 1);
    engine::logOnce("key a", "again %d", 2);
    engine::logOnce("key b", "other %d", 3);
    EXPECT_EQ(logLinesWith("first 1"), 1u);
    EXPECT_EQ(logLinesWith("again 2"), 0u);
    EXPECT_EQ(logLinesWith("other 3"), 1u);
    director().reset();
    engine::logOnce("key a", "after reset %d", 4);
    EXPECT_EQ(logLinesWith("after reset 4"), 1u);
}

TEST_F(LogOnceTest, AMissingFrameIsNamedOncePerRun) {
    for (int i = 0; i < 3; ++i) {
        engine::Sprite::createWithSpriteFrameName("no_such_frame.png");
    }
    EXPECT_EQ(logLinesWith("no_such_frame.png"), 1u);
    director().reset();
    engine::Sprite::createWithSpriteFrameName("no_such_frame.png");
    EXPECT_EQ(logLinesWith("no_such_frame.png"), 2u);
}

}  // namespace
