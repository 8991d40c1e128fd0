// The reading of request heads for the preview server. One thread watches
// every open connection at once (epoll) and gathers the bytes of each
// head as they arrive; a connection is handed on only when its head is
// complete or over the limit. A client that sends nothing, or sends
// slowly, costs no worker while it waits: the deadline closes it.
//
// The same thread closes answered connections, after reading what their
// clients still send for a moment, so no worker waits for that either.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct RequestHead {
    enum Status { complete, tooLarge, cut, partial } status = partial;
    std::string text;  // up to and with the blank line when complete
};

// Adds received bytes to a head still being read and gives its status
// after them: complete (the text then ends with its blank line), tooLarge
// once `limit` bytes hold no blank line, partial otherwise.
RequestHead::Status addToHead(std::string& text, const char* bytes, size_t count, size_t limit);

// How many bytes a head may still take: up to the limit, and the few past
// it that let a blank line ending just at the limit be seen.
size_t headRoom(const std::string& text, size_t limit);

class HeadReader {
public:
    // Called on the reader's thread with a connection whose head is
    // complete or too large; it must hand the work on, not do it there.
    using OnHead = std::function<void(int socket, RequestHead head)>;

    HeadReader(size_t limit, std::chrono::milliseconds deadline, std::chrono::milliseconds drainTime, OnHead onHead);
    // Stops the thread and closes every connection it still holds.
    ~HeadReader();
    HeadReader(const HeadReader&) = delete;
    HeadReader& operator=(const HeadReader&) = delete;

    // From any thread: read this connection's head, within the deadline
    // from now. A peer that closes, fails or is still sending at the
    // deadline is closed without an answer.
    void readHead(int socket);

    // From any thread: the connection is answered and shut for writing.
    // Reads and drops what the client still sends, until it closes or the
    // drain time is over, then closes it, so that closing with unread
    // bytes does not reset the answer away.
    void closeAfterDrain(int socket);

private:
    enum class Phase { head, drain };
    using Clock = std::chrono::steady_clock;
    struct Connection {
        Phase phase;
        Clock::time_point deadline;
        std::string text;
    };

    void hand(int socket, Phase phase);
    void run();
    void takeHanded();
    void watch(int socket, Phase phase);
    void readFrom(int socket);
    void readHeadBytes(int socket, Connection& connection);
    void drainBytes(int socket);
    void forget(int socket);
    void closeExpired();
    int millisecondsToNextDeadline() const;

    const size_t limit;
    const std::chrono::milliseconds deadline, drainTime;
    const OnHead onHead;
    int epoll = -1;
    int wake = -1;  // an eventfd: handed connections or the stop are waiting

    std::mutex handedMutex;
    std::vector<std::pair<int, Phase>> handed;  // under handedMutex
    bool stopping = false;                      // under handedMutex

    // The reader thread's own: every connection it watches, and their
    // deadlines in order.
    std::map<int, Connection> connections;
    std::set<std::pair<Clock::time_point, int>> deadlines;

    std::thread thread;
};
