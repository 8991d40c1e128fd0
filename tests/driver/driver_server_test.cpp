// The real driver's preview server on 127.0.0.1:6931 as clients that read
// slowly see it: a slow reader gets the whole file, sixty slow downloads
// leave /version and the page answering at once, a file that grows or
// shrinks while it is sent gets no more bytes than its Content-Length; and
// each step of the server's set-up, made to fail, names itself. The first
// build fails on purpose (the stand-in em++), so the server is up at once.
// Each test holds port 6931 (a CTest resource lock).
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "raw_http.h"
#include "web_project.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kPort = 6931;
const std::string kFailedBuild = "\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n";

// Bytes that differ from place to place, so that a body cut, shifted or
// padded is seen for what it is.
std::string patterned(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4093 + seed) % 251);
    return bytes;
}

// A web project whose first build fails at once, with the driver serving it.
struct ServedProject : WebProject {
    std::unique_ptr<DriverProcess> driver;

    ServedProject() {
        root.write("திட்டம்/முதன்மை.கொவுரை", "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"அ\"))\n    வரையறை()\n)\n");
        root.write("திட்டம்/em++-fails", "");
    }
    // Starts the driver; true once it has built and its server answers.
    bool serve() {
        driver = std::make_unique<DriverProcess>(folder, std::vector<std::string>{"முதன்மை.கொவுரை"}, bin.string(),
                                                 realCompiler());
        if (!driver->waitFor(kFailedBuild)) return false;
        for (int tries = 0; tries < 100; ++tries) {
            if (get(kPort, "/version").compare(0, 15, "HTTP/1.1 200 OK") == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
};

// One download from the server as its client reads it. Without
// `keepBody` only the body's length is kept.
class Download {
public:
    explicit Download(const std::string& path, int receiveBuffer = 0, bool keepBody = true)
        : socket(connectLoopback(kPort, receiveBuffer)), keepBody(keepBody) {
        sendBytes(socket, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:6931\r\n\r\n");
    }
    ~Download() { close(socket); }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Takes at most `most` bytes that are there now.
    void readSome(size_t most) {
        if (closed) return;
        std::vector<char> buffer(most);
        ssize_t got = recv(socket, buffer.data(), most, MSG_DONTWAIT);
        if (got > 0) received.append(buffer.data(), static_cast<size_t>(got));
        if (!keepBody && headLength() < received.size()) {
            droppedBody += received.size() - headLength();
            received.resize(headLength());
        }
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) closed = true;
    }
    // Reads `bytesPerSecond` for `milliseconds`, in steps of 10 ms.
    void readSlowly(size_t bytesPerSecond, int milliseconds) {
        for (int spent = 0; spent < milliseconds && !closed; spent += 10) {
            readSome(bytesPerSecond / 100);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Reads at full speed until the server closes; false when nothing
    // came for ten seconds before that.
    bool readToTheEnd() {
        while (!closed) {
            pollfd waiting{socket, POLLIN, 0};
            if (poll(&waiting, 1, 10000) <= 0) return false;
            readSome(1 << 20);
        }
        return true;
    }

    std::string head() const { return received.substr(0, headLength()); }
    std::string body() const { return received.substr(std::min(headLength(), received.size())); }
    size_t bodyLength() const { return droppedBody + body().size(); }
    // The Content-Length of the head, or -1.
    long long contentLength() const {
        const std::string field = "\r\nContent-Length: ";
        size_t at = head().find(field);
        return at == std::string::npos ? -1 : std::stoll(head().substr(at + field.size()));
    }
    bool hasEnded() const { return closed; }

private:
    size_t headLength() const {
        size_t end = received.find("\r\n\r\n");
        return end == std::string::npos ? received.size() : end + 4;
    }

    int socket;
    const bool keepBody;
    std::string received;
    size_t droppedBody = 0;
    bool closed = false;
};

// A reader that takes 100 kB a second keeps the server waiting far longer
// than a send could wait once its buffer is full; the answer still moves,
// so it is never cut: every byte of a 12 MB file comes, then the close.
TEST(PreviewServerClients, ASlowReaderGetsTheWholeFile) {
    ServedProject project;
    const std::string file = patterned(12'000'000, 1);
    project.root.write("திட்டம்/slow.bin", file);
    ASSERT_TRUE(project.serve()) << project.driver->output() << project.driver->errors();

    Download download("/slow.bin");
    download.readSlowly(100'000, 6000);
    ASSERT_TRUE(download.readToTheEnd());
    EXPECT_EQ(download.contentLength(), 12'000'000);
    EXPECT_EQ(download.body().size(), file.size());
    EXPECT_TRUE(download.body() == file) << "the body is not the file's bytes";
    EXPECT_EQ(project.driver->interrupt(), std::optional<int>(0));
}

// Sixty clients downloading a large file at 64 kB/s each: /version and the
// page answer at once meanwhile, and each download comes whole in the end.
TEST(PreviewServerClients, SixtySlowDownloadsStallNoLiveReload) {
    ServedProject project;
    const size_t size = 8'000'000;
    project.root.write("திட்டம்/video.mp4", patterned(size, 2));
    ASSERT_TRUE(project.serve()) << project.driver->output() << project.driver->errors();

    std::vector<std::unique_ptr<Download>> downloads;
    for (int i = 0; i < 60; ++i) downloads.push_back(std::make_unique<Download>("/video.mp4", 0, false));
    std::atomic<bool> stop{false};
    std::thread readers([&] {
        while (!stop) {
            for (auto& download : downloads) download->readSome(64'000 / 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Timings timings = timeRequests(kPort, {"/version", "/"}, 5);
    std::cout << "with 60 slow downloads: median " << timings.median << " ms, slowest " << timings.slowest << " ms, "
              << timings.failed << " unanswered\n";
    // Another 2.5 s of the downloads, past the time a stalled send has.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    stop = true;
    readers.join();
    EXPECT_EQ(timings.failed, 0);
    EXPECT_LT(timings.median, 100);
    EXPECT_LT(timings.slowest, 1000);
    // The rest at full speed, all side by side (a client left waiting
    // while the others are read could be cut for taking nothing).
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    for (bool reading = true; reading && Clock::now() < giveUp;) {
        reading = false;
        for (auto& download : downloads) {
            download->readSome(1 << 20);
            reading = reading || !download->hasEnded();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (size_t i = 0; i < downloads.size(); ++i) {
        EXPECT_EQ(downloads[i]->contentLength(), static_cast<long long>(size)) << i;
        EXPECT_EQ(downloads[i]->bodyLength(), size) << "download " << i << " was cut";
    }
    EXPECT_EQ(project.driver->interrupt(), std::optional<int>(0));
}

// A file that grows or shrinks while it is sent: the body never holds more
// than the Content-Length the head announced, nor any byte the file did
// not hold there; a file that has become shorter ends the answer short.
TEST(PreviewServerClients, AFileThatChangesWhileSentKeepsItsContentLength) {
    const size_t size = 20'000'000;
    const std::string file = patterned(size, 3);
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> change;
        size_t bodyLength;
    };
    const Row rows[] = {
        {"grows by 5 MB", [](const fs::path& path) { std::ofstream(path, std::ios::app) << patterned(5'000'000, 4); },
         size},
        {"shrinks to 10 MB", [](const fs::path& path) { fs::resize_file(path, 10'000'000); }, 10'000'000},
    };
    ServedProject project;
    ASSERT_TRUE(project.serve()) << project.driver->output() << project.driver->errors();
    for (const Row& row : rows) {
        const fs::path path = project.root.write("திட்டம்/changing.bin", file);
        // A small receive window: the server is still reading the file
        // when it changes.
        Download download("/changing.bin", 256 * 1024);
        download.readSlowly(1'000'000, 200);
        row.change(path);
        ASSERT_TRUE(download.readToTheEnd()) << row.name;
        EXPECT_EQ(download.contentLength(), static_cast<long long>(size)) << row.name;
        EXPECT_EQ(download.body().size(), row.bodyLength) << row.name;
        EXPECT_TRUE(download.body() == file.substr(0, download.body().size())) << row.name << ": not the file's bytes";
    }
    EXPECT_EQ(project.driver->interrupt(), std::optional<int>(0));
}

// ---- the set-up ---------------------------------------------------------------------

const std::string kSocketLine = "🚨 சாக்கெட் உருவாக்க முடியவில்லை!\n";
const std::string kOptionLine = "🚨 சாக்கெட் ஆப்ஷன் பிழை!\n";
const std::string kBindLine = "🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n";
const std::string kListenLine = "🚨 சர்வர் கவனிப்பதில் பிழை!\n";

// Each step made to fail in turn (a system call refused, the port taken):
// its own line on standard error and no other step's, and the driver goes
// on until Ctrl+C.
TEST(PreviewServerSetUp, EachFailingStepNamesItself) {
    const std::string probe = std::string(KOVURAI_FAIL_SYSTEM_CALL) + " listen /bin/true 2>/dev/null";
    if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "this system refuses seccomp filters";
    struct Row {
        const char* step;
        const char* failingCall;  // made to fail in the driver; none: the port is taken
        std::string line;
    };
    const Row rows[] = {
        {"socket", "socket", kSocketLine},
        {"option", "setsockopt", kOptionLine},
        {"bind", nullptr, kBindLine},
        {"listen", "listen", kListenLine},
    };
    for (const Row& row : rows) {
        ServedProject project;
        std::unique_ptr<TakenPort> port;
        std::vector<std::string> args = {"முதன்மை.கொவுரை"};
        std::string program = KOVURAI_DRIVER;
        if (row.failingCall) {
            args.insert(args.begin(), {row.failingCall, KOVURAI_DRIVER});
            program = KOVURAI_FAIL_SYSTEM_CALL;
        } else {
            port = std::make_unique<TakenPort>(kPort);
            ASSERT_TRUE(port->taken);
        }
        DriverProcess driver(project.folder, args, project.bin.string(), realCompiler(), program);
        ASSERT_TRUE(driver.waitFor(kFailedBuild)) << row.step << "\n" << driver.output() << driver.errors();
        EXPECT_TRUE(driver.waitFor(row.line, 30, true)) << row.step << "\n" << driver.errors();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string errors = driver.errors();
        for (const std::string& line : {kSocketLine, kOptionLine, kBindLine, kListenLine})
            EXPECT_EQ(errors.find(line) != std::string::npos, line == row.line) << row.step << "\n" << errors;
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0)) << row.step;
    }
}

}  // namespace
