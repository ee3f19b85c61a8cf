// board-load: many loopback clients reading the board's API at a steady rate, each on its
// own kept-alive connection, for a few seconds; prints the rate reached and the latency.
// A request's latency counts from when it was due, not from when it went out, so that a
// server falling behind shows in the figures instead of slowing the clients down.
//
//   board-load --port N [--clients 1000] [--rate 6000] [--seconds 5] [--path /api/board]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One connection and the single request it may have open. `due` is the time that request should go
// out, or should have gone out while `waiting` is set; `received` gathers the answer until it is
// whole.
struct Client {
    int fd = -1;
    Clock::time_point due;
    bool waiting = false;
    std::string received;
};

struct Settings {
    int port = 0;
    int clients = 1000;
    double rate = 6000;
    double seconds = 5;
    std::string path = "/api/board?period=all&limit=20";
};

// Options come as pairs of name and value; an unknown name fails the parse. atoi and atof give 0
// for text that is no number, so `--rate fast` is refused by the range checks at the end, as is a
// missing port, whose default is 0.
bool readSettings(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--port")
            s.port = std::atoi(value);
        else if (name == "--clients")
            s.clients = std::atoi(value);
        else if (name == "--rate")
            s.rate = std::atof(value);
        else if (name == "--seconds")
            s.seconds = std::atof(value);
        else if (name == "--path")
            s.path = value;
        else
            return false;
    }
    return s.port > 0 && s.clients > 0 && s.rate > 0 && s.seconds > 0 && s.seconds <= 60;
}

int connectLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    // Without TCP_NODELAY the kernel may hold a small request back, and that wait would count as
    // the server's latency.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

// A whole response: headers, then as many bytes as Content-Length says.
bool complete(const std::string& received) {
    const std::size_t end = received.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    // A Content-Length found beyond the end of the headers belongs to the body and is ignored;
    // without one the answer is whole once its headers are in. With the blank line at 80 and a
    // length of 200, 80 + 4 + 200 = 284 bytes are needed. The 16 skips the header's name, colon
    // and space.
    const std::size_t length = received.find("Content-Length: ");
    if (length == std::string::npos || length > end) return true;
    return received.size() >= end + 4 + std::strtoul(received.c_str() + length + 16, nullptr, 10);
}

// The clients' side of one pass: sends what is due, takes the responses that came.
// Latencies are kept only while measuring.
class Load {
public:
    // Each client asks once per interval, so that together they reach the rate: 1000 clients at
    // 6000 a second give one request per client about every 167 ms. Settings and clients are held
    // by reference and must outlive this object.
    Load(const Settings& settings, std::vector<Client>& clients, int poller) :
        settings_(settings),
        clients_(clients),
        poller_(poller),
        request_("GET " + settings.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
        interval_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(settings.clients / settings.rate))) {}

    void add(std::size_t index, Clock::time_point due) {
        clients_[index].due = due;
        // The event carries the client's index, which stays right when a reconnect changes its
        // descriptor.
        epoll_event event{EPOLLIN, {.u64 = index}};
        epoll_ctl(poller_, EPOLL_CTL_ADD, clients_[index].fd, &event);
    }

    // A client still waiting for an answer is passed over, so no connection has two requests open
    // at once. The wait is kept short because a request falling due during it goes out only in the
    // next pass.
    void pass(bool measuring, int waitMilliseconds) {
        const auto now = Clock::now();
        for (Client& c : clients_) {
            if (c.fd >= 0 && !c.waiting && c.due <= now) {
                if (write(c.fd, request_.data(), request_.size()) != static_cast<ssize_t>(request_.size())) ++failures;
                c.waiting = true;
            }
        }
        const int ready = epoll_wait(poller_, events_, kEvents, waitMilliseconds);
        for (int e = 0; e < ready; ++e)
            receive(events_[e].data.u64, measuring);
    }

    // Before the measurement, the connected clients ask once a second, so that the server
    // keeps their connections while the others connect.
    void keepWarm(std::size_t connected) {
        for (std::size_t i = 0; i < connected; ++i)
            if (!clients_[i].waiting)
                clients_[i].due = std::max(clients_[i].due, Clock::now() + std::chrono::seconds(1));
        pass(false, 0);
    }

    // With 1000 clients and an interval of 167 ms, client 500 is first due about 83 ms after the
    // start, so the requests do not arrive in one burst. Failures counted before the measurement
    // are dropped.
    void startAt(Clock::time_point start) {
        for (std::size_t i = 0; i < clients_.size(); ++i)  // spread over the first interval
            clients_[i].due = start + interval_ * static_cast<long>(i) / static_cast<long>(clients_.size());
        failures = 0;
    }

    std::vector<double> latencies;
    long failures = 0;

private:
    static constexpr int kEvents = 1024;

    // Reads one buffer per event. epoll is level-triggered here, so bytes left in the socket are
    // reported again by the next wait.
    void receive(std::size_t index, bool measuring) {
        Client& c = clients_[index];
        char buffer[16384];
        const ssize_t got = read(c.fd, buffer, sizeof buffer);
        // A closed or failed connection is replaced. `due` stays as it was, so the request is sent
        // anew and its latency still runs from the first due time. If reconnecting fails too, fd
        // stays -1 and pass() skips the client.
        if (got <= 0) {
            ++failures;
            epoll_ctl(poller_, EPOLL_CTL_DEL, c.fd, nullptr);
            close(c.fd);
            c.fd = connectLoopback(settings_.port);
            c.waiting = false;
            c.received.clear();
            if (c.fd >= 0) add(index, c.due);
            return;
        }
        c.received.append(buffer, static_cast<std::size_t>(got));
        if (!complete(c.received)) return;
        if (c.received.compare(0, 12, "HTTP/1.1 200") != 0) ++failures;
        if (measuring) latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.due).count());
        c.received.clear();
        c.waiting = false;
        // Counted from the old due time, not from now. If an answer takes 400 ms at an interval of
        // 167 ms, the next request is already 233 ms late when it is sent, and its latency
        // includes that.
        c.due += interval_;
    }

    const Settings& settings_;
    std::vector<Client>& clients_;
    int poller_;
    std::string request_;
    Clock::duration interval_;
    epoll_event events_[kEvents];
};

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!readSettings(argc, argv, s)) {
        std::fprintf(stderr, "usage: board-load --port N [--clients N] [--rate PER-SECOND] [--seconds S] [--path P]\n");
        return 2;
    }
    const int poller = epoll_create1(0);
    std::vector<Client> clients(static_cast<std::size_t>(s.clients));
    Load load(s, clients, poller);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i].fd = connectLoopback(s.port);
        if (clients[i].fd < 0) {
            std::fprintf(stderr, "board-load: client %zu cannot connect\n", i);
            return 1;
        }
        load.add(i, Clock::now());
        load.keepWarm(i + 1);
    }
    const auto start = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < start)
        load.pass(false, 1);  // the warm-up answers in flight
    load.startAt(start);
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
    // Room for a fifth more than asked, 36000 at 6000 a second for 5 s, keeps reallocation out of
    // the measured loop.
    load.latencies.reserve(static_cast<std::size_t>(s.rate * s.seconds * 1.2));
    while (Clock::now() < end)
        load.pass(true, 1);
    std::vector<double>& latencies = load.latencies;
    std::sort(latencies.begin(), latencies.end());
    // The value at fraction q of the sorted latencies: of 1000, 0.5 picks index 500 and 0.99 index
    // 990. The cap keeps the index inside the list for q = 1.
    const auto at = [&](double q) {
        return latencies.empty() ? 0.0 : latencies[std::min(latencies.size() - 1, std::size_t(q * latencies.size()))];
    };
    std::printf(
        "{\"clients\":%d,\"asked_per_s\":%.0f,\"answered_per_s\":%.0f,\"p50_ms\":%.2f,\"p99_ms\":%.2f,"
        "\"max_ms\":%.2f,\"failures\":%ld}\n",
        s.clients, s.rate, latencies.size() / s.seconds, at(0.5), at(0.99), latencies.empty() ? 0.0 : latencies.back(),
        load.failures);
    for (Client& c : clients)
        close(c.fd);
    return 0;
}
