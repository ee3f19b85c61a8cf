#pragma once

// The achievement of each scenery event, in the two languages the game speaks.
struct AchievementTexts {
    const char* identifier;
    const char* title;
    const char* description;
};

// Event numbers 1..11; null for any other number. Korean texts when `korean`, English
// otherwise.
const AchievementTexts* findAchievementTexts(int eventNumber, bool korean);
