// The connections of the preview server, watched by one thread (epoll)
// from their first byte to their close. The thread gathers the bytes of
// each request head as they arrive and hands a connection on only when its
// head is complete or over the limit; the answer made elsewhere comes back
// to it, and it sends that answer as fast as the client takes it, then
// reads what the client still sends for a moment and closes the
// connection. A client that sends or reads slowly, or does nothing, costs
// no worker: deadlines close the connections that stop moving.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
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

// An answer as it goes out: its head (with the whole body of a small
// answer), then a body shared by the answers that send the same bytes,
// then `fileSize` bytes of an open file from its start. The answer owns
// the file and closes it.
struct Answer {
    std::string head;
    std::shared_ptr<const std::string> body;
    int file = -1;
    std::uint64_t fileSize = 0;

    Answer() = default;
    explicit Answer(std::string head, std::shared_ptr<const std::string> body = nullptr, int file = -1,
                    std::uint64_t fileSize = 0);
    Answer(Answer&& other) noexcept;
    Answer& operator=(Answer&& other) noexcept;
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    ~Answer();

    std::uint64_t size() const;
};

struct ConnectionLimits {
    size_t headBytes;                        // a longer head is too large
    std::chrono::milliseconds headDeadline;  // for the whole head, from the hand-over
    std::chrono::milliseconds drainTime;     // reading after the answer, before the close
    // An answer whose bytes the client takes none of for this long is cut.
    std::chrono::milliseconds stallTime;
};

class ConnectionLoop {
public:
    // Called on the loop's thread with a connection whose head is complete
    // or too large; it must hand the work on, not do it there, and give
    // the connection back with send().
    using OnHead = std::function<void(int socket, RequestHead head)>;

    ConnectionLoop(ConnectionLimits limits, OnHead onHead);
    // Stops the thread and closes every connection it still holds.
    ~ConnectionLoop();
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;

    // From any thread: read this connection's head, within the deadline
    // from now. A peer that closes, fails or is still sending at the
    // deadline is closed without an answer.
    void readHead(int socket);

    // From any thread: send the answer on this connection, exactly its
    // bytes (a file that has become shorter ends it short), while the
    // client takes them; one that takes none for the stall time is cut.
    // Once all is sent the connection is shut for writing, and what the
    // client still sends is read and dropped until it closes or the drain
    // time is over (and longer while the client still takes bytes sent
    // before), so that closing with unread bytes does not reset the answer
    // away. Then it is closed.
    void send(int socket, Answer answer);

private:
    enum class Phase { head, send, drain };
    using Clock = std::chrono::steady_clock;
    struct Connection {
        Phase phase = Phase::head;
        Clock::time_point deadline;
        std::string text;            // the head so far
        Answer answer;               // the answer being sent
        std::uint64_t sent = 0;      // bytes of it handed to the system
        std::uint64_t taken = 0;     // bytes of it the client had at the last look
    };
    struct Handed {
        int socket;
        Phase phase;
        Answer answer;
    };

    void hand(Handed handed);
    void run();
    void takeHanded();
    void watch(Handed handed);
    void onReady(int socket);
    void readHeadBytes(int socket, Connection& connection);
    std::string_view bytesFrom(const Answer& answer, std::uint64_t at);
    void sendBytes(int socket, Connection& connection);
    void finishSending(int socket, Connection& connection);
    void drainBytes(int socket);
    void onDeadline(int socket, Connection& connection);
    bool stillMoving(int socket, Connection& connection);
    void setDeadline(int socket, Connection& connection, Clock::time_point deadline);
    void forget(int socket);
    void closeConnection(int socket);
    void closeExpired();
    int millisecondsToNextDeadline() const;

    const ConnectionLimits limits;
    const OnHead onHead;
    int epoll = -1;
    int wake = -1;  // an eventfd: handed connections or the stop are waiting

    std::mutex handedMutex;
    std::vector<Handed> handed;  // under handedMutex
    bool stopping = false;       // under handedMutex

    // The loop thread's own: every connection it watches, their deadlines
    // in order, and the buffer file bodies are read into.
    std::map<int, Connection> connections;
    std::set<std::pair<Clock::time_point, int>> deadlines;
    std::vector<char> chunk;

    std::thread thread;
};
