#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "BoardPlayer.h"
#include "host/WorldBoard.h"
#include "host/WorldBoardSection.h"

namespace desktop {

struct HttpWorldBoardSettings {
    std::string url;      // the board's address, "http://host:port"
    std::string dataDir;  // the player's file, and the replays fetched to watch
    // Starts the replay file (a path) as its own game; false, with the reason, when it cannot.
    std::function<bool(const std::string&, std::string&)> play;
    std::size_t rowsPerList = host::WorldBoardSection::kRowsPerList;
    int timeoutSeconds = 3;  // to connect, and again to read an answer
};

// The world board asked over HTTP on a thread of its own, so that no frame waits on the
// network: the panel reads what the last answer said. "watch" fetches the entry's share
// code, keeps it as a replay in the data folder and hands it to `play`.
class HttpWorldBoard : public host::WorldBoardSource {
public:
    explicit HttpWorldBoard(HttpWorldBoardSettings settings);
    ~HttpWorldBoard() override;
    HttpWorldBoard(const HttpWorldBoard&) = delete;
    HttpWorldBoard& operator=(const HttpWorldBoard&) = delete;

    void refresh() override;
    std::uint64_t version() const override;
    host::WorldBoardView view() const override;
    void watch(const std::string& id) override;

private:
    struct Job {
        std::string watchId;  // "" for a refresh
    };
    void enqueue(Job job);
    void work();
    void fetchBoard();
    void fetchAndPlay(const std::string& id);
    void keepAndPlay(const std::string& id, const std::string& replay, std::string& error);
    void publish(const std::function<void(host::WorldBoardView&)>& change);

    HttpWorldBoardSettings settings_;
    BoardPlayer player_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    host::WorldBoardView view_;
    std::uint64_t version_ = 0;
    std::thread worker_;
};

}  // namespace desktop
