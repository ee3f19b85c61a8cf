/*
 * Keeps entries and verification jobs in a single SQLite file over one connection. Each public
 * method locks mutex_, then runs Statement objects, which bind values, step through rows and
 * finalise themselves. Methods that need several steps to hold together open a Transaction first,
 * which rolls back unless commit is reached. SQLite errors that these helpers detect surface as
 * StorageError.
 */
#include "SqliteStorage.h"

#include <sqlite3.h>

#include <variant>

namespace board {

namespace {

// How long a call waits for a lock held by another connection, such as another process on the same
// file, before it fails.
constexpr int kBusyMilliseconds = 10000;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS entries (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  game_key TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  player_hash TEXT NOT NULL,
  score INTEGER NOT NULL,
  replay TEXT NOT NULL,
  at INTEGER NOT NULL,
  hidden INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS entries_by_score ON entries (hidden, score DESC, id);
CREATE INDEX IF NOT EXISTS entries_by_time ON entries (at);
CREATE TABLE IF NOT EXISTS jobs (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL,
  name TEXT NOT NULL,
  player_hash TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'queued',
  created_at INTEGER NOT NULL,
  claimed_at INTEGER,
  verified INTEGER,
  score INTEGER,
  entry_id INTEGER,
  reason TEXT);
CREATE INDEX IF NOT EXISTS jobs_waiting ON jobs (state, id);
)";

using Value = std::variant<std::int64_t, std::string>;

// One prepared statement with its values bound, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> values) : db_(db) {
        check(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
        // SQLite numbers parameters from 1, in the order of the question marks, so the values must
        // be listed in that order.
        int index = 1;
        for (const Value& value : values) {
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                check(sqlite3_bind_int64(statement_, index++, *number));
            } else {
                const std::string& text = std::get<std::string>(value);
                // SQLITE_TRANSIENT makes SQLite copy the text at once. The strings often live in a
                // temporary list that is gone before step runs.
                check(sqlite3_bind_text(statement_, index++, text.data(), static_cast<int>(text.size()),
                                        SQLITE_TRANSIENT));
            }
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        // Neither a row nor the end, so this throws; the return after it only satisfies the
        // signature.
        check(result);
        return false;
    }
    std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const {
        // The text is fetched before its length, because fetching may convert the value and change
        // the byte count. NULL comes back as a null pointer and is turned into an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    void check(int result) const {
        if (result != SQLITE_OK) {
            throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        }
    }
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The reason is copied before the message is freed, since SQLite allocated it and the
        // exception needs it afterwards.
        const std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw StorageError("sqlite: " + reason);
    }
}

// A write transaction taken at once, rolled back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout. A plain BEGIN
    // would take it at the first write, which could fail after the reads were done.
    explicit Transaction(sqlite3* db) : db_(db) { execute(db_, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        // Calls sqlite3_exec directly and ignores the result, because a destructor must not throw
        // while another error is on its way out.
        if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        // If COMMIT throws, committed_ stays false and the destructor rolls back.
        execute(db_, "COMMIT");
        committed_ = true;
    }

private:
    sqlite3* db_;
    bool committed_ = false;
};

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails, to carry the message. It has
        // to be closed after the message is copied.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StorageError("sqlite: cannot open " + path + ": " + reason);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    try {
        execute(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        execute(db_, kSchema);
    } catch (...) {
        // A constructor that throws does not get its destructor run, so the connection is closed
        // here.
        sqlite3_close(db_);
        throw;
    }
}

SqliteStorage::~SqliteStorage() { sqlite3_close(db_); }

std::int64_t SqliteStorage::addJob(const Job& job, std::int64_t now) {
    // Declared first and so destroyed last: the statement is finalised while the lock is still
    // held.
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT INTO jobs (code, name, player_hash, created_at) VALUES (?, ?, ?, ?) RETURNING id",
                     {job.code, job.name, job.playerHash, now});
    // The first step performs the insert and stops at the returned row, so the id must be read
    // before the statement is finalised.
    insert.step();
    return insert.number(0);
}

std::optional<Job> SqliteStorage::claimJob(std::int64_t now, std::int64_t staleBefore) {
    std::lock_guard lock(mutex_);
    // Declared before the statement, so if something throws the statement is finalised first and
    // the rollback comes after it.
    Transaction transaction(db_);
    // With staleBefore 700, a running job claimed at 650 can be claimed again, but one claimed at
    // 700 cannot.
    Statement claim(db_,
                    "UPDATE jobs SET state = 'running', claimed_at = ? WHERE id = (SELECT id FROM jobs WHERE "
                    "state = 'queued' OR (state = 'running' AND claimed_at < ?) ORDER BY id LIMIT 1) "
                    "RETURNING id, code, name, player_hash",
                    {now, staleBefore});
    std::optional<Job> job;
    if (claim.step()) {
        job = Job{claim.number(0), claim.text(1), claim.text(2), claim.text(3)};
    }
    // Runs the statement to its end. SQLite refuses to commit while a writing statement is still
    // in progress.
    while (claim.step()) {
    }
    transaction.commit();
    return job;
}

void SqliteStorage::finishJob(const Job& job, const Verdict& verdict, std::int64_t now) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    // Stays 0 when the verdict is not verified, and jobOutcome then reports 0 as the entry id.
    std::int64_t entryId = 0;
    if (verdict.verified) {
        // The temporary is finalised at the end of this expression, before the next statement
        // starts. When the key is already there nothing is inserted, and the query below finds the
        // earlier entry for this job to point to.
        Statement(db_,
                  "INSERT INTO entries (game_key, name, player_hash, score, replay, at) VALUES (?, ?, ?, ?, ?, ?) "
                  "ON CONFLICT (game_key) DO NOTHING",
                  {verdict.gameKey, job.name, job.playerHash, std::int64_t{verdict.score}, job.code, now})
            .step();
        Statement found(db_, "SELECT id FROM entries WHERE game_key = ?", {verdict.gameKey});
        if (found.step()) entryId = found.number(0);
    }
    Statement(db_,
              "UPDATE jobs SET state = 'done', verified = ?, score = ?, entry_id = ?, reason = ?, code = '' "
              "WHERE id = ?",
              {std::int64_t{verdict.verified}, std::int64_t{verdict.score}, entryId, verdict.reason, job.id})
        .step();
    transaction.commit();
}

JobOutcome SqliteStorage::jobOutcome(std::int64_t jobId) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT state, verified, score, entry_id, reason FROM jobs WHERE id = ?", {jobId});
    JobOutcome outcome;
    // A missing job and one not yet done both leave the default outcome.
    if (query.step() && query.text(0) == "done") {
        outcome = {true, query.number(1) != 0, query.number(3), static_cast<int>(query.number(2)), query.text(4)};
    }
    return outcome;
}

std::vector<BoardRow> SqliteStorage::board(std::int64_t since, int limit) {
    std::lock_guard lock(mutex_);
    // Equal scores are ordered by id, so the earlier entry stands higher.
    Statement query(db_,
                    "SELECT id, name, score, at FROM entries WHERE hidden = 0 AND at >= ? "
                    "ORDER BY score DESC, id LIMIT ?",
                    {since, std::int64_t{limit}});
    std::vector<BoardRow> rows;
    while (query.step()) {
        rows.push_back({query.number(0), query.text(1), static_cast<int>(query.number(2)), query.number(3)});
    }
    return rows;
}

std::optional<std::string> SqliteStorage::replay(std::int64_t entryId) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT replay FROM entries WHERE id = ? AND hidden = 0", {entryId});
    if (!query.step()) return std::nullopt;
    return query.text(0);
}

RenameResult SqliteStorage::rename(std::int64_t entryId, const std::string& playerHash, const std::string& name) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    // The owner is read under the write lock taken above, so the entry cannot change between this
    // check and the update. The early returns leave through the rollback, with nothing written.
    Statement query(db_, "SELECT player_hash FROM entries WHERE id = ? AND hidden = 0", {entryId});
    if (!query.step()) return RenameResult::NotFound;
    if (query.text(0) != playerHash) return RenameResult::NotYours;
    Statement(db_, "UPDATE entries SET name = ? WHERE id = ?", {name, entryId}).step();
    transaction.commit();
    return RenameResult::Renamed;
}

bool SqliteStorage::hide(std::int64_t entryId) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE entries SET hidden = 1 WHERE id = ? RETURNING id", {entryId});
    // A row comes back whenever the id exists, even if the entry was hidden before.
    return update.step();
}

}  // namespace board
