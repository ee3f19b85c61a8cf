/*
 * Keeps a pointer to the current application object and turns the device's language code into a
 * LanguageType. The constructor registers the object and the destructor unregisters it. A language
 * lookup reduces the stored code to its leading letters, in lower case, and searches a small table
 * for them.
 */
#include "core/Application.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

Application* current = nullptr;

constexpr std::array<std::pair<const char*, LanguageType>, 7> kLanguages{{
    {"en", LanguageType::English},
    {"ko", LanguageType::Korean},
    {"ja", LanguageType::Japanese},
    {"zh", LanguageType::Chinese},
    {"fr", LanguageType::French},
    {"de", LanguageType::German},
    {"es", LanguageType::Spanish},
}};

// "ko", "ko_KR", "ko-KR.UTF-8" all name Korean.
std::string primaryLanguage(const std::string& code) {
    std::string primary;
    for (char ch : code) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            break;
        }
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return primary;
}

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // A later instance may have taken over the pointer, and destroying an earlier one must not
    // clear it.
    if (current == this) {
        current = nullptr;
    }
}

Application* Application::getInstance() { return current; }

LanguageType Application::getCurrentLanguage() const {
    const std::string primary = primaryLanguage(languageCode_);
    // The match is on the whole word: "eng" is not "en" and gives Other, as does an empty code.
    for (const auto& [code, language] : kLanguages) {
        if (primary == code) {
            return language;
        }
    }
    return LanguageType::Other;
}

}  // namespace engine
