#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace board {

// A post waiting for its verification, or done with it.
struct Job {
    std::int64_t id = 0;
    std::string code;        // the share code as posted
    std::string name;        // checked already
    std::string playerHash;  // hex SHA-256 of the player's secret
};

// What a verification decided, written with the job in one transaction.
struct Verdict {
    bool verified = false;
    int score = 0;
    std::string gameKey;  // the same game gives the same key, whoever posts it
    std::string reason;   // why not, when not
};

struct JobOutcome {
    bool done = false;
    bool verified = false;
    std::int64_t entryId = 0;  // the entry the game is on (its first poster's), when verified
    int score = 0;
    std::string reason;
};

struct BoardRow {
    std::int64_t id = 0;
    std::string name;
    int score = 0;
    std::int64_t at = 0;  // seconds since 1970, UTC
};

enum class RenameResult { Renamed, NotFound, NotYours };

// Where the board lives. Every method may be called from several threads; every one
// throws StorageError when the database cannot be reached (after trying to reconnect),
// and nothing is half written then. All values go in as bound parameters.
class Storage {
public:
    virtual ~Storage() = default;

    // Queues a post for verification; its id.
    virtual std::int64_t addJob(const Job& job, std::int64_t now) = 0;
    // Takes the oldest queued job (or one claimed before `staleBefore` by a verifier that
    // never finished it), so that no other verifier takes it too; nothing when none waits.
    virtual std::optional<Job> claimJob(std::int64_t now, std::int64_t staleBefore) = 0;
    // Records the verdict and, for a verified game not yet on the board, its entry.
    virtual void finishJob(const Job& job, const Verdict& verdict, std::int64_t now) = 0;
    virtual JobOutcome jobOutcome(std::int64_t jobId) = 0;

    // The best visible entries since `since`, best first, ties by who was first.
    virtual std::vector<BoardRow> board(std::int64_t since, int limit) = 0;
    // The share code of a visible entry.
    virtual std::optional<std::string> replay(std::int64_t entryId) = 0;
    virtual RenameResult rename(std::int64_t entryId, const std::string& playerHash, const std::string& name) = 0;
    // False when there is no such entry.
    virtual bool hide(std::int64_t entryId) = 0;
};

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); throws StorageError for
// anything else or a database that cannot be opened.
std::unique_ptr<Storage> openStorage(const std::string& url);

}  // namespace board
