#include "host/HostTexts.h"

#include <iterator>

#include "Common/Achievements.h"
#include "core/Application.h"

namespace host {

namespace {

constexpr HostTexts kEnglish{"Best scores",
                             "Achievements",
                             "No scores yet",
                             "Sink a basket: the best score of each day is kept here",
                             "Locked",
                             "Esc or a click closes this page",
                             "Tap to close this page",
                             "Achievement unlocked",
                             "",
                             " new sketches: ",
                             {"court line", "court fence", "boxwood", "sky and clouds", "grass", "trees",
                              "court colour", "birds", "a cat", "the kid", "buildings"},
                             "Copy replay link",
                             "Save replay",
                             "Replay link copied",
                             "Replay saved: ",
                             "The replay was not kept: ",
                             "This game has no replay to share"};
constexpr HostTexts kKorean{"최고 점수",
                            "업적",
                            "아직 기록이 없습니다",
                            "골을 넣으면 그날의 최고 점수가 여기에 남습니다",
                            "잠김",
                            "Esc 키를 누르거나 클릭하면 닫힙니다",
                            "화면을 탭하면 닫힙니다",
                            "업적 달성",
                            "새 스케치 ",
                            "개: ",
                            {"코트라인", "코트울타리", "회양목", "하늘과 구름", "잔디", "나무들", "코트 색", "새들",
                             "고양이", "아이", "건물들"},
                            "리플레이 링크 복사",
                            "리플레이 저장",
                            "리플레이 링크를 복사했습니다",
                            "리플레이를 저장했습니다: ",
                            "리플레이를 남기지 못했습니다: ",
                            "이 게임에는 공유할 리플레이가 없습니다"};

constexpr int kSceneryCount = static_cast<int>(std::size(kEnglish.sceneryNames));

const char* sceneryName(const HostTexts& texts, int eventNumber) {
    return eventNumber >= 1 && eventNumber <= kSceneryCount ? texts.sceneryNames[eventNumber - 1] : "?";
}

}  // namespace

bool isKoreanLanguage() {
    const engine::Application* app = engine::Application::getInstance();
    return app && app->getCurrentLanguage() == engine::LanguageType::Korean;
}

const HostTexts& desktopHostTexts() { return isKoreanLanguage() ? kKorean : kEnglish; }

const char* closeHint(InputKind input) {
    const HostTexts& texts = desktopHostTexts();
    return input == InputKind::Touch ? texts.closeByTouch : texts.closeByMouseOrKeys;
}

std::string unlockNoteText(const std::vector<int>& eventNumbers) {
    const HostTexts& texts = desktopHostTexts();
    if (eventNumbers.size() == 1) {
        const AchievementTexts* achievement = findAchievementTexts(eventNumbers.front(), isKoreanLanguage());
        return std::string(texts.unlocked) + ": " + (achievement ? achievement->title : "?");
    }
    std::string text = texts.newSketchesBefore + std::to_string(eventNumbers.size()) + texts.newSketchesAfter;
    for (std::size_t i = 0; i < eventNumbers.size(); ++i) {
        text += (i ? ", " : "") + std::string(sceneryName(texts, eventNumbers[i]));
    }
    return text;
}

}  // namespace host
