#pragma once
#include <mutex>
#include <string>

#include "Storage.h"

struct sqlite3;

namespace board {

// The board in one SQLite file, in write-ahead-log mode with every commit synced, so that
// an entry that was answered for survives a crash of the process or the machine. One
// connection, used by one thread at a time: SQLite writes one transaction at a time anyway.
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::int64_t addJob(const Job& job, std::int64_t now) override;
    std::optional<Job> claimJob(std::int64_t now, std::int64_t staleBefore) override;
    void finishJob(const Job& job, const Verdict& verdict, std::int64_t now) override;
    JobOutcome jobOutcome(std::int64_t jobId) override;
    std::vector<BoardRow> board(std::int64_t since, int limit) override;
    std::optional<std::string> replay(std::int64_t entryId) override;
    RenameResult rename(std::int64_t entryId, const std::string& playerHash, const std::string& name) override;
    bool hide(std::int64_t entryId) override;

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace board
