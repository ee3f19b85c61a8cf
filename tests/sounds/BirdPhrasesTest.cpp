#include "Music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

// The park's minute of birds: many kinds, near and far, and never the same phrase twice, so
// the ear finds nothing that repeats before the whole loop comes round.
namespace {

bool samePhrase(const music::BirdPhrase& a, const music::BirdPhrase& b) {
    if (a.species != b.species || a.notes.size() != b.notes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.notes.size(); ++i) {
        const double pitch = std::fabs(a.notes[i].fromHz - b.notes[i].fromHz) / a.notes[i].fromHz;
        const double timing = std::fabs(a.notes[i].start - b.notes[i].start);
        if (pitch > 0.02 || timing > 0.01) {
            return false;
        }
    }
    return true;
}

class BirdPhrasesTest : public testing::Test {
protected:
    const std::vector<music::BirdPhrase> phrases = music::birdPhrases();
};

TEST_F(BirdPhrasesTest, NoPhraseComesTwiceInTheLoop) {
    ASSERT_GE(phrases.size(), 40u);
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        for (std::size_t j = i + 1; j < phrases.size(); ++j) {
            EXPECT_FALSE(samePhrase(phrases[i], phrases[j]))
                << "species " << phrases[i].species << " at " << phrases[i].start << " s and " << phrases[j].start
                << " s";
        }
    }
}

TEST_F(BirdPhrasesTest, ManySpeciesSingAtManyDistances) {
    std::set<int> species;
    for (const auto& phrase : phrases) {
        species.insert(phrase.species);
        EXPECT_GE(phrase.start, 0.0f);
        EXPECT_LT(phrase.start, music::kLoopSeconds);
        EXPECT_FALSE(phrase.notes.empty());
    }
    EXPECT_GE(species.size(), 6u);
    const auto [nearest, farthest] = std::minmax_element(
        phrases.begin(), phrases.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    EXPECT_GE(farthest->distance, 4.0f * nearest->distance);
}

// No bird glides in a straight line: some notes rush to their target, others arrive late.
TEST_F(BirdPhrasesTest, GlidesBendBothWays) {
    int early = 0;
    int late = 0;
    for (const auto& phrase : phrases) {
        for (const auto& note : phrase.notes) {
            early += note.bend < 0.8f;
            late += note.bend > 1.25f;
        }
    }
    EXPECT_GE(early, 50);
    EXPECT_GE(late, 50);
}

// The park keeps singing: no stretch of ten seconds without a bird starting a phrase.
TEST_F(BirdPhrasesTest, NoLongSilenceAnywhereInTheLoop) {
    std::vector<float> starts;
    for (const auto& phrase : phrases) {
        starts.push_back(phrase.start);
    }
    std::sort(starts.begin(), starts.end());
    ASSERT_FALSE(starts.empty());
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_LT(starts[i] - starts[i - 1], 10.0f) << "after " << starts[i - 1] << " s";
    }
    EXPECT_LT(starts.front() + music::kLoopSeconds - starts.back(), 10.0f) << "across the seam";
}

}  // namespace
