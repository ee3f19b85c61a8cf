#pragma once
#include <string>
#include <vector>

#include "host/InputKind.h"

namespace host {

// The desktop host's own words, in the game's language: Korean for "ko", English for
// every other language. The achievements' titles and descriptions are the game's.
struct HostTexts {
    const char* leaderboardTitle;
    const char* achievementsTitle;
    const char* noScores;
    const char* noScoresHint;  // the friendly line under noScores
    const char* locked;
    const char* closeByMouseOrKeys;
    const char* closeByTouch;
    const char* unlocked;           // one unlock: "<unlocked>: <achievement title>"
    const char* newSketchesBefore;  // several: these words, their count, the next words,
    const char* newSketchesAfter;   // then the scenery named
    const char* sceneryNames[11];   // the scenery of events 1..11, short, for a note naming several
    // The leaderboard's buttons for the session being played, and their notes.
    const char* copyReplayLink;
    const char* saveReplay;
    const char* replayLinkCopied;
    const char* replaySaved;      // followed by the file's path in the data folder
    const char* replayNotShared;  // followed by the reason
    const char* noReplay;
    // The world board beside this device's, its lists and its states.
    const char* worldBoardTitle;
    const char* worldAllTime;
    const char* worldToday;
    const char* worldNoGames;
    const char* worldNotSetUp;
    const char* worldNotSetUpHint;
    const char* worldLoading;
    const char* worldUnreachable;
    const char* worldUnreachableHint;
    const char* worldOwnMark;  // after the name of an entry posted from this device
    const char* watch;
    const char* worldWatching;
    const char* worldNotWatched;  // followed by the reason
    const char* worldFetching;
    const char* worldOnThePage;
    const char* worldOnThePageHint;
};

bool isKoreanLanguage();
const HostTexts& desktopHostTexts();
// How a panel is closed, in the words of the device.
const char* closeHint(InputKind input);
// The note of unlocks that arrived together: the one achievement's title, or how many
// pieces of scenery are new and which.
std::string unlockNoteText(const std::vector<int>& eventNumbers);

}  // namespace host
