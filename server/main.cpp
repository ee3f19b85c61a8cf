// sketch-hoops-board: the world board's server. Every score on it is a game the server
// played back itself (the game's --verify, in a child process with limits); see README.md.
#include <httplib.h>

#include <sched.h>
#include <sys/socket.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BoardApi.h"
#include "BoardOptions.h"
#include "Storage.h"
#include "Submission.h"
#include "Verifier.h"
#include "VerifierPool.h"

namespace {

constexpr time_t kReadTimeoutSeconds = 5;
constexpr time_t kWriteTimeoutSeconds = 5;
constexpr std::size_t kKeepAliveRequests = 1000;
// Connections waiting to be accepted: the library listens with room for 5, at which a crowd
// of players connecting at once waits seconds for the kernel's retries.
constexpr int kListenBacklog = 4096;

httplib::Server* running = nullptr;

void stopOnSignal(int) {
    if (running) running->stop();
}

std::string operatorToken() {
    const char* token = std::getenv("SKETCH_BOARD_OPERATOR_TOKEN");
    return token ? token : "";
}

// The cores this process may run on (taskset, a container's share), not the machine's.
int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
}

// Answers go out as soon as they are written (a response is two writes: without this each
// waited for the client's delayed acknowledgement); the listening socket is remembered so
// that its backlog can be widened once bound.
void configure(httplib::Server& server, const board::BoardOptions& options, int& listening) {
    server.new_task_queue = [workers = options.workers] { return new httplib::ThreadPool(workers); };
    server.set_tcp_nodelay(true);
    server.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    server.set_payload_max_length(board::kLargestBody);
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kWriteTimeoutSeconds, 0);
    server.set_keep_alive_max_count(kKeepAliveRequests);
    server.set_keep_alive_timeout(kReadTimeoutSeconds);
    server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
        std::string reason = "the board failed";
        try {
            std::rethrow_exception(failure);
        } catch (const board::StorageError& error) {
            std::fprintf(stderr, "sketch-hoops-board: %s\n", error.what());
            reason = "the board's database cannot be reached: try again later";
        } catch (const std::exception& error) {
            std::fprintf(stderr, "sketch-hoops-board: %s\n", error.what());
        }
        response.status = 503;
        response.set_content("{\"error\":\"" + reason + "\"}", "application/json");
    });
    // httplib answers a body beyond the limit with an empty 413; the API says why.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 413 && response.body.empty()) {
            response.set_content(
                R"({"id":null,"status":"rejected","score":null,"reason":"the body is larger than the board takes"})",
                "application/json");
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    const board::BoardOptionsResult parsed = board::parseBoardOptions({argv + 1, argv + argc});
    if (parsed.help) {
        std::fputs(board::kBoardUsage, stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sketch-hoops-board: %s\n%s", parsed.error.c_str(), board::kBoardUsage);
        return 2;
    }
    const board::BoardOptions& options = parsed.options;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(options.game, ignored)) {
        std::fprintf(stderr, "sketch-hoops-board: --game %s is not the game's binary\n", options.game.c_str());
        return 2;
    }
    if (!options.site.empty() && !std::filesystem::is_directory(options.site, ignored)) {
        std::fprintf(stderr, "sketch-hoops-board: --site %s is not a folder\n", options.site.c_str());
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::unique_ptr<board::Storage> storage = board::openStorage(options.database);
        board::VerifierLimits limits;
        limits.memoryBytes = options.verifyMemoryMegabytes << 20;
        const board::Verifier verifier(options.game, options.temporaryRoot, limits);
        const int verifiers = options.verifiers > 0 ? options.verifiers : usableCores();
        board::VerifierPool pool(*storage, verifier, verifiers);
        board::BoardApi api(*storage, pool, {options.postsPerMinute, options.trustProxy, operatorToken()});
        httplib::Server server;
        int listening = -1;
        configure(server, options, listening);
        api.install(server);
        if (!options.site.empty()) {
            server.set_mount_point("/", options.site);
            server.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
            server.set_file_extension_and_mimetype_mapping("webmanifest", "application/manifest+json");
            server.set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
        }
        if (!server.bind_to_port(options.host, options.port)) {
            std::fprintf(stderr, "sketch-hoops-board: cannot listen on %s:%d\n", options.host.c_str(), options.port);
            return 1;
        }
        if (listening >= 0) ::listen(listening, kListenBacklog);  // on Linux, widens the backlog
        running = &server;
        std::signal(SIGTERM, stopOnSignal);
        std::signal(SIGINT, stopOnSignal);
        std::printf("sketch-hoops-board: listening on %s:%d, %d verifiers\n", options.host.c_str(), options.port,
                    verifiers);
        std::fflush(stdout);
        server.listen_after_bind();
        running = nullptr;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sketch-hoops-board: %s\n", error.what());
        return 1;
    }
    return 0;
}
