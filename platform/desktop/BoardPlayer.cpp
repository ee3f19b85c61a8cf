/*
 * Keeps the player's secret and the ids of their posted entries in one JSON file in the data
 * folder. Nothing but the folder is held in memory: each read or change loads the file afresh.
 * secret and rememberEntry alter one key of the loaded object and write the whole object back,
 * which is how keys unknown to this code survive.
 */
#include "BoardPlayer.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/DurableFile.h"
#include "core/FileUtils.h"

namespace desktop {

namespace {

constexpr std::size_t kSecretBytes = 32;

// The file's object; {} when there is none, or (named on stderr) when it is damaged.
nlohmann::json load(const std::string& path) {
    std::string text, error;
    if (!engine::FileUtils::instance().exists(path) || !engine::FileUtils::instance().readFile(path, text, error)) {
        return nlohmann::json::object();
    }
    nlohmann::json state = nlohmann::json::parse(text, nullptr, false);
    // The parse is told not to throw, so malformed text gives a discarded value, which is no
    // object either; one test covers both that and valid JSON of another kind, such as a list.
    if (!state.is_object()) {
        std::fprintf(stderr, "sketch-hoops: %s is damaged; the world board's player starts afresh\n", path.c_str());
        return nlohmann::json::object();
    }
    return state;
}

bool randomHex(std::string& hex, std::string& error) {
    std::array<unsigned char, kSecretBytes> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        // getrandom may give fewer bytes than asked for, or be interrupted by a signal (EINTR);
        // the loop then asks again for what is still lacking.
        const ssize_t read = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (read < 0 && errno != EINTR) {
            error = std::string("no random bytes: ") + std::strerror(errno);
            return false;
        }
        got += read > 0 ? static_cast<std::size_t>(read) : 0;
    }
    constexpr const char* kDigits = "0123456789abcdef";
    hex.clear();
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return true;
}

}  // namespace

BoardPlayer::BoardPlayer(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string BoardPlayer::path() const { return dataDir_ + "/" + kFileName; }

std::string BoardPlayer::secret(std::string& error) {
    nlohmann::json state = load(path());
    if (state.contains("player") && state["player"].is_string() && !state["player"].get<std::string>().empty()) {
        return state["player"].get<std::string>();
    }
    std::string secret;
    if (!randomHex(secret, error)) {
        return "";
    }
    state["player"] = secret;
    // The secret is returned only once it is on disk.
    return engine::writeDurably(dataDir_, path(), state.dump(), error) ? secret : "";
}

std::vector<std::string> BoardPlayer::ownEntries() const {
    const nlohmann::json state = load(path());
    std::vector<std::string> own;
    if (!state.contains("own") || !state["own"].is_array()) {
        return own;
    }
    for (const nlohmann::json& id : state["own"]) {
        // Ids may be stored as numbers or as strings; both come out as text, and other kinds are
        // left out.
        if (id.is_number_integer()) {
            own.push_back(std::to_string(id.get<long long>()));
        } else if (id.is_string()) {
            own.push_back(id.get<std::string>());
        }
    }
    return own;
}

// Kept as the page keeps them: numbers.
bool BoardPlayer::rememberEntry(long long id, std::string& error) {
    nlohmann::json state = load(path());
    if (!state.contains("own") || !state["own"].is_array()) {
        state["own"] = nlohmann::json::array();
    }
    // Only an equal number counts as already present, so remembering the same id twice adds it
    // once.
    if (std::find(state["own"].begin(), state["own"].end(), id) == state["own"].end()) {
        state["own"].push_back(id);
    }
    return engine::writeDurably(dataDir_, path(), state.dump(), error);
}

}  // namespace desktop
