#pragma once

namespace desktop {

// The desktop host's own words, in the game's language: Korean for "ko", English for
// every other language. The achievements' titles and descriptions are the game's.
struct DesktopHostTexts {
    const char* leaderboardTitle;
    const char* achievementsTitle;
    const char* noScores;
    const char* locked;
    const char* closeHint;
    const char* unlocked;  // the toast: "<unlocked>: <achievement title>"
};

bool isKoreanLanguage();
const DesktopHostTexts& desktopHostTexts();

}  // namespace desktop
