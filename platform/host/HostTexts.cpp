/*
 * Holds the host's words in two constant tables, English and Korean, and builds the notes and
 * hints that depend on them. The other functions get their table from desktopHostTexts(), which
 * asks the application for its language on each call, so a change of language shows in the next
 * text fetched and not in one already built. Achievement titles come from the game's own lookup,
 * which is told the same language.
 */
#include "host/HostTexts.h"

#include <iterator>

#include "Common/Achievements.h"
#include "core/Application.h"

namespace host {

namespace {

// The initialisers are matched to the fields of HostTexts by position alone. Nearly all are plain
// strings, so two swapped lines still compile and show the wrong words, and one left off the end
// becomes a null pointer. A new field needs its text at the same place in both tables.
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
                             "This game has no replay to share",
                             "World board",
                             "All time",
                             "Today",
                             "No games yet",
                             "The world board is not set up",
                             "Start the game with --board URL to see every player's best games",
                             "Asking the world board...",
                             "The world board cannot be reached",
                             "Offline, or the board does not answer; it is asked again each time this opens",
                             " (you)",
                             "watch",
                             "The game plays in a window of its own",
                             "The last game asked for was not played: ",
                             "Fetching the game from the world board...",
                             "The world board has a sheet of its own on this page",
                             "Its button is at the top of the page once a game is over"};
// Same order as kEnglish, including the scenery names, whose place in the list is their event
// number less one.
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
                            "이 게임에는 공유할 리플레이가 없습니다",
                            "월드 보드",
                            "전체",
                            "오늘",
                            "아직 게임이 없습니다",
                            "월드 보드가 설정되지 않았습니다",
                            "--board URL 로 게임을 시작하면 모든 플레이어의 최고 게임을 볼 수 있습니다",
                            "월드 보드에 묻는 중...",
                            "월드 보드에 연결할 수 없습니다",
                            "오프라인이거나 보드가 답하지 않습니다; 열 때마다 다시 묻습니다",
                            " (나)",
                            "보기",
                            "게임이 새 창에서 재생됩니다",
                            "마지막으로 고른 게임을 재생하지 못했습니다: ",
                            "월드 보드에서 게임을 가져오는 중...",
                            "월드 보드는 이 페이지의 별도 시트에 있습니다",
                            "게임이 끝나면 페이지 위쪽에 버튼이 나타납니다"};

// Taken from the array itself, so the range check below follows its declared size in HostTexts.
constexpr int kSceneryCount = static_cast<int>(std::size(kEnglish.sceneryNames));

const char* sceneryName(const HostTexts& texts, int eventNumber) {
    // Event numbers start at 1 and the array at 0: event 9 reads index 8, "a cat". Numbers outside
    // 1 to 11, such as 0 or 12, give "?" and never touch the array.
    return eventNumber >= 1 && eventNumber <= kSceneryCount ? texts.sceneryNames[eventNumber - 1] : "?";
}

}  // namespace

bool isKoreanLanguage() {
    const engine::Application* app = engine::Application::getInstance();
    // Without an application object the answer is false, so the texts fall back to English.
    return app && app->getCurrentLanguage() == engine::LanguageType::Korean;
}

// The reference is to a constant with static lifetime, so callers may keep it or the pointers in
// it.
const HostTexts& desktopHostTexts() { return isKoreanLanguage() ? kKorean : kEnglish; }

const char* closeHint(InputKind input) {
    const HostTexts& texts = desktopHostTexts();
    return input == InputKind::Touch ? texts.closeByTouch : texts.closeByMouseOrKeys;
}

std::string unlockNoteText(const std::vector<int>& eventNumbers) {
    const HostTexts& texts = desktopHostTexts();
    if (eventNumbers.size() == 1) {
        // A single unlock is named by its achievement title, not by its scenery. The lookup can
        // return null, and the note then ends in "?".
        const AchievementTexts* achievement = findAchievementTexts(eventNumbers.front(), isKoreanLanguage());
        return std::string(texts.unlocked) + ": " + (achievement ? achievement->title : "?");
    }
    // The count stands between two pieces of text because the languages place it differently. In
    // Korean, events 1 and 9 give "새 스케치 2개: 코트라인, 고양이". An empty list also comes this way and
    // gives a count of 0 with no names.
    std::string text = texts.newSketchesBefore + std::to_string(eventNumbers.size()) + texts.newSketchesAfter;
    for (std::size_t i = 0; i < eventNumbers.size(); ++i) {
        // The toast looks for this same ", " when it breaks a long note into two lines, so a
        // different separator would leave such notes on one line.
        text += (i ? ", " : "") + std::string(sceneryName(texts, eventNumbers[i]));
    }
    return text;
}

}  // namespace host
