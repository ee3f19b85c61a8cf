/*
 * Asks the world board over HTTP on one worker thread and publishes the answers as a view that the
 * frame can copy. refresh() and watch() only queue a job and wake the worker, which takes jobs in
 * order and does the network and file work without holding the mutex. The mutex guards the queue,
 * the stop flag, the view and its version. Each publish raises the version, so a reader can tell
 * when to copy the view again.
 */
#include "HttpWorldBoard.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/DurableFile.h"
#include "host/ReplaySharing.h"
#include "runtime/ShareCode.h"

namespace desktop {

namespace {

// Upper bound of the limit sent to the board: a list of 10 rows asks for 10, a list of 80 for 50.
constexpr std::size_t kMostRowsAsked = 50;

httplib::Client clientFor(const HttpWorldBoardSettings& settings) {
    httplib::Client client(settings.url);
    client.set_connection_timeout(settings.timeoutSeconds);
    client.set_read_timeout(settings.timeoutSeconds);
    client.set_write_timeout(settings.timeoutSeconds);
    return client;
}

// The rows of one period's answer; false when the answer is not the board's.
bool parseRows(const std::string& body, const std::vector<std::string>& own, std::size_t most,
               std::vector<host::WorldBoardRow>& rows) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object and
    // so fails the next check.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("rows") || !answer["rows"].is_array()) {
        return false;
    }
    for (const nlohmann::json& entry : answer["rows"]) {
        // Checked before the entry is validated, so rows beyond the wanted number cannot spoil the
        // answer.
        if (rows.size() == most) {
            break;
        }
        // The null default makes a missing field fail its type check just as a field of the wrong
        // type does. One bad entry rejects the whole answer, though rows parsed before it stay in
        // the vector.
        if (!entry.is_object() || !entry.value("rank", nlohmann::json()).is_number_integer() ||
            !entry.value("name", nlohmann::json()).is_string() ||
            !entry.value("score", nlohmann::json()).is_number_integer() ||
            !entry.value("id", nlohmann::json()).is_number_integer()) {
            return false;
        }
        host::WorldBoardRow row{.rank = entry["rank"].get<int>(),
                                .name = entry["name"].get<std::string>(),
                                .score = entry["score"].get<int>(),
                                .id = std::to_string(entry["id"].get<long long>()),
                                .own = false};
        // Ids are compared as text, because the player's own entries are kept as strings; hence
        // the conversion of the number above.
        row.own = std::find(own.begin(), own.end(), row.id) != own.end();
        rows.push_back(std::move(row));
    }
    return true;
}

bool fetchPeriod(httplib::Client& client, const char* period, const std::vector<std::string>& own, std::size_t most,
                 std::vector<host::WorldBoardRow>& rows) {
    const auto answer = client.Get(std::string("/api/board?period=") + period +
                                   "&limit=" + std::to_string(std::min(most, kMostRowsAsked)));
    return answer && answer->status == 200 && parseRows(answer->body, own, most, rows);
}

}  // namespace

// Members are built in the order the class declares them: settings_ before player_, which reads
// the data folder from it, and worker_ last, because its thread uses the mutex, the queue and the
// player. Keep that order when adding members.
HttpWorldBoard::HttpWorldBoard(HttpWorldBoardSettings settings) :
    settings_(std::move(settings)), player_(settings_.dataDir), worker_([this] { work(); }) {
    view_.state = host::WorldBoardState::Loading;
}

// Waits for the job in progress, so it can last as long as that job's network timeouts. Jobs still
// queued are dropped.
HttpWorldBoard::~HttpWorldBoard() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void HttpWorldBoard::refresh() { enqueue({}); }

// The id must not be empty: an empty watchId means a refresh.
void HttpWorldBoard::watch(const std::string& id) { enqueue({id}); }

void HttpWorldBoard::enqueue(Job job) {
    {
        // Only a refresh still in the queue absorbs a new one. One already being fetched has left
        // the queue, so a refresh asked meanwhile runs after it. Watch jobs are never merged.
        const std::lock_guard lock(mutex_);
        // One refresh waiting is as good as several.
        if (job.watchId.empty() &&
            std::any_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.watchId.empty(); })) {
            return;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Read the version before the view: the view is then at least as new as the version, and a change
// in between shows up as a higher version next time.
std::uint64_t HttpWorldBoard::version() const {
    const std::lock_guard lock(mutex_);
    return version_;
}

host::WorldBoardView HttpWorldBoard::view() const {
    const std::lock_guard lock(mutex_);
    return view_;
}

// The change runs with the mutex held, so it must be short and must not call view(), version() or
// enqueue(), which would lock the same mutex again.
void HttpWorldBoard::publish(const std::function<void(host::WorldBoardView&)>& change) {
    const std::lock_guard lock(mutex_);
    change(view_);
    ++version_;
}

// The player's secret is made here, off the frame, before the board is first asked.
void HttpWorldBoard::work() {
    std::string error;
    // A secret that cannot be kept is only reported; the board is still asked.
    if (player_.secret(error).empty()) {
        std::fprintf(stderr, "sketch-hoops: the world board's player is not kept in %s: %s\n", player_.path().c_str(),
                     error.c_str());
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate covers spurious wakes as well as jobs queued before the worker first
            // waits.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            // The job is moved out so that the lock ends with this block, and the frame can read
            // the view while the network is slow.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (job.watchId.empty()) {
            fetchBoard();
        } else {
            fetchAndPlay(job.watchId);
        }
    }
}

// Rows already shown stay while they are asked again; an unreachable board says so.
void HttpWorldBoard::fetchBoard() {
    publish([](host::WorldBoardView& view) {
        if (view.state != host::WorldBoardState::Rows) {
            view.state = host::WorldBoardState::Loading;
        }
    });
    httplib::Client client = clientFor(settings_);
    const std::vector<std::string> own = player_.ownEntries();
    std::vector<host::WorldBoardRow> allTime, today;
    // The day's list is asked for only when the all-time list has arrived, so a board that is down
    // costs one failed request, not two.
    const bool answered = fetchPeriod(client, "all", own, settings_.rowsPerList, allTime) &&
                          fetchPeriod(client, "day", own, settings_.rowsPerList, today);
    if (!answered) {
        std::fprintf(stderr, "sketch-hoops: the world board at %s does not answer\n", settings_.url.c_str());
    }
    // Both lists are replaced even on failure, so after Unreachable the next refresh shows Loading
    // again.
    publish([&](host::WorldBoardView& view) {
        view.state = answered ? host::WorldBoardState::Rows : host::WorldBoardState::Unreachable;
        view.allTime = std::move(allTime);
        view.today = std::move(today);
    });
}

// Each step that fails leaves its reason in error, and an empty error at the end is what counts as
// Started.
void HttpWorldBoard::fetchAndPlay(const std::string& id) {
    httplib::Client client = clientFor(settings_);
    const auto answer = client.Get("/api/replays/" + id);
    std::string replay, error;
    if (!answer || answer->status != 200) {
        error = answer ? "the board answered " + std::to_string(answer->status) : "the board does not answer";
    } else if (engine::decodeShareCode(answer->body, replay, error)) {
        keepAndPlay(id, replay, error);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "sketch-hoops: the world board's game %s is not played: %s\n", id.c_str(), error.c_str());
    }
    publish([&](host::WorldBoardView& view) {
        view.watch = error.empty() ? host::WorldBoardView::Watch::Started : host::WorldBoardView::Watch::Failed;
        view.watchFault = error;
    });
}

// The same entry watched again replaces its own file, which holds the same game.
void HttpWorldBoard::keepAndPlay(const std::string& id, const std::string& replay, std::string& error) {
    // Entry 17 is kept as "world-board-17.replay" in the replay folder.
    const std::string folder = settings_.dataDir + "/" + host::kReplayFolder;
    const std::string path = folder + "/world-board-" + id + ".replay";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder + ": " + failure.message();
    } else if (engine::writeDurably(folder, path, replay, error)) {
        // Reached only once the file is written. The returned bool is not looked at, so play has
        // to put its reason in the error text for a failure to show.
        settings_.play(path, error);
    }
}

}  // namespace desktop
