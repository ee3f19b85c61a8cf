/*
 * Looks up the wording of a scenery event's achievement in a fixed two-language table. The event
 * number picks the row and a flag picks the language. Callers get a pointer into the table, which
 * lasts for the whole run and must not be freed.
 */
#include "Common/Achievements.h"

namespace {

// Both entries of a row carry the same identifier; the title and description are what is
// translated.
struct AchievementRow {
    AchievementTexts english;
    AchievementTexts korean;
};

// Index = event number - 1.
constexpr AchievementRow kAchievements[] = {
    {{"IDCourtLine", "Sketch court line", "Try to sketch your court line"},
     {"IDCourtLine", "코트라인을 그려보세요", "당신의 코트라인을 그려보세요"}},
    {{"IDCourtFence", "Sketch court fence", "Try to sketch your court fence"},
     {"IDCourtFence", "코트울타리를 그려보세요", "당신의 코트울타리를 그려보세요"}},
    {{"IDBoxwood", "Sketch Boxwood", "Try to sketch boxwoods around court"},
     {"IDBoxwood", "회양목을 그려보세요", "코트 주변 회양목을 그려보세요"}},
    {{"IDSky", "Sketch sky and clouds", "Try to sketch sky and clouds"},
     {"IDSky", "하늘과 구름을 그려보세요", "하늘과 구름들을 그려보세요"}},
    {{"IDGrass", "Sketch grass", "Try to sketch grasses around court"},
     {"IDGrass", "잔디를 그려보세요", "코트 주위 잔디를 그려보세요"}},
    {{"IDTree", "Sketch trees", "Try to sketch trees behind the fence"},
     {"IDTree", "나무들을 그려보세요", "코트 울타리 뒤에 있는 나무들을 그려보세요"}},
    {{"IDCourtColor", "Sketch color of the court", "Try to sketch color of your court"},
     {"IDCourtColor", "코트의 색을 스케치해보세요", "당신의 코트 색을 그려보세요"}},
    {{"IDBirdAppeared", "Birds appeared", "Try to sketch birds"},
     {"IDBirdAppeared", "새들이 나타났다", "새들을 그려보세요"}},
    {{"IDCatAppeared", "A Cat appeared", "Try to sketch a cat"},
     {"IDCatAppeared", "고양이가 나타났다", "고양이를 그려보세요"}},
    {{"IDChildCheerer", "The kid came back", "Try to sketch a kid spectator"},
     {"IDChildCheerer", "아이가 돌아왔다", "구경하는 아이를 그려보세요"}},
    {{"IDBuildings", "Sketch buildings", "Try to sketch buildings"},
     {"IDBuildings", "건물들을 그려보세요", "멀리 있는 건물들을 그려보세요"}},
};

// Derived from the table, so the range check follows when a row is added at the end; a row put in
// the middle would renumber the events after it.
constexpr int kAchievementCount = sizeof kAchievements / sizeof kAchievements[0];

}  // namespace

const AchievementTexts* findAchievementTexts(int eventNumber, bool korean) {
    // Event 8 reads row 7, the birds; 0 and 12 fall outside and give null.
    if (eventNumber < 1 || eventNumber > kAchievementCount) {
        return nullptr;
    }
    const AchievementRow& row = kAchievements[eventNumber - 1];
    return korean ? &row.korean : &row.english;
}
