// The world board beside this device's best scores, in a whole game: not set up, being
// asked, its rows with this device's own marked, "watch", and a board that cannot be
// reached; against a real board server started here on loopback, with SQLite in the test's
// own folder, stopped after each case. Then the player's file on its own.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "BoardPlayer.h"
#include "HostGameTest.h"
#include "HttpWorldBoard.h"
#include "runtime/ShareCode.h"

// POSIX leaves this declaration to the program; BoardServer passes it to posix_spawn so that the
// server starts with the test's own environment.
extern char** environ;

namespace {

using game_test::readFile;
using host_test::contains;
using host_test::LocalHostGameTest;
using host_test::textsOf;
using host_test::visibleNotes;

// Wall-clock limit of the polling waits below. They leave as soon as their condition holds, so the
// full time is spent only when a case fails.
constexpr auto kPatience = std::chrono::seconds(20);

// A loopback socket of its own; with `listening`, it takes connections and answers none.
struct LoopbackSocket {
    // The address keeps port 0, so bind lets the system choose a free port and getsockname reads
    // back which one. Without `listening` the port stays taken while the object lives, but a
    // connection to it is refused.
    explicit LoopbackSocket(bool listening) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || (listening && listen(fd, 8) != 0)) {
            // ADD_FAILURE records the problem and goes on; the ASSERT_ macros return from the
            // function and cannot be used in a constructor.
            ADD_FAILURE() << "no loopback socket";
        }
        // The port arrives in network byte order: the bytes 0x1F 0x90 become 8080.
        port = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { close(fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

    int fd = -1;
    int port = 0;
};

// Output of a command run to its end; fails the test when it does not succeed.
std::string run(const std::vector<std::string>& command) {
    // Each part goes between single quotes so that the shell keeps its spaces: {"a", "b c"}
    // becomes 'a' 'b c'. This needs parts that hold no single quote themselves.
    std::string line;
    for (const std::string& part : command) {
        line += "'" + part + "' ";
    }
    std::FILE* pipe = popen((line + "2>/dev/null").c_str(), "r");
    std::string output;
    char buffer[4096];
    // A line longer than the buffer comes in pieces of up to 4095 characters that are joined
    // again. When popen failed, the loop is skipped and the check below reports it.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    // pclose waits for the command and gives its wait status, which is 0 only for exit code 0. It
    // comes after the reading, since a command still writing to a closed pipe would fail.
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << line;
    return output;
}

// The share code of a game the scripted player plays, as the board's own checks make them.
std::string sessionCode(const std::filesystem::path& folder, int seed) {
    const std::string replay = (folder / ("session-" + std::to_string(seed) + ".replay")).string();
    run({SKETCH_GAME_BINARY, "--headless", "--simulate", "--autoplay=0.3", "--seed", std::to_string(seed), "--frames",
         "1800", "--record-input", replay, "--data-dir", (folder / ("data-" + std::to_string(seed))).string(),
         "--mute"});
    std::string code = run({SKETCH_GAME_BINARY, "--share-code", replay});
    // The printed line's end is not part of the code; "abc\r\n" loses two characters.
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) {
        code.pop_back();
    }
    return code;
}

// sketch-hoops-board on a loopback port of its own, SQLite in `folder`, until destroyed.
class BoardServer {
public:
    // Returns once the health address answers 200, so a case can post right after construction.
    // After 10 s without that it records a failure, and the destructor still stops the process.
    explicit BoardServer(const std::filesystem::path& folder) {
        port_ = LoopbackSocket(false).port;  // free again once the probe is closed
        // This makes `folder` itself too, which must exist before the log is opened in it.
        std::filesystem::create_directories(folder / "tmp");
        std::vector<std::string> arguments{SKETCH_BOARD_BINARY,
                                           "--listen",
                                           "127.0.0.1:" + std::to_string(port_),
                                           "--db",
                                           "sqlite:" + (folder / "board.sqlite").string(),
                                           "--game",
                                           SKETCH_GAME_BINARY,
                                           "--temp",
                                           (folder / "tmp").string(),
                                           // The panel is under test, not the verifier's
                                           // limits; a sanitizer build of the game reserves
                                           // more address space than they allow.
                                           "--verify-memory",
                                           "0"};
        // The pointers lead into the strings of `arguments`, so that vector must stay unchanged
        // until posix_spawn has returned. The closing null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        const std::string log = (folder / "server.log").string();
        // The child carries out these actions in the order they were added: standard output is
        // opened on the log first, then standard error is made a copy of it. The other way round,
        // errors would go to the test's own output.
        posix_spawn_file_actions_addopen(&output, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&output, 1, 2);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &output, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&output);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            httplib::Client client(url());
            client.set_connection_timeout(1);
            // Until the server listens, the attempt gives an empty answer, so the answer is tested
            // before its status is read.
            if (const auto answer = client.Get("/api/health"); answer && answer->status == 200) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the board did not answer in 10 s; see " << log;
    }
    ~BoardServer() {
        // With the initial -1, kill would signal every process the user may signal, so the id is
        // tested first. waitpid then blocks until the server has ended, which leaves no zombie and
        // no server still writing into the folder.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    // A copy would hold the same process id, and both destructors would signal and wait for it.
    BoardServer(const BoardServer&) = delete;
    BoardServer& operator=(const BoardServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The entry's id, once the board has played the game back and taken it.
    long long post(const std::string& name, const std::string& player, const std::string& code) const {
        httplib::Client client(url());
        // The answer comes only after the board has replayed the whole game, so reading may take
        // up to 30 s.
        client.set_read_timeout(30);
        const nlohmann::json body{{"name", name}, {"player", player}, {"replay", code}};
        const auto answer = client.Post("/api/scores", body.dump(), "application/json");
        EXPECT_TRUE(answer && answer->status == 201) << (answer ? answer->body : "no answer");
        // EXPECT_TRUE does not stop the function, so the status is tested again before the body is
        // parsed; a refused or unanswered post gives -1.
        return answer && answer->status == 201 ? nlohmann::json::parse(answer->body)["id"].get<long long>() : -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A case opens the panel with a board source through openWith, then lets waitForText run the game
// until the expected words appear. Boards from boardAt do not play a fetched game; they note its
// file in `played_`, where the case can inspect it.
class WorldBoardPanelTest : public LocalHostGameTest {
protected:
    void openWith(std::shared_ptr<host::WorldBoardSource> board) {
        // The setting has to be in place before the launch below. The lambda captures the shared
        // pointer by value and so keeps the board alive.
        adjustHost_ = [board](host::LocalHostSettings& settings) { settings.worldBoard = board; };
        launchWithHost({});
        runLogo();
        tapStartAndWaitForPlay();
        openPauseMenu();
        tapOn("btn_rank_01@1920.png");
        ASSERT_NE(sceneChild("LeaderboardPanel"), nullptr);
    }
    std::shared_ptr<desktop::HttpWorldBoard> boardAt(const std::string& url, int timeoutSeconds = 3) {
        return std::make_shared<desktop::HttpWorldBoard>(
            desktop::HttpWorldBoardSettings{.url = url,
                                            .dataDir = dataDir().string(),
                                            .play =
                                                [this](const std::string& file, std::string&) {
                                                    // The callback may run outside the test's thread, so
                                                    // it takes the same lock as played(). Returning true
                                                    // reports that the game was started.
                                                    const std::lock_guard lock(mutex_);
                                                    played_.push_back(file);
                                                    return true;
                                                },
                                            .timeoutSeconds = timeoutSeconds});
    }
    std::vector<std::string> worldTexts() { return textsOf(findNode("WorldBoard")); }
    // Plays on, the clock of the world outside going too, until the world board shows `text`.
    bool waitForText(const std::string& text) {
        // The text is looked for before the clock, so one already shown succeeds at once. Each
        // round plays 0.1 s of game time and sleeps at least 10 ms of real time for the network:
        // at most 2000 rounds, or 200 game seconds, in the 20 s allowed.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!contains(worldTexts(), text)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runner().runSeconds(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // Hands out a copy made under the lock, so the caller can read it while the callback adds
    // more.
    std::vector<std::string> played() {
        const std::lock_guard lock(mutex_);
        return played_;
    }

    std::mutex mutex_;
    std::vector<std::string> played_;
};

TEST_F(WorldBoardPanelTest, WithoutAnAddressItSaysTheBoardIsNotSetUp) {
    openWith(std::make_shared<host::WorldBoardElsewhere>());
    const std::vector<std::string> texts = worldTexts();
    EXPECT_TRUE(contains(texts, "World board"));
    EXPECT_TRUE(contains(texts, "The world board is not set up"));
    EXPECT_TRUE(contains(texts, "Start the game with --board URL to see every player's best games"));
}

TEST_F(WorldBoardPanelTest, OnThePageItPointsToThePagesOwnSheet) {
    openWith(std::make_shared<host::WorldBoardElsewhere>(host::WorldBoardState::OnThePage));
    EXPECT_TRUE(contains(worldTexts(), "The world board has a sheet of its own on this page"));
}

// A board that takes the connection and never answers: asked, then given up on in plain
// words, while the game's frames go on.
TEST_F(WorldBoardPanelTest, ABoardThatDoesNotAnswerIsAskedThenSaidToBeUnreachable) {
    // The system completes connections into the listen queue although nobody accepts them, so the
    // client connects and then waits for an answer until its 1 s timeout.
    const LoopbackSocket silent(true);
    openWith(boardAt(silent.url(), 1));
    EXPECT_TRUE(contains(worldTexts(), "Asking the world board..."));
    // Half a second of game time must pass in under 900 ms of real time. That is below the board's
    // 1 s timeout, so a frame that waited for the answer would break the limit.
    const auto before = std::chrono::steady_clock::now();
    runner().runSeconds(0.5f);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900)) << "a frame waited";
    ASSERT_TRUE(waitForText("The world board cannot be reached"));
    EXPECT_TRUE(
        contains(worldTexts(), "Offline, or the board does not answer; it is asked again each time this opens"));
}

TEST_F(WorldBoardPanelTest, NoBoardAtTheAddressIsUnreachable) {
    // The socket is held for the whole case so that no other program can take the port and start
    // answering on it.
    const LoopbackSocket closed(false);
    openWith(boardAt(closed.url()));
    ASSERT_TRUE(waitForText("The world board cannot be reached"));
    // Without an answer there are no entries, hence no row to watch.
    EXPECT_EQ(findNode("Watch"), nullptr);
}

// Two games posted, one from this device: both listed of all time and of today, best
// first, this device's own marked; "watch" fetches the entry's game and plays it.
TEST_F(WorldBoardPanelTest, ListsTheBoardsGamesMarksTheOwnAndWatchesOne) {
    // Beside the data folder, not in it, so that the board's files stay apart from those of the
    // device.
    const std::filesystem::path folder = dataDir().parent_path() / "board";
    const BoardServer board(folder);
    const std::string mine = sessionCode(folder, 3), theirs = sessionCode(folder, 4);
    desktop::BoardPlayer player(dataDir().string());
    // The game is launched only in openWith, so the folder is made here for the player's file.
    std::filesystem::create_directories(dataDir());
    std::string error;
    const std::string secret = player.secret(error);
    ASSERT_EQ(secret.size(), 64u) << error;
    // Posted under this device's secret and remembered below by its id, both before the panel
    // opens, so that the row can be marked as the device's own.
    const long long own = board.post("Desk Me", secret, mine);
    board.post("Jun K. 김", std::string(64, 'a'), theirs);
    ASSERT_TRUE(player.rememberEntry(own, error)) << error;

    openWith(boardAt(board.url()));
    ASSERT_TRUE(waitForText("Desk Me (you)")) << ::testing::PrintToString(worldTexts());
    const std::vector<std::string> texts = worldTexts();
    // Two entries, each in two lists: every name appears twice, and there are 2 x 2 = 4 "watch"
    // labels.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Jun K. 김"), 2) << "another player's, unmarked";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Desk Me (you)"), 2) << "all time and today";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "watch"), 4);

    // The first row of all time: whichever game scored more.
    const engine::Node* watch = findNode("Watch");
    ASSERT_NE(watch, nullptr);
    const engine::Size size = watch->getContentSize();
    // The middle of the node in its own coordinates, turned into world coordinates for the tap: a
    // node of 80 x 20 is tapped at its own (40, 10).
    tapAt(watch->getNodeToWorldTransform().apply({size.width / 2, size.height / 2}));
    EXPECT_EQ(sceneChild("LeaderboardPanel"), nullptr) << "a tap beside the panel's buttons closes it";
    EXPECT_TRUE(contains(visibleNotes(), "Fetching the game from the world board..."));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Only sleeps, with no frames run: the fetch must deliver its file without the game moving on.
    while (played().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(played().size(), 1u);
    const std::filesystem::path file = played().front();
    EXPECT_EQ(file.parent_path(), dataDir() / "replays");
    EXPECT_TRUE(file.filename().string().starts_with("world-board-")) << file;
    const std::string kept = readFile(played().front());
    // Which game scored more is not known here, so the file may match either one; both codes are
    // decoded to compare replay text with replay text.
    std::string fromMine, fromTheirs;
    ASSERT_TRUE(engine::decodeShareCode(mine, fromMine, error)) << error;
    ASSERT_TRUE(engine::decodeShareCode(theirs, fromTheirs, error)) << error;
    EXPECT_TRUE(kept == fromMine || kept == fromTheirs) << "the entry's own game is played";
}

// ---------------------------------------------------------------- the player's file

class BoardPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the case name keep test runs that go on at the same time apart. What
        // an earlier process with the same id left behind is removed first.
        folder_ =
            std::filesystem::temp_directory_path() / ("board-player-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(BoardPlayerTest, TheSecretIsMadeOnceAndKept) {
    std::string error;
    const std::string secret = desktop::BoardPlayer(folder_.string()).secret(error);
    ASSERT_EQ(secret.size(), 64u) << error;
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A new BoardPlayer each time, so the same secret can only have come from the file.
    EXPECT_EQ(desktop::BoardPlayer(folder_.string()).secret(error), secret);
    std::filesystem::remove(folder_ / desktop::BoardPlayer::kFileName);
    EXPECT_NE(desktop::BoardPlayer(folder_.string()).secret(error), secret) << "random, not derived";
}

// The page's file: its name and waiting posts stay as they are.
TEST_F(BoardPlayerTest, OwnEntriesJoinWhatTheFileHolds) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // player reads it.
    std::ofstream(folder_ / desktop::BoardPlayer::kFileName)
        << R"({"name":"Jun","player":"abcdefghijklmnopqrstuvwxyz0123456789","own":[7],"waiting":[{"name":"Jun"}]})";
    desktop::BoardPlayer player(folder_.string());
    std::string error;
    ASSERT_TRUE(player.rememberEntry(9, error)) << error;
    // 7 is already in the file, so it succeeds without a second entry: [7] becomes 7, 9.
    ASSERT_TRUE(player.rememberEntry(7, error)) << error;
    EXPECT_EQ(player.ownEntries(), (std::vector<std::string>{"7", "9"}));
    // A secret already in the file is kept even though it has 36 characters, not the 64 of a newly
    // made one.
    EXPECT_EQ(player.secret(error), "abcdefghijklmnopqrstuvwxyz0123456789");
    const nlohmann::json kept = nlohmann::json::parse(readFile(folder_ / desktop::BoardPlayer::kFileName));
    EXPECT_EQ(kept["name"], "Jun");
    EXPECT_EQ(kept["waiting"].size(), 1u);
}

TEST_F(BoardPlayerTest, ADamagedFileStartsAfresh) {
    // Cut off inside the array, so it does not parse: no own entries are found, and a new secret
    // is made.
    std::ofstream(folder_ / desktop::BoardPlayer::kFileName) << "{\"own\": [1,";
    desktop::BoardPlayer player(folder_.string());
    EXPECT_TRUE(player.ownEntries().empty());
    std::string error;
    EXPECT_EQ(player.secret(error).size(), 64u) << error;
}

}  // namespace
