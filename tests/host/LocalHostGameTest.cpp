/*
 * Launches the game headless with its local host and plays it by taps, keys and timed frames, then
 * checks what the host leaves behind: scene nodes, trace lines, XML records in the data folder,
 * the clipboard and replay files. Nearly every test walks the same path, launch, logo, start
 * button, play, then often the pause menu and a panel, and each stage must be reached before the
 * next tap can land. Stored values and host settings are prepared before the launch, because they
 * are meant to be there when the game starts. Tables of cases drive the tests that differ only in
 * language, score, button or input kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HostGameTest.h"
#include "Managers/DataMgr.h"
#include "core/Clipboard.h"
#include "headless/ScriptRun.h"
#include "host/HostToast.h"
#include "runtime/ShareCode.h"

namespace {

using game_test::readFile;
using host_test::contains;
using host_test::LocalHostGameTest;
using host_test::textsOf;
using host_test::visibleNotes;
using menus_test::intEntry;

constexpr const char* kToday = host_test::kToday;

// One row covers one language and one answer of the host. A null toast marks the refused case,
// where the test expects neither a note nor any stored record.
struct ReportCase {
    const char* name;
    const char* language;
    bool refuse;
    const char* toast;  // null: none
};

class AchievementReportTest : public LocalHostGameTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AchievementReportTest, AnswersTheGameAndShowsTheUnlock) {
    const ReportCase& report = GetParam();
    playUntilTheFirstAchievement(report.language, report.refuse);

    const bool accepted = !report.refuse;
    // Exactly one trace line may hold all three fragments, so a report sent twice fails as surely
    // as one never sent. A refusal is still one call, with a false result.
    EXPECT_EQ(countTraceWith(
                  {"\"call\":\"reportAchievement\"", "\"event\":1", accepted ? "\"result\":true" : "\"result\":false"}),
              1u);
    // The game's own record follows the host's answer: a refused report leaves event 1 unmarked in
    // DataMgr.
    EXPECT_EQ(DataMgr::getInstance()->getAchievementsByEventNumberFromDataManager(1), accepted);
    engine::Node* toast = findNode("AchievementToast");
    if (report.toast) {
        EXPECT_EQ(textsOf(toast), std::vector<std::string>{report.toast});
        // This has to stop the test on null, because the next line dereferences the date.
        ASSERT_NE(host_->unlocks().dateOf(1), nullptr);
        EXPECT_EQ(*host_->unlocks().dateOf(1), kToday);
        // The date is spelled out here instead of taken from kToday, so a change of kToday has to
        // be made in this string too.
        EXPECT_NE(readFile(dataDir() / "achievements.xml").find(R"(event="1" date="2025-03-04")"), std::string::npos);
    } else {
        EXPECT_EQ(toast, nullptr);
        EXPECT_EQ(host_->unlocks().dateOf(1), nullptr);
        // A refusal must not even create the file; an empty record file would fail here.
        EXPECT_FALSE(std::filesystem::exists(dataDir() / "achievements.xml"));
    }
}

// GoogleTest finds this overload by the namespace of its argument and prints the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.name; }

// The third row has a language without texts of its own here and expects the English ones. The
// names become parts of test names, so they must be unique and made of plain letters and digits.
const ReportCase kReports[] = {
    {"English", "en", false, "Achievement unlocked: Sketch court line"},
    {"Korean", "ko", false, "업적 달성: 코트라인을 그려보세요"},
    {"OtherLanguageIsEnglish", "fr", false, "Achievement unlocked: Sketch court line"},
    {"Refused", "en", true, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Host, AchievementReportTest, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST_F(LocalHostGameTest, TheUnlockNoteGoesAfterItsTime) {
    playUntilTheFirstAchievement();
    ASSERT_NE(findNode("AchievementToast"), nullptr);
    // The extra tenth of a second carries the run past the end of the note's time, so the check
    // does not depend on which frame removes it.
    runner().runSeconds(host::kToastSeconds + 0.1f);
    EXPECT_EQ(findNode("AchievementToast"), nullptr);
}

// The best score decides how many achievements fall due together: 30 gives two, 45 gives three.
// The note is the full text expected, names in order.
struct NoteCase {
    const char* name;
    int bestScore;
    const char* language;
    const char* note;
};

class UnlockNoteTest : public LocalHostGameTest, public ::testing::WithParamInterface<NoteCase> {};

// A stored best score reaches several pieces of scenery in one frame: one note, shown once.
TEST_P(UnlockNoteTest, UnlocksAtOnceMakeOneNoteNamingThemAll) {
    const NoteCase& note = GetParam();
    // Only the best score is stored, with no achievement flags beside it, so everything that score
    // has earned is still unreported when play starts.
    game_test::GameOptions options = menus_test::withStore(intEntry("bestscore", note.bestScore));
    options.language = note.language;
    launchWithHost(options);
    runLogo();
    tapStartAndWaitForPlay();
    EXPECT_EQ(visibleNotes(), std::vector<std::string>{note.note});
    runner().runSeconds(host::kToastSeconds);
    EXPECT_TRUE(visibleNotes().empty());
    // A second full period is waited out because a note held back in a queue would appear only
    // after the first one had gone.
    runner().runSeconds(host::kToastSeconds);
    EXPECT_TRUE(visibleNotes().empty()) << "no note follows the first";
}

void PrintTo(const NoteCase& note, std::ostream* out) { *out << note.name; }

const NoteCase kNotes[] = {
    {"Two", 30, "en", "2 new sketches: court line, court fence"},
    {"Three", 45, "en", "3 new sketches: court line, court fence, boxwood"},
    {"Korean", 30, "ko", "새 스케치 2개: 코트라인, 코트울타리"},
};

INSTANTIATE_TEST_SUITE_P(Host, UnlockNoteTest, ::testing::ValuesIn(kNotes),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return info.param.name; });

// Eleven names on one line would be written too small: the note takes two lines.
TEST_F(LocalHostGameTest, AllElevenAtOnceGoOnTwoLinesOfOneNote) {
    // 999 is high enough to earn all eleven at once.
    launchWithHost(menus_test::withStore(intEntry("bestscore", 999)));
    runLogo();
    tapStartAndWaitForPlay();
    const std::vector<std::string> notes = visibleNotes();
    ASSERT_EQ(notes.size(), 1u);
    // The line break is part of the one label's text, after the fourth name and its comma, so
    // moving the break changes the expected string.
    EXPECT_EQ(notes.front(),
              "11 new sketches: court line, court fence, boxwood, sky and clouds,\n"
              "grass, trees, court colour, birds, a cat, the kid, buildings");
}

// Each panel appears twice, once per way of closing it, since a click and the back key could each
// leak to the game separately.
struct PanelCase {
    const char* name;
    const char* button;  // on the pause menu
    const char* panel;
    bool closeWithBackKey;
};

class PanelTest : public LocalHostGameTest, public ::testing::WithParamInterface<PanelCase> {};

// The close lands on the pause menu's play button, or is the back key that would open the
// exit menu: neither may reach the game under the panel.
TEST_P(PanelTest, OpensOverThePauseMenuAndClosesWithoutTheGameSeeingInput) {
    const PanelCase& panel = GetParam();
    launchWithHost({});
    runLogo();
    tapStartAndWaitForPlay();
    openPauseMenu();
    tapOn(panel.button);
    ASSERT_NE(sceneChild(panel.panel), nullptr) << panel.panel << " did not open";
    // The count is taken once the panel is open, so the sound of the button that opened it is not
    // blamed on the close.
    const std::size_t soundsBefore = buttonSounds();

    if (panel.closeWithBackKey) {
        runner().backKey();
        // One frame passes so that the game under the panel has its chance to react to the key;
        // without it the checks below could pass too early.
        runner().step(1);
    } else {
        tapOn("btn_play_01@1920.png");
    }

    EXPECT_EQ(openPanel(), nullptr) << panel.panel << " did not close";
    EXPECT_NE(findNode("LayerPauseMenu"), nullptr) << "the pause menu under the panel saw the close";
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_TRUE(paused());
    EXPECT_EQ(buttonSounds(), soundsBefore);

    // Opening it a second time shows that the pause menu's buttons take input again after the
    // close.
    tapOn(panel.button);
    EXPECT_NE(sceneChild(panel.panel), nullptr) << "the panel opens again";
}

void PrintTo(const PanelCase& panel, std::ostream* out) { *out << panel.name; }

const PanelCase kPanelCases[] = {
    {"LeaderboardByClick", "btn_rank_01@1920.png", "LeaderboardPanel", false},
    {"LeaderboardByBackKey", "btn_rank_01@1920.png", "LeaderboardPanel", true},
    {"AchievementsByClick", "btn_achievement_01@1920.png", "AchievementPanel", false},
    {"AchievementsByBackKey", "btn_achievement_01@1920.png", "AchievementPanel", true},
};

INSTANTIATE_TEST_SUITE_P(Host, PanelTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

// The texts of one language as they must appear on the panel. The locked text is counted, not just
// looked for.
struct AchievementPanelCase {
    const char* language;
    const char* title;
    const char* firstAchievement;
    const char* firstDescription;
    const char* locked;
};

class AchievementPanelTest : public LocalHostGameTest, public ::testing::WithParamInterface<AchievementPanelCase> {};

TEST_P(AchievementPanelTest, ListsTheGamesAchievementsWithUnlockDateOrLocked) {
    const AchievementPanelCase& expected = GetParam();
    playUntilTheFirstAchievement(expected.language);
    openPauseMenu();
    tapOn("btn_achievement_01@1920.png");

    const std::vector<std::string> texts = textsOf(sceneChild("AchievementPanel"));
    EXPECT_TRUE(contains(texts, expected.title));
    EXPECT_TRUE(contains(texts, expected.firstAchievement));
    EXPECT_TRUE(contains(texts, expected.firstDescription));
    EXPECT_TRUE(contains(texts, kToday));
    // Of the eleven achievements one has been unlocked and shows its date, which leaves 11 - 1 =
    // 10 locked rows.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), expected.locked), 10);
}

void PrintTo(const AchievementPanelCase& panel, std::ostream* out) { *out << panel.language; }

// There is no name field here: the language code also serves as the test name, so a second row for
// the same language would clash.
const AchievementPanelCase kAchievementPanels[] = {
    {"en", "Achievements", "Sketch court line", "Try to sketch your court line", "Locked"},
    {"ko", "업적", "코트라인을 그려보세요", "당신의 코트라인을 그려보세요", "잠김"},
};

INSTANTIATE_TEST_SUITE_P(Host, AchievementPanelTest, ::testing::ValuesIn(kAchievementPanels),
                         [](const ::testing::TestParamInfo<AchievementPanelCase>& info) {
                             return std::string(info.param.language);
                         });

// The pause menu reports the best score as it opens, so today's 15 joins the stored days.
TEST_F(LocalHostGameTest, LeaderboardPanelListsTheStoredDaysAndToday) {
    // The folder must exist first, as an ofstream creates files but not directories. The stream is
    // a temporary, so the file is written and closed at the end of its statement, before the game
    // launches.
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "leaderboard.xml")
        << R"(<leaderboard><entry score="120" date="2025-03-01"/><entry score="40" date="2025-03-02"/></leaderboard>)";
    playUntilTheFirstAchievement();
    openPauseMenu();
    tapOn("btn_rank_01@1920.png");

    // The whole list is compared, so order and count matter. After the headings each record gives
    // rank, score and date, highest score first: 120, 40, then today's 15 in third place.
    const std::vector<std::string> expected{"Best scores",
                                            "Esc or a click closes this page",
                                            "World board",
                                            "The world board is not set up",
                                            "Start the game with --board URL to see every player's best games",
                                            "1.",
                                            "120",
                                            "2025-03-01",
                                            "2.",
                                            "40",
                                            "2025-03-02",
                                            "3.",
                                            "15",
                                            kToday};
    EXPECT_EQ(textsOf(sceneChild("LeaderboardPanel")), expected);
}

// Nothing is stored and no point is scored before the pause menu opens, so its report of a best
// score must not add a row for zero.
TEST_F(LocalHostGameTest, EmptyLeaderboardSaysSo) {
    launchWithHost({});
    runLogo();
    tapStartAndWaitForPlay();
    openPauseMenu();
    tapOn("btn_rank_01@1920.png");
    EXPECT_TRUE(contains(textsOf(sceneChild("LeaderboardPanel")), "No scores yet"));
}

// The store says what was reached; files lost since (deleted, or damaged and set aside)
// are rebuilt from it, so achievements the store holds as reported are not lost for good.
TEST_F(LocalHostGameTest, LostRecordFilesAreRebuiltFromTheStore) {
    std::filesystem::create_directories(dataDir());
    // The XML breaks off inside a tag, which stands for the damaged file; leaderboard.xml is not
    // written at all and stands for the deleted one.
    std::ofstream(dataDir() / "achievements.xml") << "<achievements><entry event=";
    launchWithHost(menus_test::withStore(intEntry("bestscore", 40) + menus_test::boolEntry("b_ach_courtLine", true) +
                                         menus_test::boolEntry("b_ach_fence", true)));
    runLogo();
    tapStartAndWaitForPlay();
    openPauseMenu();
    // The store keeps a score and flags but no dates, so rebuilt records carry the day of the
    // rebuild.
    EXPECT_EQ(host_->leaderboard().entries(), (std::vector<host::DatedRecord>{{40, kToday}}));
    for (int event : {1, 2}) {
        ASSERT_NE(host_->unlocks().dateOf(event), nullptr) << "event " << event;
        EXPECT_EQ(*host_->unlocks().dateOf(event), kToday);
    }
    // Only the two flagged achievements come back; event 3 has no flag in the store and stays
    // locked.
    EXPECT_EQ(host_->unlocks().dateOf(3), nullptr);
    // A second HostUnlocks reads the same folder afresh, which tells a saved file apart from
    // records that live only in the running host's memory.
    host::HostUnlocks reread(dataDir().string());
    EXPECT_NE(reread.dateOf(2), nullptr) << "the rebuilt file is saved";
}

// The hint depends on two things, input kind and language, and the table holds all four pairings.
struct HintCase {
    const char* name;
    host::InputKind input;
    const char* language;
    const char* hint;
};

class CloseHintTest : public LocalHostGameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CloseHintTest, NamesWhatThePlayerDoesOnThisDevice) {
    const HintCase& hint = GetParam();
    game_test::GameOptions options;
    options.language = hint.language;
    launchWithHost(options, false, hint.input);
    runLogo();
    tapStartAndWaitForPlay();
    openPauseMenu();
    for (const char* button : {"btn_rank_01@1920.png", "btn_achievement_01@1920.png"}) {
        tapOn(button);
        EXPECT_TRUE(contains(textsOf(openPanel()), hint.hint)) << button;
        // The open panel has to go before the next button of the pause menu can be tapped. The
        // back key does this for touch cases as well, since only the hint's text is under test.
        runner().backKey();
        runner().step(1);
    }
}

void PrintTo(const HintCase& hint, std::ostream* out) { *out << hint.name; }

const HintCase kHints[] = {
    {"Desktop", host::InputKind::MouseAndKeys, "en", "Esc or a click closes this page"},
    {"TouchScreen", host::InputKind::Touch, "en", "Tap to close this page"},
    {"KoreanDesktop", host::InputKind::MouseAndKeys, "ko", "Esc 키를 누르거나 클릭하면 닫힙니다"},
    {"KoreanTouchScreen", host::InputKind::Touch, "ko", "화면을 탭하면 닫힙니다"},
};

INSTANTIATE_TEST_SUITE_P(Host, CloseHintTest, ::testing::ValuesIn(kHints),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; });

// The headless run's script player stops at the quit request; a later command never runs.
TEST_F(LocalHostGameTest, LeavingThroughTheExitMenuEndsTheRun) {
    launchWithHost({});
    runLogo();
    tapStartAndWaitForPlay();
    openExitMenu();
    tapOn("exit_btn_ex_01@1920.png");
    EXPECT_EQ(quitRequests_, 1);
    EXPECT_EQ(countTraceWith({"\"ev\":\"host\"", "\"call\":\"finishGame\""}), 1u);
    ASSERT_TRUE(runner().isQuitRequested());

    // The later command is due 60 frames on. A player that ignored the quit request would have to
    // advance the frame counter to reach it, so an unchanged counter proves it stopped at once.
    const unsigned long frame = runner().frame();
    engine::Script later;
    engine::ScriptCommand back;
    back.frame = frame + 60;
    back.action = engine::ScriptAction::Back;
    later.commands.push_back(back);
    EXPECT_EQ(engine::playScript(runner(), later, std::nullopt), 0);
    EXPECT_EQ(runner().frame(), frame);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr);
}

}  // namespace

namespace {

// Header lines, then one press and its release. The tests compare this text as a whole, so a
// decoded or saved replay must match it down to the last newline.
const std::string kSessionReplay =
    "# sketch-hoops replay 1\n# version 0.1.0\n# size 1280x720\n# seed 7\n# lang en\n206 down 640 186.5\n207 up 640 "
    "186.5\n";

// The session being played, offered by the leaderboard panel: its link on the clipboard,
// or its file in the data folder, each named by a note; the panel stays open.
class ReplaySharingTest : public LocalHostGameTest {
protected:
    // The hook is set before launchWithHost so that the host starts with these settings. The
    // replay is captured by value, as the callback can run long after this parameter is gone,
    // while the stamp is read from the fixture at each call. It returns void because the ASSERT
    // macros require that.
    void openLeaderboard(std::string replay) {
        adjustHost_ = [this, replay](host::LocalHostSettings& settings) {
            settings.sessionReplay = [replay] { return replay; };
            // The page already has a fragment, which the link must replace and not extend:
            // index.html#old becomes index.html#replay= and the code.
            settings.sharePage = "https://hoops.example/play/index.html#old";
            settings.timeStamp = [this] { return stamp_; };
        };
        launchWithHost({});
        runLogo();
        tapStartAndWaitForPlay();
        openPauseMenu();
        tapOn("btn_rank_01@1920.png");
        ASSERT_NE(sceneChild("LeaderboardPanel"), nullptr);
    }
    void press(const std::string& button) {
        const engine::Node* sheet = findNode(button);
        ASSERT_NE(sheet, nullptr) << button << " is not on the panel";
        const engine::Size size = sheet->getContentSize();
        // The middle is worked out in the node's own coordinates and then taken through its world
        // transform, so the tap lands right however the panel is placed or scaled.
        tapAt(sheet->getNodeToWorldTransform().apply({size.width / 2, size.height / 2}));
        ASSERT_NE(sceneChild("LeaderboardPanel"), nullptr) << "a button closed the panel";
    }

    std::string stamp_ = "2025-03-04-10-20-30";
    std::string error_;
};

TEST_F(ReplaySharingTest, TheCopiedLinkCarriesTheSessionToTheSharePage) {
    openLeaderboard(kSessionReplay);
    EXPECT_TRUE(contains(textsOf(sceneChild("LeaderboardPanel")), "Copy replay link"));
    press("CopyReplayLink");
    const std::string link = engine::Clipboard::instance().text();
    const std::string page = "https://hoops.example/play/index.html#replay=";
    ASSERT_TRUE(link.starts_with(page)) << link;
    // Whatever follows the page prefix is the share code; decoding it back shows that the link
    // carries the session itself, not a reference to it.
    std::string decoded, error;
    ASSERT_TRUE(engine::decodeShareCode(link.substr(page.size()), decoded, error)) << error;
    EXPECT_EQ(decoded, kSessionReplay);
    EXPECT_EQ(visibleNotes(), std::vector<std::string>{"Replay link copied"});
}

TEST_F(ReplaySharingTest, SavedReplaysAreDatedFilesInTheDataFolder) {
    openLeaderboard(kSessionReplay);
    press("SaveReplay");
    EXPECT_EQ(readFile(dataDir() / "replays/sketch-hoops-2025-03-04-10-20-30.replay"), kSessionReplay);
    EXPECT_EQ(visibleNotes(),
              std::vector<std::string>{"Replay saved: replays/sketch-hoops-2025-03-04-10-20-30.replay"});
    // The stamp has not moved, so the second save finds its name taken and gets -2 before the
    // extension instead of writing over the first.
    press("SaveReplay");
    EXPECT_EQ(readFile(dataDir() / "replays/sketch-hoops-2025-03-04-10-20-30-2.replay"), kSessionReplay);
    EXPECT_EQ(visibleNotes(),
              std::vector<std::string>{"Replay saved: replays/sketch-hoops-2025-03-04-10-20-30-2.replay"});
}

// Searches depth first, a node before its children, and returns the first label whose text matches
// exactly, or null. The root must not be null: the cast would accept it, but getChildren is called
// on it next.
const engine::Node* labelWithText(const engine::Node* node, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text) {
        return node;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = labelWithText(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// The pause menu under the panel has paused the game: the note's time runs on all the same,
// and it stands clear of the panel's title and buttons.
TEST_F(ReplaySharingTest, TheSavedNoteKeepsClearOfThePanelAndGoesAfterItsTime) {
    openLeaderboard(kSessionReplay);
    press("SaveReplay");
    const engine::Node* note = findNode("AchievementToast");
    ASSERT_NE(note, nullptr);
    const engine::Node* title = labelWithText(sceneChild("LeaderboardPanel"), "Best scores");
    ASSERT_NE(title, nullptr);
    // The vector type is written out because title is a pointer to const and findNode returns a
    // plain one; a bare braced list of mixed pointer types would not compile.
    for (const engine::Node* covered :
         std::vector<const engine::Node*>{title, findNode("SaveReplay"), findNode("CopyReplayLink")}) {
        EXPECT_FALSE(host_test::windowBox(*note).overlaps(host_test::windowBox(*covered))) << covered->getName();
    }
    EXPECT_TRUE(paused());
    runner().runSeconds(host::kToastSeconds + 0.1f);
    EXPECT_TRUE(visibleNotes().empty()) << "the note stayed over the paused game";
    EXPECT_NE(sceneChild("LeaderboardPanel"), nullptr);
}

// The achievements sheet is tall: the note goes where the title is not.
TEST_F(LocalHostGameTest, ANoteOverTheAchievementsKeepsClearOfTheirTitle) {
    launchWithHost({});
    runLogo();
    tapStartAndWaitForPlay();
    openPauseMenu();
    tapOn("btn_achievement_01@1920.png");
    ASSERT_NE(sceneChild("AchievementPanel"), nullptr);
    // The note is raised directly, since the replay buttons belong to the leaderboard panel. It
    // uses a long text, which makes an overlap more likely to show.
    host::showHostNote("Replay saved: replays/sketch-hoops-2025-03-04-10-20-30.replay");
    const engine::Node* note = findNode("AchievementToast");
    const engine::Node* title = labelWithText(sceneChild("AchievementPanel"), "Achievements");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(host_test::windowBox(*note).overlaps(host_test::windowBox(*title)));
}

TEST_F(ReplaySharingTest, AReplayThatCannotBeKeptIsNamed) {
    openLeaderboard(kSessionReplay);
    // A plain file holding the folder's name makes creating the folder fail, which needs no change
    // of permissions.
    std::ofstream(dataDir() / "replays") << "a file where the folder goes";
    press("SaveReplay");
    const std::vector<std::string> notes = visibleNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes.front().starts_with("The replay was not kept: cannot create ")) << notes.front();
}

// Only what the recorder writes has a share code: a script's shot line has none.
TEST_F(ReplaySharingTest, AScriptThatIsNoRecordingHasNoLink) {
    openLeaderboard(kSessionReplay + "300 shot here.png\n");
    // A known text is put on the clipboard first, so the last check can tell a refused copy from
    // one that emptied or replaced it.
    engine::Clipboard::instance().setText("before", error_);
    press("CopyReplayLink");
    const std::vector<std::string> notes = visibleNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes.front().starts_with("The replay was not kept: ")) << notes.front();
    EXPECT_EQ(engine::Clipboard::instance().text(), "before");
}

TEST_F(ReplaySharingTest, WithoutInputsThereIsNothingToShare) {
    openLeaderboard("");
    press("SaveReplay");
    EXPECT_EQ(visibleNotes(), std::vector<std::string>{"This game has no replay to share"});
    // With an empty replay the save must end before the folder is made, not leave an empty one
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "replays"));
}

TEST_F(ReplaySharingTest, AClickBesideTheButtonsStillCloses) {
    openLeaderboard(kSessionReplay);
    // The pause menu's play button lies under the panel but away from the replay buttons, so a tap
    // there counts as a click on the page and closes it.
    tapOn("btn_play_01@1920.png");
    EXPECT_EQ(openPanel(), nullptr);
}

}  // namespace
