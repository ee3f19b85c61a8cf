/*
 * Keeps entries and verification jobs in PostgreSQL through a fixed pool of libpq connections.
 * Each public method passes a lambda to withSession, which takes a connection, runs the lambda on
 * a Session and gives the connection back however the call ends. Session::run sorts failures into
 * LostConnection, which makes withSession reset the connection and run the whole lambda again, and
 * StatementError, which goes straight to the caller. A job passes from addJob through claimJob to
 * finishJob, which may also create the entry that the other methods read, rename or hide.
 */
#include "PostgresStorage.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace board {

namespace {

constexpr int kAttempts = 20;
// With 20 attempts there are 19 waits, 4.75 seconds in all, plus whatever the reconnecting itself
// takes.
constexpr auto kBetweenAttempts = std::chrono::milliseconds(250);

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS entries (
  id BIGSERIAL PRIMARY KEY,
  game_key TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  player_hash TEXT NOT NULL,
  score INTEGER NOT NULL,
  replay TEXT NOT NULL,
  at BIGINT NOT NULL,
  hidden BOOLEAN NOT NULL DEFAULT FALSE);
CREATE INDEX IF NOT EXISTS entries_by_score ON entries (hidden, score DESC, id);
CREATE INDEX IF NOT EXISTS entries_by_time ON entries (at);
CREATE TABLE IF NOT EXISTS jobs (
  id BIGSERIAL PRIMARY KEY,
  code TEXT NOT NULL,
  name TEXT NOT NULL,
  player_hash TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'queued',
  created_at BIGINT NOT NULL,
  claimed_at BIGINT,
  verified BOOLEAN,
  score INTEGER,
  entry_id BIGINT,
  reason TEXT);
CREATE INDEX IF NOT EXISTS jobs_waiting ON jobs (state, id);
)";

// A statement's failure that a new connection cannot mend (a fault of the statement).
class StatementError : public StorageError {
public:
    using StorageError::StorageError;
};

// The connection broke under the statement: worth another try on a new one.
class LostConnection : public StorageError {
public:
    using StorageError::StorageError;
};

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

}  // namespace

// One connection taken from the pool for a unit of work.
class PostgresStorage::Session {
public:
    // The session borrows the connection: withSession returns it to the pool, and only the
    // destructor of PostgresStorage closes it.
    explicit Session(PGconn* connection) : connection_(connection) {}

    // Runs a statement with text parameters; its rows.
    ResultPtr run(const char* sql, std::initializer_list<std::string> values) {
        // These pointers look into the strings of values, which outlive the call to PQexecParams.
        std::vector<const char*> texts;
        for (const std::string& value : values)
            texts.push_back(value.c_str());
        ResultPtr result(
            PQexecParams(connection_, sql, static_cast<int>(texts.size()), nullptr, texts.data(), nullptr, nullptr, 0),
            &PQclear);
        // libpq returns a null result when it runs out of memory or cannot send the command, so
        // null counts as a fatal error.
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            return result;
        }
        const std::string reason = PQerrorMessage(connection_);
        // The connection is tested before the SQLSTATE, because a failure noticed by libpq itself
        // carries no such code.
        if (PQstatus(connection_) != CONNECTION_OK) {
            throw LostConnection("postgresql: " + reason);
        }
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        // Class 57 (operator intervention: a shutdown) and 08 (connection) mean the server went.
        if (state && (std::string_view(state).starts_with("57") || std::string_view(state).starts_with("08"))) {
            throw LostConnection("postgresql: " + reason);
        }
        throw StatementError("postgresql: " + reason);
    }

private:
    PGconn* connection_;
};

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }
// NULL reads as 0, so a job without an entry reports entry id 0.
std::int64_t numberAt(const PGresult* result, int row, int column) {
    return PQgetisnull(result, row, column) ? 0 : std::stoll(PQgetvalue(result, row, column));
}
std::string textAt(const PGresult* result, int row, int column) {
    return std::string(PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column)));
}

PGconn* connect(const std::string& url) {
    // PQconnectdb normally returns an object even when connecting fails. It must still be
    // finished, and its message copied out first.
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string reason = PQerrorMessage(connection);
        PQfinish(connection);
        throw LostConnection("postgresql: cannot connect: " + reason);
    }
    // The schema's "already exists, skipping" notices, and the like, are no news.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    return connection;
}

}  // namespace

// The work runs on one pooled connection; when the connection is lost, the work is done
// again on a reset one (a transaction in flight was rolled back by the server).
template <class Work>
auto PostgresStorage::withSession(Work work) {
    // The work may run several times, so it must build its result afresh on each run and begin its
    // own transaction. It must not call another public method: that would take a second connection
    // while holding this one, and a pool of one would wait for ever.
    PGconn* connection = take();
    // The destructor hands the connection back on return and on throw alike, so a failing call
    // does not shrink the pool.
    struct Return {
        PostgresStorage& storage;
        PGconn* connection;
        ~Return() { storage.give(connection); }
    } giveBack{*this, connection};
    for (int attempt = 1;; ++attempt) {
        try {
            if (PQstatus(connection) != CONNECTION_OK) {
                // PQreset reconnects inside the same PGconn, so the pointers in all_ and idle_
                // stay valid.
                PQreset(connection);
                if (PQstatus(connection) != CONNECTION_OK) throw LostConnection(PQerrorMessage(connection));
            }
            Session session(connection);
            return work(session);
        } catch (const LostConnection& lost) {
            // A class 57 error can leave the connection up with a transaction open. On the last
            // attempt the throw below comes before the later reset, so the transaction is ended
            // here, before the connection returns to the pool.
            if (PQstatus(connection) == CONNECTION_OK && PQtransactionStatus(connection) != PQTRANS_IDLE) {
                PQreset(connection);
            }
            if (attempt == kAttempts) throw StorageError(std::string("postgresql unreachable: ") + lost.what());
            std::this_thread::sleep_for(kBetweenAttempts);
            PQreset(connection);
        } catch (const StatementError&) {
            // After an error inside a transaction the server refuses further statements until a
            // rollback. Without it the next user of this connection would inherit the failed
            // transaction.
            if (PQtransactionStatus(connection) != PQTRANS_IDLE) {
                PQclear(PQexec(connection, "ROLLBACK"));
            }
            throw;
        }
    }
}

PostgresStorage::PostgresStorage(const std::string& url, int connections) : url_(url) {
    // The whole pool is opened here and does not grow later. At least one connection is needed,
    // since the schema work below already takes one.
    for (int i = 0; i < connections; ++i) {
        all_.push_back(connect(url_));
        idle_.push_back(all_.back());
    }
    // Several processes may start at once: the schema is made under one lock.
    withSession([](Session& session) {
        session.run("BEGIN", {});
        // The lock belongs to the transaction, so COMMIT or a rollback frees it. Another process
        // asking for the same number waits here, then finds the tables already made.
        session.run("SELECT pg_advisory_xact_lock(7201309)", {});
        // PQexecParams accepts one command per call, so the schema is cut at its semicolons. The
        // newline left after the last one is skipped as blank. A semicolon inside a literal or a
        // comment in kSchema would cut a statement in two.
        for (const char* statement = kSchema; *statement;) {
            const char* end = std::strchr(statement, ';');
            const std::string one(statement, end ? end - statement : std::strlen(statement));
            if (one.find_first_not_of(" \n") != std::string::npos) session.run(one.c_str(), {});
            statement = end ? end + 1 : statement + one.size();
        }
        session.run("COMMIT", {});
        return 0;
    });
}

PostgresStorage::~PostgresStorage() {
    // Goes through all_ rather than idle_, which lacks any connection still in use. No call may be
    // running by now.
    for (PGconn* connection : all_)
        PQfinish(connection);
}

PGconn* PostgresStorage::take() {
    std::unique_lock lock(mutex_);
    // Blocks while every connection is taken, without a time limit. The wait releases the mutex,
    // which lets give add one.
    available_.wait(lock, [this] { return !idle_.empty(); });
    PGconn* connection = idle_.back();
    idle_.pop_back();
    return connection;
}

void PostgresStorage::give(PGconn* connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(connection);
    }
    // One connection came back, so one waiter is woken, after the lock is released so that it need
    // not wait for the mutex again.
    available_.notify_one();
}

std::int64_t PostgresStorage::addJob(const Job& job, std::int64_t now) {
    return withSession([&](Session& session) {
        ResultPtr result =
            session.run("INSERT INTO jobs (code, name, player_hash, created_at) VALUES ($1, $2, $3, $4) RETURNING id",
                        {job.code, job.name, job.playerHash, number(now)});
        return numberAt(result.get(), 0, 0);
    });
}

std::optional<Job> PostgresStorage::claimJob(std::int64_t now, std::int64_t staleBefore) {
    return withSession([&](Session& session) -> std::optional<Job> {
        // Takes the lowest id that is queued or whose claim is too old. With staleBefore 700, a
        // running job claimed at 650 is taken again and one claimed at 700 is left alone. Writing
        // the new claimed_at restarts that period, and finding and marking the job in one
        // statement leaves no gap for another verifier.
        ResultPtr result = session.run(
            "UPDATE jobs SET state = 'running', claimed_at = $1 WHERE id = (SELECT id FROM jobs WHERE "
            "state = 'queued' OR (state = 'running' AND claimed_at < $2) ORDER BY id LIMIT 1 "
            "FOR UPDATE SKIP LOCKED) RETURNING id, code, name, player_hash",
            {number(now), number(staleBefore)});
        if (PQntuples(result.get()) == 0) return std::nullopt;
        const PGresult* r = result.get();
        return Job{numberAt(r, 0, 0), textAt(r, 0, 1), textAt(r, 0, 2), textAt(r, 0, 3)};
    });
}

void PostgresStorage::finishJob(const Job& job, const Verdict& verdict, std::int64_t now) {
    withSession([&](Session& session) {
        // The entry and the finished job are committed together, so a job never reads as done
        // while its entry is missing. If the connection is lost before the commit, the repeat
        // starts from nothing.
        session.run("BEGIN", {});
        std::string entryId;
        if (verdict.verified) {
            // The first post of a game keeps its name, player and time; a later one with the same
            // key adds no row. A job that was claimed twice therefore does not produce two entries
            // for one key.
            session.run(
                "INSERT INTO entries (game_key, name, player_hash, score, replay, at) VALUES ($1, $2, $3, $4, $5, "
                "$6) ON CONFLICT (game_key) DO NOTHING",
                {verdict.gameKey, job.name, job.playerHash, number(verdict.score), job.code, number(now)});
            // The id is looked up separately because an insert skipped by the conflict would
            // return no row. Either way the job points to the entry that holds the key.
            ResultPtr found = session.run("SELECT id FROM entries WHERE game_key = $1", {verdict.gameKey});
            entryId = textAt(found.get(), 0, 0);
        }
        session.run(
            "UPDATE jobs SET state = 'done', verified = $1, score = $2, reason = $3, "
            "entry_id = NULLIF($4, '')::BIGINT, code = '' WHERE id = $5",
            {verdict.verified ? "true" : "false", number(verdict.score), verdict.reason, entryId, number(job.id)});
        session.run("COMMIT", {});
        return 0;
    });
}

JobOutcome PostgresStorage::jobOutcome(std::int64_t jobId) {
    return withSession([&](Session& session) {
        ResultPtr result =
            session.run("SELECT state, verified, score, entry_id, reason FROM jobs WHERE id = $1", {number(jobId)});
        const PGresult* r = result.get();
        JobOutcome outcome;
        // An unknown id, a queued job and a running job all give the default outcome.
        if (PQntuples(r) == 1 && textAt(r, 0, 0) == "done") {
            // PostgreSQL writes a boolean as t or f in text results. The entry id, column 3, comes
            // before the score, column 2, in JobOutcome.
            outcome = {true, textAt(r, 0, 1) == "t", numberAt(r, 0, 3), static_cast<int>(numberAt(r, 0, 2)),
                       textAt(r, 0, 4)};
        }
        return outcome;
    });
}

std::vector<BoardRow> PostgresStorage::board(std::int64_t since, int limit) {
    return withSession([&](Session& session) {
        // Equal scores are ordered by id, so the entry stored earlier stands higher. An entry made
        // exactly at since is included.
        ResultPtr result = session.run(
            "SELECT id, name, score, at FROM entries WHERE hidden = FALSE AND at >= $1 ORDER BY score DESC, id "
            "LIMIT $2",
            {number(since), number(limit)});
        const PGresult* r = result.get();
        std::vector<BoardRow> rows;
        for (int i = 0; i < PQntuples(r); ++i) {
            rows.push_back(
                {numberAt(r, i, 0), textAt(r, i, 1), static_cast<int>(numberAt(r, i, 2)), numberAt(r, i, 3)});
        }
        return rows;
    });
}

std::optional<std::string> PostgresStorage::replay(std::int64_t entryId) {
    return withSession([&](Session& session) -> std::optional<std::string> {
        ResultPtr result =
            session.run("SELECT replay FROM entries WHERE id = $1 AND hidden = FALSE", {number(entryId)});
        if (PQntuples(result.get()) == 0) return std::nullopt;
        return textAt(result.get(), 0, 0);
    });
}

RenameResult PostgresStorage::rename(std::int64_t entryId, const std::string& playerHash, const std::string& name) {
    return withSession([&](Session& session) {
        // This read only tells a missing or hidden entry from someone else's. The update repeats
        // the owner test in its own WHERE, so the permission does not rest on the earlier read.
        ResultPtr owner =
            session.run("SELECT player_hash FROM entries WHERE id = $1 AND hidden = FALSE", {number(entryId)});
        if (PQntuples(owner.get()) == 0) return RenameResult::NotFound;
        ResultPtr renamed = session.run("UPDATE entries SET name = $1 WHERE id = $2 AND player_hash = $3 RETURNING id",
                                        {name, number(entryId), playerHash});
        return PQntuples(renamed.get()) == 1 ? RenameResult::Renamed : RenameResult::NotYours;
    });
}

bool PostgresStorage::hide(std::int64_t entryId) {
    return withSession([&](Session& session) {
        // RETURNING gives a row for each entry matched, so hiding one that is already hidden still
        // returns true, and false means there is no such id.
        ResultPtr result =
            session.run("UPDATE entries SET hidden = TRUE WHERE id = $1 RETURNING id", {number(entryId)});
        return PQntuples(result.get()) == 1;
    });
}

}  // namespace board
