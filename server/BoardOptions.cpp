/*
 * Turns the command line into the board's options. One loop matches each name and checks its
 * value, and the first fault ends the parse with a message in the result. Needed options are
 * checked after the loop, so their order on the command line is free. A repeated option overwrites
 * the earlier one.
 */
#include "BoardOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace board {

const char* const kBoardUsage =
    "usage: sketch-hoops-board --listen HOST:PORT --db sqlite:PATH|postgresql://... --game PATH-TO-sketch-hoops\n"
    "                          [--site DIR] [--verifiers N] [--workers N] [--posts-per-minute N]\n"
    "                          [--temp DIR ($TMPDIR, else /dev/shm, else /tmp)] [--trust-proxy]\n"
    "                          [--verify-memory MB (1024; 0: unbounded, for a sanitizer build of the game)]\n"
    "The operator token, which hides entries, is read from SKETCH_BOARD_OPERATOR_TOKEN.\n";

namespace {

template <class Number>
bool number(std::string_view text, Number& value, Number least, Number most) {
    // The parse must reach the end of the text, so "80x" and " 80" are refused. The value may
    // already be overwritten when the range test fails, so callers must not use it after false.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && status == std::errc() && end == text.data() + text.size() && value >= least &&
           value <= most;
}

// "127.0.0.1:8080", "[::1]:8080".
bool listenAddress(std::string_view text, BoardOptions& options) {
    // The last colon separates the port, because an IPv6 host has colons of its own. Its brackets
    // are dropped below.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    options.host = std::string(host);
    return number(text.substr(colon + 1), options.port, 1, 65535);
}

bool databaseUrl(std::string_view text) {
    // "sqlite:" is 7 characters long, so a path must follow it. For PostgreSQL just the prefix is
    // checked here.
    return (text.starts_with("sqlite:") && text.size() > 7) || text.starts_with("postgresql://") ||
           text.starts_with("postgres://");
}

// A verification's folder is thrown away after it: in memory (/dev/shm) its saves skip the
// disk, whose syncs cost a three-minute session a third of its CPU time.
std::string defaultTemporaryRoot() {
    const char* temporary = std::getenv("TMPDIR");
    if (temporary && *temporary) return temporary;
    // Creating folders inside a directory takes both write and search permission on it.
    return ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
}

}  // namespace

BoardOptionsResult parseBoardOptions(const std::vector<std::string>& arguments) {
    BoardOptionsResult result;
    BoardOptions& o = result.options;
    // Set before the loop so that --temp can replace it.
    o.temporaryRoot = defaultTemporaryRoot();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            result.help = true;
            return result;
        }
        // An option without a value has to be handled above the line that takes the next argument,
        // or it would swallow its neighbour.
        if (name == "--trust-proxy") {
            o.trustProxy = true;
            continue;
        }
        if (i + 1 == arguments.size()) {
            result.error = name.starts_with("--") ? name + " needs a value" : "unexpected argument '" + name + "'";
            return result;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        if (name == "--listen")
            ok = listenAddress(value, o);
        else if (name == "--db")
            ok = databaseUrl(value), o.database = value;
        else if (name == "--game")
            o.game = value;
        else if (name == "--site")
            o.site = value;
        else if (name == "--temp")
            o.temporaryRoot = value;
        else if (name == "--verifiers")
            ok = number(std::string_view(value), o.verifiers, 1, 256);
        else if (name == "--workers")
            ok = number(std::string_view(value), o.workers, 4, 4096);
        else if (name == "--posts-per-minute")
            ok = number(std::string_view(value), o.postsPerMinute, 0.1, 1e9);
        else if (name == "--verify-memory")
            ok = number(std::string_view(value), o.verifyMemoryMegabytes, std::size_t{0}, std::size_t{1} << 20);
        else {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        // The empty test covers --game, --site and --temp, which have no check of their own.
        if (!ok || value.empty()) {
            result.error = "bad value '" + value + "' for " + name;
            return result;
        }
    }
    // Reports the first missing option. --help has returned before this, so it works alone.
    if (o.host.empty())
        result.error = "--listen HOST:PORT is needed";
    else if (o.database.empty())
        result.error = "--db is needed";
    else if (o.game.empty())
        result.error = "--game is needed";
    return result;
}

}  // namespace board
