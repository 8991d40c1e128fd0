// The preview server's pieces (decoding, media types, routing, the file
// rules, the request head, the Host rule) and the server itself on an
// ephemeral loopback port, seen through raw sockets, also with a thousand
// idle or slow connections open.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "preview_server.h"
#include "raw_http.h"
#include "test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(UrlDecode, EscapesPlusAndQuirks) {
    const std::pair<std::string, std::string> rows[] = {
        {"/a%20b.png", "/a b.png"},
        {"/a+b.png", "/a b.png"},
        {"/%E0%AE%AA.png", "/ப.png"},
        {"/%4G", std::string("/\x04")},  // the number ends after the first digit; both bytes go
        {"/%zz", "/%zz"},
        {"/x%", "/x%"},
        {"/x%4", "/x%4"},
        {"/%2e%2e/x", "/../x"},
        {"/%00", std::string("/\0", 2)},
        {"/plain", "/plain"},
    };
    for (const auto& [raw, decoded] : rows) EXPECT_EQ(urlDecode(raw), decoded) << raw;
}

TEST(MimeType, TableByEnding) {
    const std::pair<const char*, const char*> rows[] = {
        {"a.html", "text/html; charset=utf-8"}, {"index.js", "application/javascript"},
        {"index.wasm", "application/wasm"},     {"s.css", "text/css"},
        {"a.png", "image/png"},                 {"a.jpg", "image/jpeg"},
        {"a.jpeg", "image/jpeg"},               {"a.svg", "image/svg+xml"},
        {"a.json", "application/json"},         {"a.gif", "image/gif"},
        {"v.mp4", "video/mp4"},                 {"f.ttf", "font/ttf"},
        {"f.woff", "font/woff"},                {"f.woff2", "font/woff2"},
        {"index.data", "application/octet-stream"}, {"A.PNG", "application/octet-stream"},
    };
    for (const auto& [path, type] : rows) EXPECT_EQ(getMimeType(path), type) << path;
}

TEST(Route, PureFunctionOfMethodPathAndFolder) {
    struct Row {
        const char* method;
        std::string path;
        RouteKind kind;
        std::string file;
    };
    const Row rows[] = {
        {"GET", "/version", RouteKind::version, ""},
        {"POST", "/version", RouteKind::version, ""},
        {"GET", "/", RouteKind::page, ""},
        {"GET", "/index.html", RouteKind::page, ""},
        {"GET", "/index.html?v=2", RouteKind::file, "/p/index.html?v=2"},
        {"GET", "/index.js", RouteKind::file, "/p/வெளியீடு/index.js"},
        {"GET", "/index.wasm", RouteKind::file, "/p/வெளியீடு/index.wasm"},
        {"GET", "/index.data", RouteKind::file, "/p/வெளியீடு/index.data"},
        {"GET", "/assets/font/a.ttf", RouteKind::file, "/p/assets/font/a.ttf"},
        {"GET", "/a+b.png", RouteKind::file, "/p/a b.png"},
        {"GET", "/%E0%AE%AA.png", RouteKind::file, "/p/ப.png"},
        {"GET", "/../x", RouteKind::notFound, ""},
        {"GET", "/%2e%2e/x", RouteKind::notFound, ""},
        {"GET", "/a\\b", RouteKind::notFound, ""},
        {"GET", "/a%5Cb", RouteKind::notFound, ""},
        {"GET", "/x%00.png", RouteKind::notFound, ""},
        {"GET", "/.git/config", RouteKind::notFound, ""},
        {"GET", "/.நிலையற்ற/generated.cpp", RouteKind::notFound, ""},
        {"GET", "/a/.hidden", RouteKind::notFound, ""},
        {"GET", "x.png", RouteKind::notFound, ""},
        {"GET", "http://example.com/x.png", RouteKind::notFound, ""},
    };
    for (const Row& row : rows) {
        Route route = routeRequest(row.method, row.path, "/p");
        EXPECT_EQ(route.kind, row.kind) << row.method << " " << row.path;
        EXPECT_EQ(route.file, row.file) << row.method << " " << row.path;
    }
}

TEST(ProjectFile, OnlyRegularFilesUnderTheProject) {
    ScratchFolder project, outside;
    project.write("a.png", "png");
    project.write("sub/b.png", "bb");
    outside.write("secret.txt", "secret");
    fs::create_symlink(outside.path / "secret.txt", project.path / "out.txt");
    fs::create_symlink(project.path / "sub/b.png", project.path / "in.png");
    fs::create_directories(project.path / "folder");
    ASSERT_EQ(mkfifo((project.path / "pipe").c_str(), 0600), 0);

    const std::pair<std::string, long> rows[] = {
        {"a.png", 3}, {"sub/b.png", 2}, {"in.png", 2}, {"out.txt", -1}, {"folder", -1}, {"pipe", -1}, {"missing", -1},
    };
    for (const auto& [name, size] : rows) {
        auto start = Clock::now();
        std::optional<OpenedFile> file = openProjectFile(project.str() + "/" + name, project.str());
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << name << " blocked";
        EXPECT_EQ(file ? static_cast<long>(file->size) : -1, size) << name;
        if (file) close(file->descriptor);
    }
}

TEST(RequestLine, MethodAndRawPath) {
    struct Row {
        const char* head;
        bool parsed;
        const char* method;
        const char* path;
    };
    const Row rows[] = {
        {"GET /version HTTP/1.1\r\n\r\n", true, "GET", "/version"},
        {"POST /a%20b?x=1 HTTP/1.0\n\n", true, "POST", "/a%20b?x=1"},
        {"GET /version\r\n\r\n", false, "", ""},
        {"GET\r\n\r\n", false, "", ""},
        {" /x HTTP/1.1\r\n\r\n", false, "", ""},
        {"GET  HTTP/1.1\r\n\r\n", false, "", ""},
    };
    for (const Row& row : rows) {
        std::optional<RequestLine> line = parseRequestLine(row.head);
        ASSERT_EQ(line.has_value(), row.parsed) << row.head;
        if (!line) continue;
        EXPECT_EQ(line->method, row.method);
        EXPECT_EQ(line->path, row.path);
    }
}

// What a head reader makes of one end of a socket pair while a writer feeds
// the other: the head it hands on, or `cut` when it closes its end instead.
RequestHead headFrom(const std::vector<std::string>& pieces, bool closeAfter, size_t limit, int deadlineMs,
                     int gapMs = 0) {
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    std::promise<RequestHead> handed;
    std::future<RequestHead> handedOn = handed.get_future();
    ConnectionLoop reader({limit, std::chrono::milliseconds(deadlineMs), std::chrono::milliseconds(100),
                           std::chrono::milliseconds(2000)},
                          [&](int socket, RequestHead head) {
                              handed.set_value(std::move(head));
                              close(socket);
                          });
    reader.readHead(ends[0]);
    std::thread writer([&] {
        for (const std::string& piece : pieces) {
            if (gapMs) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            sendBytes(ends[1], piece);
        }
        if (closeAfter) shutdown(ends[1], SHUT_WR);
    });
    RequestHead head;
    const auto giveUp = Clock::now() + std::chrono::milliseconds(deadlineMs + 3000);
    while (Clock::now() < giveUp) {
        if (handedOn.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready) {
            head = handedOn.get();
            break;
        }
        // The reader writes nothing: its end readable means closed. The head
        // is set before its socket closes, so a handed one is seen first.
        pollfd peer{ends[1], POLLIN, 0};
        if (poll(&peer, 1, 0) > 0 && handedOn.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            head.status = RequestHead::cut;
            break;
        }
    }
    writer.join();
    close(ends[1]);
    return head;
}

TEST(RequestHeadReader, CompleteCutAndTooLarge) {
    struct Row {
        const char* name;
        std::vector<std::string> pieces;
        bool closeAfter;
        RequestHead::Status status;
    };
    const Row rows[] = {
        {"whole head", {"GET / HTTP/1.1\r\nHost: x\r\n\r\n"}, false, RequestHead::complete},
        {"in three pieces", {"GET /ver", "sion HTTP/1.1\r\n", "\r\n"}, false, RequestHead::complete},
        {"bare line feeds", {"GET / HTTP/1.0\n\n"}, false, RequestHead::complete},
        {"nothing, then closed", {}, true, RequestHead::cut},
        {"cut before the blank line", {"GET / HTTP/1.1\r\nHost"}, true, RequestHead::cut},
        {"longer than the limit", {"GET / HTTP/1.1\r\nX: " + std::string(200, 'a') + "\r\n\r\n"}, false,
         RequestHead::tooLarge},
        {"blank line just past the limit", {"GET / HTTP/1.1\r\nX: " + std::string(78, 'a') + "\r\n\r\n"}, false,
         RequestHead::tooLarge},
    };
    for (const Row& row : rows)
        EXPECT_EQ(headFrom(row.pieces, row.closeAfter, 100, 1000, 20).status, row.status) << row.name;
    RequestHead head = headFrom({"GET / HTTP/1.1\r\n\r\nbody bytes"}, false, 100, 1000);
    EXPECT_EQ(head.text, "GET / HTTP/1.1\r\n\r\n");
}

TEST(RequestHeadReader, AnIdlePeerEndsAtTheDeadline) {
    auto start = Clock::now();
    EXPECT_EQ(headFrom({"GET / HT"}, false, 8192, 300).status, RequestHead::cut);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
}

// What arrives at the other end of a socket pair when a connection loop
// sends `answer` on one end, up to the loop's close.
std::string sentThrough(Answer answer) {
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    ConnectionLoop loop({100, std::chrono::milliseconds(1000), std::chrono::milliseconds(100),
                         std::chrono::milliseconds(1000)},
                        [](int socket, RequestHead) { close(socket); });
    loop.send(ends[0], std::move(answer));
    std::string arrived = readUntilClosed(ends[1], 3000).value_or("");
    close(ends[1]);
    return arrived;
}

// An answer goes out as its head, its shared body and as many bytes of its
// file as it announced: not one more when the file is longer, and no
// padding when it is shorter (the answer ends short).
TEST(ConnectionLoop, SendsExactlyTheAnswersBytes) {
    ScratchFolder folder;
    std::string large(1 << 20, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    struct Row {
        const char* name;
        std::string head, body, file;
        std::uint64_t fileSize;
        std::string arrives;
    };
    const Row rows[] = {
        {"a head alone", "HEAD\r\n\r\n", "", "", 0, "HEAD\r\n\r\n"},
        {"a head and a body", "H:", "body", "", 0, "H:body"},
        {"a head and a file", "H:", "", "0123456789", 10, "H:0123456789"},
        {"a file longer than announced", "H:", "", "0123456789", 4, "H:0123"},
        {"a file shorter than announced", "H:", "", "012345", 10, "H:012345"},
        {"all three, the file a megabyte", "H:", "body", large, large.size(), "H:body" + large},
    };
    for (const Row& row : rows) {
        std::shared_ptr<const std::string> body;
        if (!row.body.empty()) body = std::make_shared<const std::string>(row.body);
        int file = -1;
        if (!row.file.empty()) file = open(folder.write("file", row.file).c_str(), O_RDONLY | O_CLOEXEC);
        std::string arrived = sentThrough(Answer(row.head, body, file, row.fileSize));
        EXPECT_EQ(arrived.size(), row.arrives.size()) << row.name;
        EXPECT_TRUE(arrived == row.arrives) << row.name;
    }
}

TEST(HostHeader, OnlyLoopbackNames) {
    const std::pair<std::string, bool> rows[] = {
        {"", true},  // no Host header: raw tools send none
        {"Host: 127.0.0.1\r\n", true},
        {"Host: 127.0.0.1:6931\r\n", true},
        {"Host: localhost\r\n", true},
        {"Host: localhost:6931\r\n", true},
        {"Host: [::1]\r\n", true},
        {"Host: [::1]:6931\r\n", true},
        {"host: LocalHost:6931\r\n", true},
        {"HOST:\t127.0.0.1:80 \r\n", true},
        {"Host: 127.0.0.1\n", true},
        {"X-Forwarded-Host: attacker.example\r\nHost: 127.0.0.1\r\n", true},
        {"Host: attacker.example:6931\r\n", false},
        {"Host: attacker.example\r\n", false},
        {"Host: 127.0.0.1.attacker.example\r\n", false},
        {"Host: localhost.attacker.example:6931\r\n", false},
        {"Host: 127.0.0.1:6931@attacker.example\r\n", false},
        {"Host: 127.0.0.2\r\n", false},
        {"Host: 0.0.0.0:6931\r\n", false},
        {"Host: [::1]x\r\n", false},
        {"Host: 127.0.0.1:69a1\r\n", false},
        {"Host: \r\n", false},
        {"Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n", false},  // two: ambiguous
        {"Host: 127.0.0.1\r\nhost: attacker.example\r\n", false},
        {"Host: 127.0.0.1\r\n attacker.example\r\n", false},  // folded onto the next line
    };
    for (const auto& [headers, loopback] : rows)
        EXPECT_EQ(hostIsLoopback("GET / HTTP/1.1\r\n" + headers + "\r\nHost: after.the.head\r\n"), loopback)
            << headers;
}

// ---- the server on an ephemeral port ----------------------------------------------

const std::string kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 52\r\n\r\n404 - பக்கம் காணவில்லை";
const std::string kForbidden =
    "HTTP/1.1 403 Forbidden\r\nContent-Length: 67\r\nConnection: close\r\n\r\n403 - அனுமதி மறுக்கப்பட்டது";
const std::string kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

class Server : public ::testing::Test {
protected:
    static ScratchFolder* project;
    static int port;

    static void SetUpTestSuite() {
        project = new ScratchFolder();
        project->write("வெளியீடு/index.js", "console.log(1);");
        project->write("a b.png", "blank");
        project->write("ப.png", "tamil");
        port = startLocalServerOnAnyPort(project->str());
    }
    static void TearDownTestSuite() { delete project; }
};
ScratchFolder* Server::project = nullptr;
int Server::port = -1;

TEST_F(Server, AnswersByteForByte) {
    ASSERT_GT(port, 0);
    g_appVersion = 5;
    {
        std::lock_guard<std::mutex> lock(g_web_html_mutex);
        g_web_html = "<html>பக்கம்</html>";
    }
    const std::string page = "<html>பக்கம்</html>";
    const std::string pageAnswer = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                   std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
    struct Row {
        std::string request;
        std::string answer;
    };
    const Row rows[] = {
        {"GET /version HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\nConnection: close\r\n\r\n5"},
        {"POST /version HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\nConnection: close\r\n\r\n5"},
        {"GET / HTTP/1.1\r\n\r\n", pageAnswer},
        {"GET /index.html HTTP/1.1\r\n\r\n", pageAnswer},
        {"GET /index.html?v=2 HTTP/1.1\r\n\r\n", kNotFound},
        {"GET /index.js HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Type: application/javascript\r\n"
                                           "Content-Length: 15\r\nConnection: close\r\n\r\nconsole.log(1);"},
        {"GET /a+b.png HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\nblank"},
        {"GET /%E0%AE%AA.png HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\ntamil"},
        {"GET /../x HTTP/1.1\r\n\r\n", kNotFound},
        {"GET /%E0%AE HTTP/1.1\r\n\r\n", kNotFound},
        {"GET /version\r\n\r\n", "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"GET /" + std::string(10 * 1024, 'a') + " HTTP/1.1\r\n\r\n", kTooLarge},
    };
    for (const Row& row : rows) EXPECT_EQ(exchange(port, {row.request}), row.answer) << row.request.substr(0, 60);
    g_appVersion = 1;
}

TEST_F(Server, ARequestInPiecesIsAnsweredWhole) {
    ASSERT_GT(port, 0);
    std::string answer = exchange(port, {"GET /ver", "sion HTTP/1.1\r\n", "\r\n"}, 100);
    EXPECT_EQ(answer.substr(0, 15), "HTTP/1.1 200 OK");
}

TEST_F(Server, SilenceGetsNoAnswer) {
    ASSERT_GT(port, 0);
    int socket = connectLoopback(port);
    ASSERT_GE(socket, 0);
    shutdown(socket, SHUT_WR);
    EXPECT_EQ(readUntilClosed(socket, 3000).value_or(""), "");
    close(socket);
    EXPECT_EQ(get(port, "/version").substr(0, 15), "HTTP/1.1 200 OK");
}

TEST_F(Server, AnIdleClientStallsNoOther) {
    ASSERT_GT(port, 0);
    int idle = connectLoopback(port);
    ASSERT_GE(idle, 0);
    sendBytes(idle, "GET /vers");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto start = Clock::now();
    EXPECT_EQ(get(port, "/version").substr(0, 15), "HTTP/1.1 200 OK");
    // Answered long before the idle one's 2 s deadline (a stalled answer
    // comes after it), with room for a machine busy with other tests.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
    // The idle one is dropped at its deadline, unanswered.
    EXPECT_EQ(readUntilClosed(idle, 5000).value_or(""), "");
    close(idle);
}

TEST_F(Server, AClientLeavingMidDownloadLeavesTheServerServing) {
    ASSERT_GT(port, 0);
    project->write("big.bin", std::string(50 * 1024 * 1024, 'z'));
    int socket = connectLoopback(port);
    ASSERT_GE(socket, 0);
    sendBytes(socket, "GET /big.bin HTTP/1.1\r\n\r\n");
    char buffer[65536];
    ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    EXPECT_GT(got, 0);
    std::string head(buffer, static_cast<size_t>(std::max<ssize_t>(got, 0)));
    EXPECT_NE(head.find("Content-Length: 52428800\r\n"), std::string::npos);
    close(socket);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(get(port, "/version").substr(0, 15), "HTTP/1.1 200 OK");
}

// A client that takes nothing of a large file for longer than the send
// may wait is cut: what it reads after that is a part of the file, then
// the close.
TEST_F(Server, AReaderThatTakesNothingIsCut) {
    ASSERT_GT(port, 0);
    std::string file(12 * 1024 * 1024, '\0');
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 13 % 251);
    project->write("still.bin", file);
    int socket = connectLoopback(port);
    ASSERT_GE(socket, 0);
    sendBytes(socket, "GET /still.bin HTTP/1.1\r\n\r\n");
    // The first look finds what the client's system took at once, the
    // next one (two seconds on) nothing more.
    std::this_thread::sleep_for(std::chrono::milliseconds(6000));
    const std::string body = bodyOf(readUntilClosed(socket, 5000).value_or(""));
    close(socket);
    EXPECT_GT(body.size(), 0u);
    EXPECT_LT(body.size(), file.size());
    EXPECT_TRUE(body == file.substr(0, body.size()));
    EXPECT_EQ(get(port, "/version").substr(0, 15), "HTTP/1.1 200 OK");
}

// Every route from loopback names, with or without a port, and from none;
// the forbidden answer, and no file, for any other name and for two.
TEST_F(Server, OnlyLoopbackNamesReachTheFiles) {
    ASSERT_GT(port, 0);
    const std::string file = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\nblank";
    const std::pair<std::string, bool> rows[] = {
        {"", true},
        {"Host: 127.0.0.1\r\n", true},
        {"host: localhost:6931\r\n", true},
        {"HOST: [::1]:6931\r\n", true},
        {"Host: attacker.example:6931\r\n", false},
        {"Host: 127.0.0.1.attacker.example\r\n", false},
        {"Host: 127.0.0.1\r\nHost: attacker.example\r\n", false},
    };
    for (const auto& [headers, loopback] : rows) {
        EXPECT_EQ(exchange(port, {"GET /a+b.png HTTP/1.1\r\n" + headers + "\r\n"}), loopback ? file : kForbidden)
            << headers;
        for (const char* path : {"/version", "/", "/index.js"}) {
            std::string answer = exchange(port, {"GET " + std::string(path) + " HTTP/1.1\r\n" + headers + "\r\n"});
            EXPECT_EQ(answer == kForbidden, !loopback) << path << " " << headers;
        }
    }
}

// The listening socket's backlog as the kernel reports it (ss, the queue
// size of a listening socket); at least ten connections wait there.
TEST_F(Server, ListensWithABacklogOfAtLeastTen) {
    ASSERT_GT(port, 0);
    FILE* ss = popen(("ss -Hltn 'sport = :" + std::to_string(port) + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(ss, nullptr);
    char line[512] = "";
    bool read = std::fgets(line, sizeof line, ss) != nullptr;
    pclose(ss);
    if (!read) GTEST_SKIP() << "ss is not there";
    std::istringstream fields(line);
    std::string state;
    long queued = -1, backlog = -1;
    fields >> state >> queued >> backlog;
    EXPECT_EQ(state, "LISTEN");
    EXPECT_GE(backlog, 10);
}

// ---- many connections at once -----------------------------------------------------

void printTimings(const char* what, const Timings& timings) {
    std::cout << what << ": median " << timings.median << " ms, slowest " << timings.slowest << " ms, "
              << timings.failed << " unanswered\n";
}

// A thousand connections that send nothing or part of a head hold no
// worker: /version and the page answer at once while they are open, a head
// over the limit still gets 431, and each of them is closed unanswered at
// its deadline.
TEST_F(Server, AThousandIdleConnectionsStallNoAnswer) {
    ASSERT_GT(port, 0);
    raiseOpenFileLimit();  // a thousand connections, both of their ends in this process
    const auto opened = Clock::now();
    OpenConnections silent(port, 500), partial(port, 500, "GET /vers");
    ASSERT_EQ(silent.sockets.size() + partial.sockets.size(), 1000u);
    const auto allOpen = Clock::now();
    Timings timings = timeRequests(port, {"/version", "/"}, 5);
    printTimings("with 1000 idle connections", timings);
    EXPECT_EQ(timings.failed, 0);
    EXPECT_LT(timings.median, 100);
    EXPECT_LT(timings.slowest, 1000);
    EXPECT_EQ(exchange(port, {"GET /" + std::string(10 * 1024, 'a') + " HTTP/1.1\r\n\r\n"}, 0, 2000), kTooLarge);
    // None is closed before its deadline: while the last one opened is
    // younger than that, every one is still open (a loaded machine that took
    // longer over the requests above cannot tell, and skips the look).
    if (Clock::now() - allOpen < std::chrono::milliseconds(1800)) {
        for (const OpenConnections* idle : {&silent, &partial})
            for (int socket : idle->sockets) ASSERT_TRUE(stillOpenAndQuiet(socket)) << "an idle one was dropped early";
    }

    for (const OpenConnections* idle : {&silent, &partial})
        for (int socket : idle->sockets)
            ASSERT_EQ(readUntilClosed(socket, 5000), std::optional<std::string>(""));
    EXPECT_GE(Clock::now() - opened, std::chrono::milliseconds(1900));
    EXPECT_LT(Clock::now() - opened, std::chrono::milliseconds(15000));
}

// A thousand clients that send their heads a byte at a time hold no worker
// either: the timed requests in between answer at once, the ten whose heads
// end within the deadline are answered, and the rest are closed unanswered.
TEST_F(Server, AThousandSlowClientsStallNoAnswer) {
    ASSERT_GT(port, 0);
    raiseOpenFileLimit();
    const std::string finishing = "GET /version HTTP/1.1\r\n\r\n";
    const std::string endless = "GET /version HTTP/1.1\r\nX-Slow: " + std::string(300, 'a');
    const size_t answered = 10;
    OpenConnections slow(port, 1000);
    ASSERT_EQ(slow.sockets.size(), 1000u);
    std::atomic<bool> stop{false};
    // Every 20 ms each client sends one more byte of its request, but the
    // ten that finish send five, so that theirs is whole in a few rounds
    // even when a loaded machine makes a round of 1,000 sends slow.
    std::thread dribbler([&] {
        for (size_t round = 0; !stop && round < endless.size(); ++round) {
            for (size_t i = 0; i < slow.sockets.size(); ++i) {
                const std::string& text = i < answered ? finishing : endless;
                const size_t step = i < answered ? 5 : 1;
                if (round * step < text.size()) sendBytes(slow.sockets[i], text.substr(round * step, step));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Timings timings = timeRequests(port, {"/version", "/"}, 5);
    printTimings("with 1000 slow clients", timings);
    EXPECT_EQ(timings.failed, 0);
    EXPECT_LT(timings.median, 100);
    EXPECT_LT(timings.slowest, 1000);

    for (size_t i = 0; i < slow.sockets.size(); ++i) {
        std::optional<std::string> answer = readUntilClosed(slow.sockets[i], 5000);
        if (i < answered)
            EXPECT_EQ(answer.value_or("").substr(0, 15), "HTTP/1.1 200 OK") << i;
        else
            ASSERT_EQ(answer, std::optional<std::string>("")) << i;
    }
    stop = true;
    dribbler.join();
}

}  // namespace
