/*
 * Checks when birds come and what a bird does between arriving and leaving. The first group of
 * tests watches the list in the bird manager for new arrivals, including a pause in the schedule.
 * The second follows the first bird frame by frame and records its step, state, direction, shadow
 * and landing position. Its tests then read the recorded vectors, which share one index per step
 * entered, apart from the states, which are noted once per frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/BirdMgr.h"
#include "Objects/Bird/CBird.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::framesIn;
using scenery_test::withBest;

// Birds are the eighth event, and events come every 15 points, so they need a best score of 120.
constexpr int kBirdsEvent = 8 * 15;

// New birds join at the end of the list, so the last entry is the latest arrival. Gives null while
// there are none.
const CBird* youngestBird() {
    const auto& birds = BirdMgr::getInstance()->getBirdList();
    return birds.empty() ? nullptr : birds.back();
}

class Birds : public GameTest {
protected:
    struct Arrival {
        int frame;
        int birdNumber;
    };

    // Steps the game and notes each bird that joins the list.
    std::vector<Arrival> arrivalsDuring(int frames) {
        std::vector<Arrival> arrivals;
        const CBird* youngest = youngestBird();
        // A new last entry means an arrival. A bird leaving from the front does not change the
        // last entry, and an emptied list gives null, which is not counted. Two birds joining in
        // the same frame would count as one.
        for (int frame = 0; frame < frames; ++frame) {
            runner().step(1);
            const CBird* now = youngestBird();
            if (now && now != youngest) {
                arrivals.push_back({frame, now->getBirdNumber()});
            }
            youngest = now;
        }
        return arrivals;
    }
};

TEST_F(Birds, StayAwayBeforeTheirEvent) {
    // A best score of 119 is one point short of the event.
    startPlay(withBest(kBirdsEvent - 1));
    runner().runSeconds(20.0f);
    EXPECT_FALSE(BirdMgr::getInstance()->getIsEventOn());
    EXPECT_TRUE(BirdMgr::getInstance()->getBirdList().empty());
}

TEST_F(Birds, ComeEveryFifteenSecondsInTheOrderOneTwoThree) {
    startPlay(withBest(kBirdsEvent));
    ASSERT_TRUE(BirdMgr::getInstance()->getIsEventOn());
    // With the first bird at once and 15 s between birds, 46 s hold the arrivals at about 0, 15,
    // 30 and 45 s. The fourth shows that the numbers start over at 1.
    const std::vector<Arrival> arrivals = arrivalsDuring(framesIn(46.0f));
    ASSERT_EQ(arrivals.size(), 4u);
    const int expectedNumbers[] = {1, 2, 3, 1};
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arrivals[i].birdNumber, expectedNumbers[i]);
        EXPECT_NEAR(arrivals[i].frame - arrivals[0].frame, framesIn(15.0f * i), 1);
    }
}

TEST_F(Birds, ResumeTheirScheduleWhereItStoodAfterBeingSwitchedOff) {
    startPlay(withBest(kBirdsEvent));
    // These 5 s use up a third of the wait for the second bird. The 20 s switched off must not
    // count, so 10 s are left when the event starts again.
    arrivalsDuring(framesIn(5.0f));
    BirdMgr::getInstance()->clearBirdsList();
    EXPECT_FALSE(BirdMgr::getInstance()->getIsEventOn());
    runner().runSeconds(20.0f);
    EXPECT_TRUE(BirdMgr::getInstance()->getBirdList().empty());

    BirdMgr::getInstance()->startEvent(true);
    const std::vector<Arrival> arrivals = arrivalsDuring(framesIn(11.0f));
    ASSERT_EQ(arrivals.size(), 1u);
    // Number 2 shows that the order is kept as well; a schedule begun afresh would bring bird 1 at
    // once.
    EXPECT_EQ(arrivals[0].birdNumber, 2);
    EXPECT_NEAR(arrivals[0].frame, framesIn(10.0f), 2);
}

// The steps a bird passes through, each noted once when it is entered.
class BirdRoutine : public Birds {
protected:
    void SetUp() override {
        Birds::SetUp();
        startPlay(withBest(kBirdsEvent));
        runner().step(1);  // the first bird comes in the first frame after the event
        bird = youngestBird();
        ASSERT_NE(bird, nullptr);
        ASSERT_EQ(bird->getBirdNumber(), 1);
    }

    // Steps the game until the first bird is gone, noting what it went through.
    void followTheBird(float seconds) {
        const auto& birds = BirdMgr::getInstance()->getBirdList();
        for (int frame = 0; frame < framesIn(seconds); ++frame) {
            // The address is compared before anything is read through it, because the bird may no
            // longer exist once it has left the list.
            if (birds.empty() || birds.front() != bird) {
                gone = true;
                return;
            }
            // A step is noted when it differs from the last one noted, so a step that lasts many
            // frames gives one entry and the same step in a later cycle gives another.
            if (steps.empty() || steps.back() != bird->getStep()) {
                steps.push_back(bird->getStep());
                stepFrames.push_back(frame);
                directions.push_back(bird->getDirection());
                flipped.push_back(bird->getBirdSprite() && bird->getBirdSprite()->isFlippedX());
                landX.push_back(bird->getLandPos().x);
            }
            states.push_back(bird->getBirdState());
            // The shadow must be there exactly while the bird flies in or off. A missing shadow in
            // flight and a shadow on the ground both count as wrong.
            const bool flying =
                bird->getBirdState() == CBird::kStateFlyIn || bird->getBirdState() == CBird::kStateFlyOff;
            if (flying != (bird->getShadowSprite() != nullptr)) {
                ++framesWithWrongShadow;
            }
            if (bird->getBirdSprite() && bird->getBirdSprite()->getFrameName().starts_with("bird_land_")) {
                ++framesShowingLanding;
            }
            runner().step(1);
        }
    }

    // Watched but not owned; after followTheBird has set gone it must not be used.
    const CBird* bird = nullptr;
    bool gone = false;
    std::vector<int> steps, stepFrames, directions, states;
    std::vector<bool> flipped;
    std::vector<float> landX;
    int framesWithWrongShadow = 0;
    int framesShowingLanding = 0;
};

TEST_F(BirdRoutine, RunsThreeCyclesWithoutShowingTheLandingAndFliesOff) {
    followTheBird(40.0f);
    ASSERT_TRUE(gone) << "the bird did not leave";

    // Step 0, then steps 2 to 13 three times, then 15: 1 + 3 * 12 + 1 = 38 entries. Steps 1 and 14
    // must not be seen at the end of any frame.
    std::vector<int> expected = {0};
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int step = 2; step <= 13; ++step) {
            expected.push_back(step);
        }
    }
    expected.push_back(15);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(std::count(states.begin(), states.end(), CBird::kStateLand), 0);
    EXPECT_EQ(framesShowingLanding, 0);
    EXPECT_EQ(framesWithWrongShadow, 0);
}

TEST_F(BirdRoutine, FacesLeftThenRightAndEndsEachCycleWhereItLanded) {
    followTheBird(40.0f);
    ASSERT_EQ(steps.size(), 38u);
    // The first and last entries, flying in and flying off, are left out.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // Step 6's transition turns it right, step 2's turns it back.
        const bool facesRight = steps[i] >= 7 || (steps[i] == 2 && i > 1);
        EXPECT_EQ(directions[i], facesRight ? CBird::kFacingRight : CBird::kFacingLeft);
        EXPECT_EQ(flipped[i], facesRight);
    }
    // Entering step 2 of each cycle: the four hops of the cycle before cancel out.
    EXPECT_NEAR(landX[13], landX[1], 0.01f);
    // A cycle has 12 steps, so step 2 is entered at indexes 1, 13 and 25.
    EXPECT_NEAR(landX[25], landX[1], 0.01f);
    // Each hop moves it jumpStep window pixels per frame for three frames of 0.1 s.
    EXPECT_NEAR(landX[3] - landX[4], 0.5555556f * 18, 0.6f);
}

TEST_F(BirdRoutine, StandsTwoSecondsAndEatsOrHopsForAThirdOfASecond) {
    followTheBird(40.0f);
    ASSERT_GE(steps.size(), 14u);
    // stepFrames[i] is the frame in which step steps[i] was entered; the animation that
    // step waits for began one step earlier.
    const auto seconds = [&](std::size_t i) { return (stepFrames[i + 1] - stepFrames[i]) / 60.0f; };
    EXPECT_NEAR(seconds(1), 2.0f, 0.05f) << "the first stand";
    EXPECT_NEAR(seconds(2), 0.3f, 0.05f) << "eat";
    EXPECT_NEAR(seconds(3), 0.3f, 0.05f) << "jump";
    // From one step 2 to the next. Four rounds of standing, eating and hopping take 4 * (2.0 + 0.3
    // + 0.3) = 10.4 s.
    const float cycle = (stepFrames[13] - stepFrames[1]) / 60.0f;
    EXPECT_NEAR(cycle, 10.4f, 0.2f);
}

}  // namespace
