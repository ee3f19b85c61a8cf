/*
 * Holds the host's wording in two fixed tables and picks one at each call from the application's
 * current language.
 */
#include "DesktopHostTexts.h"

#include "core/Application.h"

namespace desktop {

namespace {

constexpr DesktopHostTexts kEnglish{"Best scores", "Achievements", "No scores yet", "Locked",
                                    "Click or press Back to close", "Achievement unlocked"};
constexpr DesktopHostTexts kKorean{"최고 점수", "업적", "아직 기록이 없습니다", "잠김",
                                   "클릭하거나 뒤로 키를 누르면 닫힙니다", "업적 달성"};

}  // namespace

// False as well while there is no application, so the words are then English.
bool isKoreanLanguage() {
    const engine::Application* app = engine::Application::getInstance();
    return app && app->getCurrentLanguage() == engine::LanguageType::Korean;
}

const DesktopHostTexts& desktopHostTexts() { return isKoreanLanguage() ? kKorean : kEnglish; }

}  // namespace desktop
