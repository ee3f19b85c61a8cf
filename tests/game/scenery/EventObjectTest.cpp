/*
 * Checks the pictures of the events: their files, places and drawing order, the fade of the first
 * one and the cut of the sky. The tests start a game with a best score high enough for the event
 * they need, look the event up by its number in EventMgr's list and read its sprite. The sky cases
 * repeat this for several window shapes, and a last test calls the cutting function directly
 * without a game.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "Objects/EventObject/EventObject.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::withBest;

constexpr int kCourtLineSpawn = 15;

// Looks an event up by its own number rather than by its place in the list, and gives null when
// the best score has not brought it yet.
const EventObject* eventNumbered(int number) {
    for (const EventObject* event : EventMgr::getInstance()->getEventList()) {
        if (event->getEventNumber() == number) {
            return event;
        }
    }
    return nullptr;
}

// A missing event or picture is reported as a failure here and gives -1, which matches none of the
// expected opacities, so the calling test goes on without touching a null pointer.
int opacityOf(int eventNumber) {
    const EventObject* event = eventNumbered(eventNumber);
    if (!event || !event->getEventSprite()) {
        ADD_FAILURE() << "event " << eventNumber << " has no picture";
        return -1;
    }
    return event->getEventSprite()->getOpacity();
}

struct FadeCase {
    int pointsAboveSpawn;
    int opacity;
};

class CourtLineFadeIn : public GameTest, public ::testing::WithParamInterface<FadeCase> {};

// The rows fit a rise in 50 steps, one for every two points: 255 * (points / 2 + 1) / 50, with
// both divisions rounded down. 17 points give step 9 and 45, 18 give step 10 and 51, and 98 reach
// step 50 and 255. Beyond that the picture stays fully opaque.
TEST_P(CourtLineFadeIn, StartsAtTheOpacityOfTheStoredBest) {
    startPlay(withBest(kCourtLineSpawn + GetParam().pointsAboveSpawn));
    EXPECT_EQ(opacityOf(1), GetParam().opacity);
}

INSTANTIATE_TEST_SUITE_P(PointsAboveSpawn, CourtLineFadeIn,
                         ::testing::Values(FadeCase{0, 5}, FadeCase{1, 5}, FadeCase{2, 10}, FadeCase{17, 45},
                                           FadeCase{18, 51}, FadeCase{19, 51}, FadeCase{96, 249}, FadeCase{97, 249},
                                           FadeCase{98, 255}, FadeCase{135, 255}),
                         [](const auto& info) { return "SpawnPlus" + std::to_string(info.param.pointsAboveSpawn); });

using EventPictures = GameTest;

TEST_F(EventPictures, FadeInAsTheBestScoreRises) {
    startPlay(withBest(kCourtLineSpawn));
    DataMgr::getInstance()->setBestScoreAndSave(kCourtLineSpawn + 2);
    // Storing a score does not touch the opacity of an existing picture. It changes with
    // checkEventsOpacity, which takes the two extra points from 5 to 10.
    EXPECT_EQ(opacityOf(1), 5) << "the opacity follows only when the score board asks";
    EventMgr::getInstance()->checkEventsOpacity();
    EXPECT_EQ(opacityOf(1), 10);
}

TEST_F(EventPictures, AreLoadedFromTheirFilesAtTheirPlaces) {
    // 165 is the threshold of the eleventh event, so all the events in the table exist. The sky,
    // number 4, is left out because it is cut from a sprite frame and has its own tests below.
    startPlay(withBest(165));
    struct Placement {
        int event;
        float x, y;
        int z;
    };
    const Placement placements[] = {{1, 960, 150, 3}, {2, 960, 598, 3}, {3, 960, 545, 3},  {5, 960, 522, 3},
                                    {6, 978, 738, 2}, {7, 960, 150, 3}, {11, 1085, 665, 1}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.event);
        const EventObject* event = eventNumbered(p.event);
        ASSERT_NE(event, nullptr);
        const engine::Sprite* sprite = event->getEventSprite();
        ASSERT_NE(sprite, nullptr);
        char file[64];
        std::snprintf(file, sizeof file, "res/objects/event/ev%02d/ev%02d@1920.png", p.event, p.event);
        EXPECT_EQ(sprite->getFileName(), file);
        EXPECT_EQ(sprite->getPosition(), (engine::Vec2{p.x, p.y}));
        EXPECT_EQ(sprite->getLocalZOrder(), p.z);
        EXPECT_EQ(sprite->getParent(), MainGameScene::getInstance());
        EXPECT_GT(sprite->getContentSize().width, 0.0f) << "the picture did not load";
    }
    // These three events exist in the list but have no sprite of their own, so code that walks the
    // list has to expect a null picture.
    for (int creature : {8, 9, 10}) {
        ASSERT_NE(eventNumbered(creature), nullptr);
        EXPECT_EQ(eventNumbered(creature)->getEventSprite(), nullptr) << "event " << creature;
    }
}

TEST_F(EventPictures, TheCourtColourLiesOverTheCourtLine) {
    startPlay(withBest(105));
    const auto& children = MainGameScene::getInstance()->getChildren();
    // Gives the index of a node among the layer's children. Both pictures have z-order 3, so their
    // order in this list has to decide which one lies on top.
    const auto position = [&](const engine::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_LT(position(eventNumbered(1)->getEventSprite()), position(eventNumbered(7)->getEventSprite()));
}

// Sky: the lowest rows of its picture, so that it ends at design height 601.
struct SkyCase {
    engine::Size window;
    float rowsKept;        // 0: the whole picture
    // A width of 0, the default, means that the layout size is the window itself.
    engine::Size frame{};  // where it differs from the window: the game lays out on this
};

class SkyPicture : public GameTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(SkyPicture, KeepsTheRowsThatEndAtDesignHeight601) {
    // All the expected values below are based on the layout size, and the assertion after the
    // start makes sure the game uses the same one.
    const engine::Size window = GetParam().frame.width > 0 ? GetParam().frame : GetParam().window;
    startPlay(withBest(60, GetParam().window));
    ASSERT_EQ(engine::Director::instance().getWinSize(), window);
    const EventObject* sky = eventNumbered(4);
    ASSERT_NE(sky, nullptr);
    const engine::Sprite* sprite = sky->getEventSprite();
    ASSERT_NE(sprite, nullptr);
    const engine::SpriteFrame* frame = DataMgr::getInstance()->getFrameCache()->getSpriteFrameByName("ev04@1920.png");
    ASSERT_NE(frame, nullptr);
    // The sky picture is part of a larger texture, so its rows are counted from the origin of its
    // frame and not from 0.
    const engine::Rect picture = frame->getRect();
    const float rows = GetParam().rowsKept > 0 ? GetParam().rowsKept : picture.size.height;

    const engine::Rect rect = sprite->getTextureRect();
    EXPECT_NEAR(rect.size.height, rows, 0.01f);
    EXPECT_FLOAT_EQ(rect.size.width, picture.size.width);
    // The cut moves the origin down by the rows dropped at the top. With 679 rows in the picture
    // and 479 kept, it moves by 200.
    EXPECT_NEAR(rect.origin.y, picture.origin.y + picture.size.height - rows, 0.01f);

    const float scale = window.width / 1920.0f;
    // The sprite hangs from the top left corner of the layout. At design height 1080 its 479 rows
    // reach down to 1080 - 479 = 601, and a taller window needs more rows to end there.
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(sprite->getPosition(), (engine::Vec2{0.0f, window.height}));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 8.0f * scale);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), scale);
    EXPECT_EQ(sprite->getLocalZOrder(), 0);
}

// The rows kept are the design height less 601. 1280 x 720 has a scale of 2/3 and so a design
// height of 1080, which gives 479 again. The 995 x 560 frame has a design height of about 1080.6,
// hence 479.6.
INSTANTIATE_TEST_SUITE_P(Windows, SkyPicture,
                         ::testing::Values(SkyCase{{1920, 1080}, 479}, SkyCase{{1920, 1200}, 599},
                                           SkyCase{{1280, 720}, 479}, SkyCase{{1920, 1280}, 679},
                                           // beyond the rows the picture holds: the whole picture
                                           SkyCase{{1920, 1440}, 0},
                                           // a flatter window than 16:9 lays out on a 16:9 frame: as at 1080
                                           SkyCase{{1920, 560}, 479.6f, {995, 560}}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.window.width)) + "x" +
                                    std::to_string(int(info.param.window.height));
                         });

// 1281 would need 680 rows, one more than the picture has. 601 leaves none and 300 gives -301, so
// these three heights get the uncut rectangle instead of an empty or reversed one.
TEST(SkyTextureRect, FallsBackToTheWholePictureWhenTheRowsDoNotFit) {
    const engine::Vec2 origin{4, 6};
    const engine::Size picture{240, 679};
    const engine::Rect whole{origin, picture};
    EXPECT_EQ(EventObject::skyTextureRect(origin, picture, 1080), (engine::Rect{{4, 6 + 200}, {240, 479}}));
    EXPECT_EQ(EventObject::skyTextureRect(origin, picture, 1281), whole);
    EXPECT_EQ(EventObject::skyTextureRect(origin, picture, 601), whole) << "no rows left";
    EXPECT_EQ(EventObject::skyTextureRect(origin, picture, 300), whole) << "negative rows";
}

}  // namespace
