#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Storage.h"

typedef struct pg_conn PGconn;

namespace board {

// The board in PostgreSQL, shared by any number of server processes on any machines.
// Verification jobs are claimed with FOR UPDATE SKIP LOCKED, so each is taken by one
// verifier however many look at once. A few connections are kept; one that breaks (the
// database restarted) is opened again and the statement tried again, a few times over a few
// seconds, before the call fails. Every statement is sent with its values as parameters.
class PostgresStorage : public Storage {
public:
    PostgresStorage(const std::string& url, int connections);
    ~PostgresStorage() override;
    PostgresStorage(const PostgresStorage&) = delete;
    PostgresStorage& operator=(const PostgresStorage&) = delete;

    std::int64_t addJob(const Job& job, std::int64_t now) override;
    std::optional<Job> claimJob(std::int64_t now, std::int64_t staleBefore) override;
    void finishJob(const Job& job, const Verdict& verdict, std::int64_t now) override;
    JobOutcome jobOutcome(std::int64_t jobId) override;
    std::vector<BoardRow> board(std::int64_t since, int limit) override;
    std::optional<std::string> replay(std::int64_t entryId) override;
    RenameResult rename(std::int64_t entryId, const std::string& playerHash, const std::string& name) override;
    bool hide(std::int64_t entryId) override;

    class Session;

private:
    PGconn* take();
    void give(PGconn* connection);
    template <class Work>
    auto withSession(Work work);

    std::string url_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<PGconn*> idle_;
    std::vector<PGconn*> all_;
};

}  // namespace board
