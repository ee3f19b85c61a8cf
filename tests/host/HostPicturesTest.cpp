// Pictures of the host's panels and unlock notes, taken headless and read by their pixels:
// a note leaves every piece of the play interface untouched at every window shape, and a
// panel is a pencil-bordered sheet inside the window, sized to what it holds.
// SKETCH_HOST_SHOTS=DIR keeps the pictures in DIR, named after the case, for the eye.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostGameTest.h"
#include "host/HostPanel.h"
#include "host/HostToast.h"

namespace {

using host_test::Box;
using host_test::LocalHostGameTest;
using host_test::windowBox;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA, rows from the top
    // There is no range check: x and y must lie inside the picture, with y counted from the top.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A file that cannot be loaded records a test failure and gives an empty 0x0 image, so the caller
// goes on running.
Image readPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
        return image;
    }
    // Converting to one fixed format lets the rest of the code read four bytes per pixel, whatever
    // layout the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because a surface's pitch may be larger than width times 4, while the
        // vector holds its rows without gaps.
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, image.width * 4u);
    }
    SDL_FreeSurface(rgba);
    return image;
}

// The plain mean of the three colour bytes, from 0 for black to 255 for white; the top byte,
// alpha, is left out.
int brightness(std::uint32_t rgba) {
    return static_cast<int>(((rgba & 0xff) + ((rgba >> 8) & 0xff) + ((rgba >> 16) & 0xff)) / 3);
}

// The starting node is not collected itself. A hidden sprite is left out, but the search still
// goes on below it.
void collectSprites(const engine::Node& node, std::vector<Box>& boxes) {
    for (const engine::Node* child : node.getChildren()) {
        if (child->isVisible() && dynamic_cast<const engine::Sprite*>(child)) {
            boxes.push_back(windowBox(*child));
        }
        collectSprites(*child, boxes);
    }
}

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// never scanned.
bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// Where the window shows the game's frame: all of it, or less beyond 5:4 to 16:9.
Box gameFrame() {
    // Turns origin and size into the edges that Box uses, so that its contains and overlaps can be
    // applied to the frame.
    const engine::Rect frame = engine::Director::instance().getFrameTransform().frameInWindow();
    return {frame.origin.x, frame.origin.y, frame.origin.x + frame.size.width, frame.origin.y + frame.size.height};
}

std::string sizeName(engine::Size size) { return game_test::GameTest::windowName(size); }

class HostPicturesTest : public LocalHostGameTest {
protected:
    // The play interface: the score board with its digits, the life icons, the ball button
    // with its gauge, the pause button, and the ring with its backboard.
    static std::vector<Box> playInterface() {
        std::vector<Box> boxes;
        for (const char* layer : {"LayerLife", "UIButtonBall", "UIButtonPause"}) {
            // A layer that is not found is skipped without a failure, so the caller has to check
            // that enough boxes came back.
            if (const engine::Node* node = findNode(layer)) {
                collectSprites(*node, boxes);
            }
        }
        const engine::Node* court = findNode("MainGameScene");
        if (!court) {
            return boxes;
        }
        // Only the direct children of the court are looked at, because it also holds sprites that
        // are not part of the interface. Those wanted are told apart by type, by file name or by
        // the start of the frame name.
        for (const engine::Node* child : court->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (!sprite) {
                continue;
            }
            // Any label directly on the court counts as score digits.
            const bool scoreDigits = dynamic_cast<const engine::Label*>(sprite) != nullptr;
            if (scoreDigits || sprite->getFileName() == "res/ui/scoreboard/scoreboard_03@1920.png" ||
                sprite->getFileName() == "res/background/goals/bsk_goals@1920.png" ||
                startsWith(sprite->getFrameName(), "b_")) {
                boxes.push_back(windowBox(*sprite));
            }
        }
        return boxes;
    }

    // The running frame as a picture; kept under SKETCH_HOST_SHOTS as `name`.png too.
    Image shoot(const std::string& name) {
        // The first copy goes into the test's own data folder, so taking pictures works whether or
        // not the variable is set.
        const std::string path = (dataDir() / (name + ".png")).string();
        EXPECT_TRUE(runner().screenshot(path));
        if (const char* keep = std::getenv("SKETCH_HOST_SHOTS")) {
            std::filesystem::create_directories(keep);
            // Overwriting lets a repeated run, or a second shot under the same name, replace the
            // earlier picture instead of failing.
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return readPng(path);
    }

    // Call this before launchWithHost, so that the file is already there when the host is built.
    // The stream is a temporary, so the text is flushed and closed by the end of the statement.
    void writeHostFile(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(dataDir());
        std::ofstream(dataDir() / file) << text;
    }
};

// ---------------------------------------------------------------- unlock notes

struct NoteCase {
    engine::Size window;
    // Written to the store before the launch; it is also part of the picture's name and the test's
    // name.
    int bestScore;
    const char* language;
};

constexpr float kSmokeClears = 1.6f;
// If the time a note stays up were ever cut to this wait or below, the build would stop here,
// rather than the test failing to find its note.
static_assert(kSmokeClears < host::kToastSeconds);

class UnlockNotePictureTest : public HostPicturesTest, public ::testing::WithParamInterface<NoteCase> {};

// The frame is drawn twice, with the note and without it: every pixel the note changes
// lies outside the play interface.
TEST_P(UnlockNotePictureTest, TouchesNoPixelOfThePlayInterface) {
    const NoteCase& note = GetParam();
    // The options must be complete before launchWithHost, which writes the store and creates the
    // window from them.
    game_test::GameOptions options = menus_test::withStore(menus_test::intEntry("bestscore", note.bestScore));
    options.windowSize = note.window;
    options.language = note.language;
    launchWithHost(options);
    runLogo();
    tapStartAndWaitForPlay();
    // Once the smoke of the start has cleared, with the note still up.
    runner().runSeconds(kSmokeClears);
    engine::Node* toast = findNode("AchievementToast");
    ASSERT_NE(toast, nullptr);

    const std::string name =
        "note_" + std::to_string(note.bestScore) + "_" + note.language + "_" + sizeName(note.window);
    // Each picture is taken twice and the second kept: the device draws a picture shown at
    // another size in two frames running from a scaled copy, which differs a little.
    shoot(name);
    const Image shown = shoot(name);
    // Only the note's visibility is switched between the two pairs of pictures and the test asks
    // for no game time in between, so a pixel that differs is put down to the note.
    toast->setVisible(false);
    shoot(name + "_hidden");
    const Image hidden = shoot(name + "_hidden");
    toast->setVisible(true);
    // The loop below indexes both pictures with the size of the first, so a mismatch has to end
    // the test here.
    ASSERT_EQ(shown.pixels.size(), hidden.pixels.size());

    const std::vector<Box> play = playInterface();
    // With few or no boxes the overlap count would be zero whatever the note covered, so a lookup
    // that finds too little must fail first.
    ASSERT_GE(play.size(), 8u) << "board, digits, two lives, button, gauge, pause, ring";
    std::size_t changed = 0;
    std::size_t overPlay = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) == hidden.at(x, y)) {
                continue;
            }
            ++changed;
            const float wx = static_cast<float>(x) + 0.5f;
            // Picture rows run down from the top while boxes measure up from the bottom. With a
            // height of 1080, row 0 has its centre at 1079.5 and row 1079 at 0.5.
            const float wy = static_cast<float>(shown.height - y) - 0.5f;
            const Box pixel{wx - 0.5f, wy - 0.5f, wx + 0.5f, wy + 0.5f};
            // Adds one at most per pixel, even where several boxes cover it. The overlap test is
            // strict, so a pixel that merely touches the edge of a box does not count.
            overPlay += std::any_of(play.begin(), play.end(), [&](const Box& b) { return b.overlaps(pixel); });
        }
    }
    // Guards against an empty proof: a note that was never drawn would change nothing and so touch
    // nothing.
    EXPECT_GT(changed, 1000u) << "the note is drawn";
    EXPECT_EQ(overPlay, 0u) << "note pixels over the play interface";
    EXPECT_TRUE(gameFrame().contains(windowBox(*toast)));
}

// Gives GoogleTest a readable form of the case for its messages.
void PrintTo(const NoteCase& note, std::ostream* out) {
    *out << note.bestScore << " " << note.language << " " << sizeName(note.window);
}

// Test names may hold only letters, digits and underscores and must be unique, which the three
// fields together ensure, as in 45_en_1920x1080.
std::string noteName(const ::testing::TestParamInfo<NoteCase>& info) {
    return std::to_string(info.param.bestScore) + "_" + info.param.language + "_" + sizeName(info.param.window);
}

// 16:9 and 5:4, the two ends of the frame's shapes, one between, and windows beyond them
// either way, where the frame is shown with margins: 4:3, 20:9, square and portrait.
const engine::Size kWindows[] = {{1920, 1080}, {1280, 720},  {1500, 1200}, {1280, 1024},
                                 {1440, 1080}, {2400, 1080}, {1080, 1080}, {1080, 1920}};

// Two cases for each of the eight windows, sixteen in all, pairing 45 with English and 999 with
// Korean.
std::vector<NoteCase> noteCases() {
    std::vector<NoteCase> cases;
    for (engine::Size window : kWindows) {
        cases.push_back({window, 45, "en"});
        cases.push_back({window, 999, "ko"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Host, UnlockNotePictureTest, ::testing::ValuesIn(noteCases()), noteName);

// ---------------------------------------------------------------- panels

enum class Panel { Leaderboard, Achievements };

struct PanelCase {
    const char* name;
    Panel panel;
    int bestScore;                 // stored before the launch; the pause menu reports it
    const char* leaderboardFile;   // null: none
    const char* achievementsFile;  // null: none
    std::size_t rows;              // leaderboard rows, or achievements reached
};

// Nine different days, all before the fixed test date. A stored best score of 12 then adds today
// as the tenth row, below the lowest score here, 31.
constexpr const char* kNineDays =
    R"(<leaderboard><entry score="640" date="2025-02-01"/><entry score="512" date="2025-02-02"/>)"
    R"(<entry score="300" date="2025-02-03"/><entry score="270" date="2025-02-04"/>)"
    R"(<entry score="181" date="2025-02-05"/><entry score="120" date="2025-02-06"/>)"
    R"(<entry score="95" date="2025-02-07"/><entry score="60" date="2025-02-08"/>)"
    R"(<entry score="31" date="2025-02-09"/></leaderboard>)";
constexpr const char* kThreeReached =
    R"(<achievements><entry event="1" date="2025-02-01"/><entry event="2" date="2025-02-10"/>)"
    R"(<entry event="3" date="2025-02-20"/></achievements>)";
// Events 1 to 11, the whole set, so no locked thumbnail may be left.
constexpr const char* kAllReached =
    R"(<achievements><entry event="1" date="2025-01-01"/><entry event="2" date="2025-01-02"/>)"
    R"(<entry event="3" date="2025-01-03"/><entry event="4" date="2025-01-04"/>)"
    R"(<entry event="5" date="2025-01-05"/><entry event="6" date="2025-01-06"/>)"
    R"(<entry event="7" date="2025-01-07"/><entry event="8" date="2025-01-08"/>)"
    R"(<entry event="9" date="2025-01-09"/><entry event="10" date="2025-01-10"/>)"
    R"(<entry event="11" date="2025-01-11"/></achievements>)";

// A best score of 0 means no result today, which gives the empty board. The score 12 gives one row
// alone, or ten together with the nine days on file.
const PanelCase kPanels[] = {
    {"LeaderboardEmpty", Panel::Leaderboard, 0, nullptr, nullptr, 0},
    {"LeaderboardOneRow", Panel::Leaderboard, 12, nullptr, nullptr, 1},
    {"LeaderboardTenRows", Panel::Leaderboard, 12, kNineDays, nullptr, 10},
    {"AchievementsNone", Panel::Achievements, 0, nullptr, nullptr, 0},
    {"AchievementsSome", Panel::Achievements, 0, nullptr, kThreeReached, 3},
    {"AchievementsAll", Panel::Achievements, 0, nullptr, kAllReached, 11},
};

struct PanelShot {
    // Points into kPanels, which lives as long as the program, so the parameters stay valid after
    // panelShots returns.
    const PanelCase* panel;
    const char* language;
    engine::Size window;
};

class PanelPictureTest : public HostPicturesTest, public ::testing::WithParamInterface<PanelShot> {
protected:
    // Runs the game as far as an open panel and returns its sheet, or null if no panel opened or
    // it is not a HostPanel. The files and adjustHost_ must be in place before launchWithHost,
    // which builds the host from them; the panel buttons are tapped only after the pause menu has
    // been opened.
    const engine::Node* openTheLaunchedPanel() {
        const PanelShot& shot = GetParam();
        if (shot.panel->leaderboardFile) {
            writeHostFile("leaderboard.xml", shot.panel->leaderboardFile);
        }
        if (shot.panel->achievementsFile) {
            writeHostFile("achievements.xml", shot.panel->achievementsFile);
        }
        game_test::GameOptions options =
            menus_test::withStore(menus_test::intEntry("bestscore", shot.panel->bestScore));
        options.windowSize = shot.window;
        options.language = shot.language;
        // The world board beside this device's, as full as it gets.
        adjustHost_ = [](host::LocalHostSettings& settings) {
            // The source is made when the settings are adjusted and shared with the host, so it
            // needs no member in the fixture.
            settings.worldBoard = std::make_shared<host_test::FixedWorldBoard>(host_test::fullWorldBoard());
        };
        launchWithHost(options);
        runLogo();
        tapStartAndWaitForPlay();
        runner().runSeconds(kSmokeClears);
        openPauseMenu();
        tapOn(shot.panel->panel == Panel::Leaderboard ? "btn_rank_01@1920.png" : "btn_achievement_01@1920.png");
        auto* panel = dynamic_cast<host::HostPanel*>(openPanel());
        return panel ? panel->sheet() : nullptr;
    }
};

// Gathers the labels at every depth below the node, hidden ones too, without the node itself.
void collectLabels(const engine::Node& node, std::vector<const engine::Label*>& labels) {
    for (const engine::Node* child : node.getChildren()) {
        if (auto* label = dynamic_cast<const engine::Label*>(child)) {
            labels.push_back(label);
        }
        collectLabels(*child, labels);
    }
}

void collectFiles(const engine::Node& node, std::vector<std::string>& files) {
    for (const engine::Node* child : node.getChildren()) {
        // Sprites without a file name are passed over. Repeated names are kept, because the test
        // counts how often each picture is used.
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child); sprite && !sprite->getFileName().empty()) {
            files.push_back(sprite->getFileName());
        }
        collectFiles(*child, files);
    }
}

// How much of the sheet's height the texts cover, rows of text overlapping counted once.
float textShare(const Box& sheet, const std::vector<const engine::Label*>& labels) {
    // Sweeps upwards over the labels' vertical spans, sorted by their lower edge. On a sheet from
    // 0 to 100, the spans 10-30, 20-40 and 60-80 add 20, 10 and 20, which gives a share of 0.5.
    std::vector<std::pair<float, float>> spans;
    for (const engine::Label* label : labels) {
        const Box box = windowBox(*label);
        spans.emplace_back(box.bottom, box.top);
    }
    std::sort(spans.begin(), spans.end());
    float covered = 0;
    // Starting at the sheet's lower edge leaves out any part of a text that hangs below it.
    float reached = sheet.bottom;
    for (auto [bottom, top] : spans) {
        // A span that lies wholly inside what is already covered would come out negative, so it
        // adds nothing.
        covered += std::max(0.0f, top - std::max(bottom, reached));
        reached = std::max(reached, top);
    }
    return covered / (sheet.top - sheet.bottom);
}

TEST_P(PanelPictureTest, IsAPencilBorderedSheetInsideTheWindowSizedToWhatItHolds) {
    const PanelShot& shot = GetParam();
    const engine::Node* sheet = openTheLaunchedPanel();
    ASSERT_NE(sheet, nullptr);
    const std::string name = std::string(shot.panel->name) + "_" + shot.language + "_" + sizeName(shot.window);
    const Image image = shoot(name);

    const Box box = windowBox(*sheet);
    // Checked against the game's frame and not the window, since in the wider and taller windows
    // the frame leaves margins that a panel must not enter.
    EXPECT_TRUE(gameFrame().contains(box)) << "the panel fits the game's frame in the window";
    std::vector<const engine::Label*> labels;
    collectLabels(*sheet, labels);
    for (const engine::Label* label : labels) {
        EXPECT_TRUE(box.contains(windowBox(*label))) << "\"" << label->getString() << "\" runs off the sheet";
    }
    // A sheet stretched to the window with only a few rows on it would leave most of its height
    // without text and fall below this share.
    EXPECT_GT(textShare(box, labels), 0.4f) << "the sheet is sized to its rows, not to the window";

    // Across the middle of the sheet, from the backdrop in: a dark pencil border, then
    // light paper.
    const int row = image.height - static_cast<int>((box.bottom + box.top) / 2);
    const int left = static_cast<int>(box.left);
    // A strip 40 units wide on the sheet, turned into window pixels. Drawn at two thirds of its
    // size, the sheet gives 26 pixels, as the fraction is cut off.
    const int edge = static_cast<int>(40 * (box.right - box.left) / sheet->getContentSize().width);
    int darkest = 255;
    // Keeps the darkest pixel of the strip, so the border's line may lie anywhere within it and
    // need not start exactly at the edge.
    for (int x = left; x < left + edge; ++x) {
        darkest = std::min(darkest, brightness(image.at(x, row)));
    }
    EXPECT_LT(darkest, 110) << "a pencil border at the sheet's left edge";
    // Sampled twice the strip's width in, which is 80 sheet units from the left edge and so clear
    // of the border.
    EXPECT_GT(brightness(image.at(left + 2 * edge, row)), 225) << "paper inside the border";

    std::vector<std::string> files;
    collectFiles(*sheet, files);
    // Counts the sprites whose file name begins with the given text, so numbered thumbnails are
    // counted together.
    const auto count = [&](const char* start) {
        return static_cast<std::size_t>(
            std::count_if(files.begin(), files.end(), [&](const std::string& f) { return startsWith(f, start); }));
    };
    if (shot.panel->panel == Panel::Achievements) {
        EXPECT_EQ(count("res/ui/host/thumb_ev"), shot.panel->rows) << "a thumbnail for each piece reached";
        // The locked thumbnails must make up the rest of the eleven: with three reached, eight are
        // locked.
        EXPECT_EQ(count("res/ui/host/thumb_locked"), 11 - shot.panel->rows);
    } else {
        // Today's best is on the board whenever there is one: its row is circled.
        EXPECT_EQ(count("res/ui/host/host_today"), shot.panel->bestScore > 0 ? 1u : 0u);
    }
}

void PrintTo(const PanelShot& shot, std::ostream* out) {
    *out << shot.panel->name << " " << shot.language << " " << sizeName(shot.window);
}

// Six panels in two languages and four window shapes, 48 pictures in all.
std::vector<PanelShot> panelShots() {
    std::vector<PanelShot> shots;
    for (const PanelCase& panel : kPanels) {
        for (const char* language : {"en", "ko"}) {
            for (engine::Size window : {engine::Size{1920, 1080}, engine::Size{1280, 1024}, engine::Size{2400, 1080},
                                        engine::Size{1080, 1920}}) {
                // The loop variable is a reference, so this takes the address of the element in
                // kPanels and not of a copy that would be gone after the loop.
                shots.push_back({&panel, language, window});
            }
        }
    }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Host, PanelPictureTest, ::testing::ValuesIn(panelShots()),
                         [](const ::testing::TestParamInfo<PanelShot>& info) {
                             // Joins panel, language and window into a name that is unique for
                             // each shot, such as LeaderboardEmpty_en_1920x1080.
                             return std::string(info.param.panel->name) + "_" + info.param.language + "_" +
                                    sizeName(info.param.window);
                         });

}  // namespace
