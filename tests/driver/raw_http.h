// A raw HTTP client for the tests: connects to a loopback port, sends bytes
// as given (in pieces, if asked) and reads everything until the server
// closes, so that status line, headers and body are seen byte for byte.
#pragma once

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A connected socket to 127.0.0.1:port, or -1. A `receiveBuffer` above 0
// fixes the socket's receive buffer (and with it the window the server
// may fill) to that many bytes.
inline int connectLoopback(int port, int receiveBuffer = 0) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// A socket listening on 127.0.0.1:port while it lives, so that no other
// can listen there; `taken` says whether it could take the port.
struct TakenPort {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    bool taken = false;
    explicit TakenPort(int port) {
        int on = 1;  // past connections of the port may linger; a listener never shares it
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        taken = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(socket, 1) == 0;
    }
    ~TakenPort() { close(socket); }
    TakenPort(const TakenPort&) = delete;
    TakenPort& operator=(const TakenPort&) = delete;
};

inline void sendBytes(int socket, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        ssize_t sent = send(socket, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (sent <= 0) return;
        at += static_cast<size_t>(sent);
    }
}

// Everything the server sends until it closes; nullopt when nothing came
// within `waitMs` (the connection stays silent).
inline std::optional<std::string> readUntilClosed(int socket, int waitMs = 5000) {
    std::string answer;
    char buffer[65536];
    for (;;) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, waitMs) <= 0) return answer.empty() ? std::nullopt : std::optional<std::string>(answer);
        ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return answer;
        answer.append(buffer, static_cast<size_t>(got));
    }
}

// Sends `pieces` with `gapMs` between them and returns the whole answer.
inline std::string exchange(int port, const std::vector<std::string>& pieces, int gapMs = 0, int waitMs = 5000) {
    int socket = connectLoopback(port);
    if (socket < 0) return "<no connection>";
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && gapMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        sendBytes(socket, pieces[i]);
    }
    std::string answer = readUntilClosed(socket, waitMs).value_or("");
    close(socket);
    return answer;
}

inline std::string get(int port, const std::string& path, const std::string& method = "GET") {
    return exchange(port, {method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"});
}

// Connections that each sent `first` (nothing when empty) and then stay
// open, unanswered, until the object goes.
struct OpenConnections {
    std::vector<int> sockets;
    OpenConnections(int port, size_t count, const std::string& first = "") {
        for (size_t i = 0; i < count; ++i) {
            int socket = connectLoopback(port);
            if (socket < 0) break;
            if (!first.empty()) sendBytes(socket, first);
            sockets.push_back(socket);
        }
    }
    ~OpenConnections() {
        for (int socket : sockets) close(socket);
    }
};

// Timed GET requests for each path in turn, `rounds` times: the median and
// the slowest time in milliseconds, and how many answers were not 200 OK
// within `waitMs`.
struct Timings {
    double median = 0, slowest = 0;
    int failed = 0;
};
inline Timings timeRequests(int port, const std::vector<std::string>& paths, int rounds, int waitMs = 2000) {
    std::vector<double> times;
    Timings timings;
    for (int round = 0; round < rounds; ++round)
        for (const std::string& path : paths) {
            auto start = std::chrono::steady_clock::now();
            std::string answer = exchange(port, {"GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}, 0, waitMs);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (answer.compare(0, 15, "HTTP/1.1 200 OK") != 0) ++timings.failed;
        }
    std::sort(times.begin(), times.end());
    timings.median = times[times.size() / 2];
    timings.slowest = times.back();
    return timings;
}

// True while the peer has neither closed the connection nor sent anything.
inline bool stillOpenAndQuiet(int socket) {
    char byte;
    ssize_t got = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// The body of an answer (after the blank line).
inline std::string bodyOf(const std::string& answer) {
    size_t at = answer.find("\r\n\r\n");
    return at == std::string::npos ? "" : answer.substr(at + 4);
}
