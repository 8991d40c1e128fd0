// The preview server of the web road and the state it shares with the web
// build: the live-reload counter and the finished page.
//
// The server listens on the loopback address only, reads each request head
// within a deadline and a size limit, answers it and closes the connection.
// One thread reads the heads and sends the answers of every connection at
// once, and a pool of workers makes the answers side by side, so idle or
// slow clients stall no other. Only requests that name this machine's
// loopback as their host reach the project's files.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "connection_loop.h"

// The live-reload counter: the page's script reloads when it grows.
extern std::atomic<int> g_appVersion;
// The finished page, read and written only under g_web_html_mutex.
extern std::string& g_web_html;
extern std::mutex& g_web_html_mutex;

// ---- answers as data ---------------------------------------------------------------

// The media type of a path by its ending.
std::string getMimeType(const std::string& path);

// The request path decoded: "%" and two bytes read as a hexadecimal number
// (its low byte; "%4G" gives byte 4), "+" as a blank.
std::string urlDecode(const std::string& text);

enum class RouteKind { version, page, file, notFound };

struct Route {
    RouteKind kind = RouteKind::notFound;
    std::string file;  // for RouteKind::file: the path under the project folder
};

// Where a request goes, from its method, its raw path and the project
// folder alone: /version, the page, a file of the project, or not found.
// Every method is answered alike. Paths holding "..", "\", a NUL byte or a
// component that starts with "." are not found.
Route routeRequest(const std::string& method, const std::string& rawPath, const std::string& projectFolder);

// A regular file of the project opened for reading: its descriptor and
// size. nullopt for anything whose real path leaves the project folder, and
// for folders, FIFOs and devices, which are never opened.
struct OpenedFile {
    int descriptor;
    std::uint64_t size;
};
std::optional<OpenedFile> openProjectFile(const std::string& path, const std::string& projectFolder);

// The head of each answer, byte for byte.
std::string versionHead(size_t bodyLength);
std::string pageHead(size_t bodyLength);
std::string fileHead(const std::string& mediaType, std::uint64_t bodyLength);
// A whole answer without a body of its own kind: 404 and 403 with their
// bodies, 400, 431.
std::string notFoundAnswer();
std::string forbiddenAnswer();
std::string badRequestAnswer();
std::string tooLargeAnswer();

// ---- the request head ------------------------------------------------------------

// The method and the raw path of a head's request line; nullopt when the
// line does not hold them.
struct RequestLine {
    std::string method;
    std::string path;
};
std::optional<RequestLine> parseRequestLine(const std::string& head);

// True when the head's Host header names this machine's loopback:
// 127.0.0.1, localhost (in any case) or [::1], each with or without a port.
// A head without a Host header is taken as loopback too (raw tools and
// scripts send none, every browser sends one, so no page elsewhere can
// leave it out); two Host headers are ambiguous, and so is a Host line
// folded onto the next: false.
bool hostIsLoopback(const std::string& head);

// The answer to a complete (or too large) head.
Answer answerTo(const RequestHead& head, const std::string& projectFolder);

// ---- the server --------------------------------------------------------------------

// Listens on 127.0.0.1:`port` and serves the project folder from a
// detached thread for the rest of the process. False, after the line
// naming the step that failed (the socket, its option, the port's bind,
// the listen), when it cannot listen; the driver goes on without it.
bool startLocalServer(int port, const std::string& projectFolder);

// For tests: serves on an ephemeral loopback port; returns the port, or -1.
int startLocalServerOnAnyPort(const std::string& projectFolder);

// Raises this process's soft limit of open files to its hard limit: each
// open connection takes one, and the usual soft limit of 1024 is fewer than
// the connections the server is meant to hold at once.
void raiseOpenFileLimit();
