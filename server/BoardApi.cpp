/*
 * Answers the board's HTTP requests: each route hands its request to a method that checks the
 * input, works with the storage and writes the reply. A posted score passes two rate limits,
 * becomes a stored job and waits for the verifier pool's outcome. Board reads go through a cache
 * of finished JSON texts. A verified post, a rename and a hide clear that cache once the change is
 * made and before they reply, so the caller's next read shows it.
 */
#include "BoardApi.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>

#include "GameKey.h"
#include "PlayerName.h"
#include "Submission.h"

namespace board {

namespace {

constexpr int kDefaultLimit = 20;
constexpr int kLargestLimit = 100;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr auto kLongestWait = std::chrono::seconds(30);
// This floor decides the burst below 60 posts a minute: the default 20 gives 20 / 12 = 1.67,
// raised to 5, while 120 gives 10.
constexpr double kLeastBurst = 5;

using nlohmann::json;

// A burst of five posts, or of five seconds' worth when the rate is high: at a high rate a
// burst of five would be spent by posts that merely arrive together.
double burstFor(double perMinute) { return std::max(kLeastBurst, perMinute / 12); }

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    // With the replace handler, bytes that are not valid UTF-8 come out as replacement characters;
    // the default handler would throw from inside the reply.
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Carries the same four fields as the reply to a verified post, with nulls for what does not
// exist, so a client reads one shape for both. Other errors use the single "error" field of
// failure().
void rejected(httplib::Response& response, int status, const std::string& reason) {
    reply(response, status, {{"id", nullptr}, {"status", "rejected"}, {"score", nullptr}, {"reason", reason}});
}

void failure(httplib::Response& response, int status, const std::string& reason) {
    reply(response, status, {{"error", reason}});
}

// The entry's number from the path; nothing for a number out of range.
std::optional<std::int64_t> entryId(const httplib::Request& request) {
    try {
        // The routes admit 1 to 18 digits, which fit in 64 bits, so the catch matters if a route's
        // pattern is widened. Zero does pass the pattern and is turned away by the test below.
        const std::int64_t id = std::stoll(request.matches[1].str());
        if (id > 0) return id;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<json> jsonBody(const httplib::Request& request) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value. An
    // array or a bare number parses well but is refused too, because callers look fields up by
    // name.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

// A missing field and one of another type both read as "", so callers need one check for either
// case.
std::string stringField(const json& body, const char* name) {
    const auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

bool sameSecret(const std::string& given, const std::string& expected) {
    // The sizes must match first, since the comparison reads the same number of bytes from both
    // strings. CRYPTO_memcmp takes the same time wherever the first difference lies, which == does
    // not promise. An empty expected text matches nothing.
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

std::string utcText(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    // gmtime_r fills the caller's own struct; gmtime would share one between requests served at
    // the same time.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string boardJson(const std::vector<BoardRow>& rows) {
    json list = json::array();
    int rank = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rank is the row's position, held while the score repeats: 90, 80, 80, 70 rank 1, 2,
        // 2, 4. Just the neighbouring row is compared, so equal scores must stand together.
        if (i == 0 || rows[i].score != rows[i - 1].score) rank = static_cast<int>(i) + 1;
        list.push_back({{"rank", rank},
                        {"name", rows[i].name},
                        {"score", rows[i].score},
                        {"id", rows[i].id},
                        {"at", utcText(rows[i].at)}});
    }
    return json{{"rows", list}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Both limiters read settings_, not the moved-from parameter, so settings_ must stay declared
// before them in the class.
BoardApi::BoardApi(Storage& storage, VerifierPool& verifiers, ApiSettings settings) :
    storage_(storage),
    verifiers_(verifiers),
    settings_(std::move(settings)),
    perAddress_(settings_.postsPerMinute, burstFor(settings_.postsPerMinute)),
    perPlayer_(settings_.postsPerMinute, burstFor(settings_.postsPerMinute)) {}

// The handlers keep `this`, so the API must outlive the server's use of them. The bracketed group
// in a path is what entryId() reads as matches[1].
void BoardApi::install(httplib::Server& server) {
    server.Post("/api/scores", [this](const auto& request, auto& response) { postScore(request, response); });
    server.Get("/api/board", [this](const auto& request, auto& response) { getBoard(request, response); });
    server.Get(R"(/api/replays/(\d{1,18}))",
               [this](const auto& request, auto& response) { getReplay(request, response); });
    server.Post(R"(/api/entries/(\d{1,18})/name)",
                [this](const auto& request, auto& response) { renameEntry(request, response); });
    server.Post(R"(/api/entries/(\d{1,18})/hide)",
                [this](const auto& request, auto& response) { hideEntry(request, response); });
    server.Get("/api/health", [](const auto&, auto& response) { reply(response, 200, {{"ok", true}}); });
}

// Behind a proxy every request comes from the proxy; the address it saw is the last one
// it appended. Without --trust-proxy that header is the client's own word and ignored.
std::string BoardApi::addressOf(const httplib::Request& request) const {
    if (settings_.trustProxy && request.has_header("X-Forwarded-For")) {
        const std::string hops = request.get_header_value("X-Forwarded-For");
        const std::size_t comma = hops.rfind(',');
        const std::string last = comma == std::string::npos ? hops : hops.substr(comma + 1);
        // From "a, b" the part after the comma is " b", and the space is cut to give "b". If
        // nothing but spaces follows the last comma, the connection's own address is used.
        const std::size_t start = last.find_first_not_of(' ');
        if (start != std::string::npos) return last.substr(start);
    }
    return request.remote_addr;
}

// The address is counted before anything is read, so that a flood of bad posts is cut off
// as soon as good ones are.
void BoardApi::postScore(const httplib::Request& request, httplib::Response& response) {
    if (!perAddress_.allow(addressOf(request))) {
        response.set_header("Retry-After", "60");
        rejected(response, 429, "too many posts: try again in a minute");
        return;
    }
    Submission submission;
    const SubmissionCheck check = readSubmission(request.body, submission);
    if (check.fault != SubmissionFault::None) {
        rejected(response, check.fault == SubmissionFault::TooLarge ? 413 : 400, check.reason);
        return;
    }
    // The limiter and the storage get the hash, not the player text itself. renameEntry() hashes
    // the same way; if the two differed, players could no longer rename their entries.
    const std::string playerHash = sha256Hex(submission.player);
    if (!perPlayer_.allow(playerHash)) {
        response.set_header("Retry-After", "60");
        rejected(response, 429, "too many posts: try again in a minute");
        return;
    }
    // The job is stored before the pool is woken, so a woken verifier can find it.
    const std::int64_t job = storage_.addJob({0, submission.code, submission.name, playerHash}, now());
    verifiers_.wake();
    // Running out of time gives a 503 and not a rejection, since nothing has been decided about
    // the game. The stored job is not withdrawn here.
    const std::optional<JobOutcome> outcome = verifiers_.await(job, kLongestWait);
    if (!outcome) {
        failure(response, 503, "the verification is taking too long: post again later");
        return;
    }
    if (!outcome->verified) {
        rejected(response, 422, outcome->reason);
        return;
    }
    cache_.forget();
    reply(response, 201,
          {{"id", outcome->entryId}, {"status", "verified"}, {"score", outcome->score}, {"reason", nullptr}});
}

void BoardApi::getBoard(const httplib::Request& request, httplib::Response& response) {
    const std::string period = request.has_param("period") ? request.get_param_value("period") : "all";
    // Zero is the start of 1970, so "all" sets no real lower bound.
    std::int64_t since = 0;
    if (period == "day")
        since = now() - kDay;
    else if (period == "week")
        since = now() - 7 * kDay;
    else if (period != "all")
        return failure(response, 400, "period is all, day or week");
    int limit = kDefaultLimit;
    if (request.has_param("limit")) {
        const std::string text = request.get_param_value("limit");
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), limit);
        // The whole text must be the number: "12x" stops the parse before the end and is refused,
        // as are "0" and "101".
        if (text.empty() || status != std::errc() || end != text.data() + text.size() || limit < 1 ||
            limit > kLargestLimit) {
            return failure(response, 400, "limit is a number from 1 to 100");
        }
    }
    // The key is built from the parsed limit, so "020" and "20" share one answer. `since` stays
    // out of it: it moves with the clock, and would give each second a key of its own.
    const std::string key = period + "/" + std::to_string(limit);
    const std::string text = cache_.get(key, [&] { return boardJson(storage_.board(since, limit)); });
    response.set_header("Cache-Control", "no-store");
    response.set_content(text, "application/json");
}

void BoardApi::getReplay(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> id = entryId(request);
    const std::optional<std::string> code = id ? storage_.replay(*id) : std::nullopt;
    if (!code) return failure(response, 404, "no such entry");
    // A replay may be kept by browsers and proxies for a day (86400 seconds), unlike the board,
    // which is sent with no-store.
    response.set_header("Cache-Control", "public, max-age=86400");
    response.set_content(*code, "text/plain; charset=utf-8");
}

void BoardApi::renameEntry(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int64_t> id = entryId(request);
    const std::optional<json> body = jsonBody(request);
    if (!id || !body) return failure(response, 400, "the body is not a JSON object");
    const std::string player = stringField(*body, "player");
    const std::string name = stringField(*body, "name");
    if (const std::string fault = playerFault(player); !fault.empty()) return failure(response, 400, fault);
    if (const std::string fault = nameFault(name); !fault.empty()) return failure(response, 400, fault);
    // Renames draw on the same allowance as the player's posts. It is charged after the checks
    // above, so a malformed request costs nothing.
    if (!perPlayer_.allow(sha256Hex(player))) return failure(response, 429, "too many changes: try again in a minute");
    // The storage compares the hash with the entry's owner, which is how another player's entry is
    // told from a missing one.
    switch (storage_.rename(*id, sha256Hex(player), name)) {
        case RenameResult::NotFound: return failure(response, 404, "no such entry");
        case RenameResult::NotYours: return failure(response, 403, "the entry is another player's");
        case RenameResult::Renamed: break;
    }
    cache_.forget();
    reply(response, 200, {{"id", *id}, {"name", name}});
}

void BoardApi::hideEntry(const httplib::Request& request, httplib::Response& response) {
    const std::string given = request.get_header_value("Authorization");
    // The empty token needs its own test: the expected text would then be "Bearer ", which is not
    // empty and so would pass sameSecret()'s own guard.
    if (settings_.operatorToken.empty() || !sameSecret(given, "Bearer " + settings_.operatorToken)) {
        return failure(response, 403, "hiding an entry needs the operator's token");
    }
    // The entry is looked up after the token check, so a caller without the token gets the same
    // 403 whether or not the entry exists.
    const std::optional<std::int64_t> id = entryId(request);
    if (!id || !storage_.hide(*id)) return failure(response, 404, "no such entry");
    cache_.forget();
    reply(response, 200, {{"id", *id}, {"hidden", true}});
}

}  // namespace board
