#pragma once
#include <string>

#include "BoardCache.h"
#include "RateLimiter.h"
#include "Storage.h"
#include "VerifierPool.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace board {

struct ApiSettings {
    double postsPerMinute = 20;
    bool trustProxy = false;
    std::string operatorToken;  // "" = nobody may hide entries
};

// The board's HTTP API on a server:
//   POST /api/scores                 {"name", "player", "replay"} -> {"id", "status", "score", "reason"}
//   GET  /api/board?period=all|day|week&limit=N -> {"rows": [{"rank", "name", "score", "id", "at"}]}
//   GET  /api/replays/ID             the entry's share code, as text
//   POST /api/entries/ID/name        {"player", "name"}: the entry's own player renames it
//   POST /api/entries/ID/hide        with "Authorization: Bearer <operator token>"
//   GET  /api/health
class BoardApi {
public:
    BoardApi(Storage& storage, VerifierPool& verifiers, ApiSettings settings);
    void install(httplib::Server& server);

private:
    void postScore(const httplib::Request& request, httplib::Response& response);
    void getBoard(const httplib::Request& request, httplib::Response& response);
    void getReplay(const httplib::Request& request, httplib::Response& response);
    void renameEntry(const httplib::Request& request, httplib::Response& response);
    void hideEntry(const httplib::Request& request, httplib::Response& response);
    std::string addressOf(const httplib::Request& request) const;

    Storage& storage_;
    VerifierPool& verifiers_;
    ApiSettings settings_;
    RateLimiter perAddress_;
    RateLimiter perPlayer_;
    BoardCache cache_;
};

// The board's JSON for rows already in order: ranks shared by equal scores.
std::string boardJson(const std::vector<BoardRow>& rows);
// "2026-12-31T02:53:28Z"
std::string utcText(std::int64_t secondsSince1970);

}  // namespace board
