// The preview server's connection loop: one epoll loop over every open
// connection, each in one phase at a time (its head read, its answer
// sent, its last bytes drained) with one deadline.
#include "connection_loop.h"

#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

namespace {

const int kEventsPerWait = 256;
// File bodies are read in chunks of this size.
const size_t kChunkSize = 64 * 1024;
// At most this many bytes go to one connection in a turn of the loop, so
// that a fast reader of a large file holds up no other.
const size_t kBytesPerTurn = 4 * kChunkSize;

// The end of the head (just after its blank line, CR LF or bare LF), or npos.
size_t headEnd(const std::string& text) {
    size_t crlf = text.find("\r\n\r\n");
    size_t lf = text.find("\n\n");
    return std::min(crlf == std::string::npos ? std::string::npos : crlf + 4,
                    lf == std::string::npos ? std::string::npos : lf + 2);
}

// One receive without waiting: the byte count, 0 when the peer closed or
// failed, -1 when nothing is there yet.
ssize_t receiveNow(int socket, char* buffer, size_t size) {
    ssize_t got = recv(socket, buffer, size, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return -1;
    return got < 0 ? 0 : got;
}

// The bytes handed to the system for this socket that the peer has not
// taken yet: still to be sent, or sent and not acknowledged.
std::uint64_t bytesInFlight(int socket) {
    int queued = 0;
    if (ioctl(socket, SIOCOUTQ, &queued) != 0 || queued < 0) return 0;
    return static_cast<std::uint64_t>(queued);
}

epoll_event eventFor(int socket, std::uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.fd = socket;
    return event;
}

}  // namespace

RequestHead::Status addToHead(std::string& text, const char* bytes, size_t count, size_t limit) {
    text.append(bytes, count);
    size_t end = headEnd(text);
    if (end != std::string::npos && end <= limit) {
        text.resize(end);
        return RequestHead::complete;
    }
    return text.size() >= limit ? RequestHead::tooLarge : RequestHead::partial;
}

size_t headRoom(const std::string& text, size_t limit) { return limit + 4 - std::min(text.size(), limit + 4); }

// ---- the answer ----------------------------------------------------------------------

Answer::Answer(std::string head, std::shared_ptr<const std::string> body, int file, std::uint64_t fileSize)
    : head(std::move(head)), body(std::move(body)), file(file), fileSize(fileSize) {}

Answer::Answer(Answer&& other) noexcept
    : head(std::move(other.head)), body(std::move(other.body)), file(std::exchange(other.file, -1)),
      fileSize(other.fileSize) {}

Answer& Answer::operator=(Answer&& other) noexcept {
    if (this == &other) return *this;
    if (file >= 0) close(file);
    head = std::move(other.head);
    body = std::move(other.body);
    file = std::exchange(other.file, -1);
    fileSize = other.fileSize;
    return *this;
}

Answer::~Answer() {
    if (file >= 0) close(file);
}

std::uint64_t Answer::size() const { return head.size() + (body ? body->size() : 0) + fileSize; }

// ---- the loop ------------------------------------------------------------------------

ConnectionLoop::ConnectionLoop(ConnectionLimits limits, OnHead onHead)
    : limits(limits), onHead(std::move(onHead)), chunk(kChunkSize) {
    epoll = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event = eventFor(wake, EPOLLIN);
    epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
    thread = std::thread([this] { run(); });
}

ConnectionLoop::~ConnectionLoop() {
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        stopping = true;
    }
    uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
    thread.join();
    for (const auto& [socket, connection] : connections) close(socket);
    for (const Handed& waiting : handed) close(waiting.socket);
    close(wake);
    close(epoll);
}

void ConnectionLoop::readHead(int socket) { hand({socket, Phase::head, Answer()}); }

void ConnectionLoop::send(int socket, Answer answer) { hand({socket, Phase::send, std::move(answer)}); }

void ConnectionLoop::hand(Handed connection) {
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        handed.push_back(std::move(connection));
    }
    uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
}

void ConnectionLoop::run() {
    epoll_event events[kEventsPerWait];
    for (;;) {
        int ready = epoll_wait(epoll, events, kEventsPerWait, millisecondsToNextDeadline());
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.fd != wake) {
                onReady(events[i].data.fd);
                continue;
            }
            uint64_t count;
            (void)!read(wake, &count, sizeof count);
            {
                std::lock_guard<std::mutex> lock(handedMutex);
                if (stopping) return;
            }
            takeHanded();
        }
        closeExpired();
    }
}

void ConnectionLoop::takeHanded() {
    std::vector<Handed> taken;
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        taken.swap(handed);
    }
    for (Handed& connection : taken) watch(std::move(connection));
}

// A connection starts reading its head or sending its answer: readable
// or writable are then its events.
void ConnectionLoop::watch(Handed handed) {
    const bool reading = handed.phase == Phase::head;
    epoll_event event = eventFor(handed.socket, reading ? EPOLLIN : EPOLLOUT);
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, handed.socket, &event) != 0) {
        close(handed.socket);
        return;
    }
    Connection& connection = connections[handed.socket];
    connection.phase = handed.phase;
    connection.answer = std::move(handed.answer);
    setDeadline(handed.socket, connection, Clock::now() + (reading ? limits.headDeadline : limits.stallTime));
}

void ConnectionLoop::onReady(int socket) {
    auto found = connections.find(socket);
    if (found == connections.end()) return;  // closed earlier in this round
    switch (found->second.phase) {
    case Phase::head: readHeadBytes(socket, found->second); return;
    case Phase::send: sendBytes(socket, found->second); return;
    case Phase::drain: drainBytes(socket); return;
    }
}

void ConnectionLoop::readHeadBytes(int socket, Connection& connection) {
    char buffer[4096];
    ssize_t got = receiveNow(socket, buffer, std::min(headRoom(connection.text, limits.headBytes), sizeof buffer));
    if (got < 0) return;
    if (got == 0) {  // closed or failed before the head was whole: no answer
        closeConnection(socket);
        return;
    }
    RequestHead::Status status = addToHead(connection.text, buffer, static_cast<size_t>(got), limits.headBytes);
    if (status == RequestHead::partial) return;
    RequestHead head{status, std::move(connection.text)};
    forget(socket);
    onHead(socket, std::move(head));
}

// The answer's bytes from `at` on that are at hand: the rest of its head,
// of its shared body, or a chunk of its file read into `chunk`; empty when
// the file ends (or fails) before its size.
std::string_view ConnectionLoop::bytesFrom(const Answer& answer, std::uint64_t at) {
    if (at < answer.head.size()) return std::string_view(answer.head).substr(at);
    at -= answer.head.size();
    const size_t bodySize = answer.body ? answer.body->size() : 0;
    if (at < bodySize) return std::string_view(*answer.body).substr(at);
    at -= bodySize;
    const size_t wanted = static_cast<size_t>(std::min<std::uint64_t>(chunk.size(), answer.fileSize - at));
    ssize_t got;
    do got = pread(answer.file, chunk.data(), wanted, static_cast<off_t>(at));
    while (got < 0 && errno == EINTR);
    return got > 0 ? std::string_view(chunk.data(), static_cast<size_t>(got)) : std::string_view();
}

// As much of the answer as the system takes now, up to a turn's share.
void ConnectionLoop::sendBytes(int socket, Connection& connection) {
    const std::uint64_t size = connection.answer.size();
    size_t turn = kBytesPerTurn;
    while (connection.sent < size) {
        std::string_view bytes = bytesFrom(connection.answer, connection.sent).substr(0, turn);
        if (bytes.empty()) break;  // the file has become shorter: the answer ends short
        ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (sent < 1) {  // the client is gone
            closeConnection(socket);
            return;
        }
        connection.sent += static_cast<std::uint64_t>(sent);
        turn -= static_cast<size_t>(sent);
        if (static_cast<size_t>(sent) < bytes.size() || turn == 0) return;  // full, or the turn is over
    }
    finishSending(socket, connection);
}

void ConnectionLoop::finishSending(int socket, Connection& connection) {
    shutdown(socket, SHUT_WR);
    connection.answer = Answer();  // its file closes
    connection.phase = Phase::drain;
    epoll_event event = eventFor(socket, EPOLLIN);
    epoll_ctl(epoll, EPOLL_CTL_MOD, socket, &event);
    setDeadline(socket, connection, Clock::now() + limits.drainTime);
}

void ConnectionLoop::drainBytes(int socket) {
    char sink[4096];
    if (receiveNow(socket, sink, sizeof sink) == 0) closeConnection(socket);
}

// A head not whole in time is dropped; an answer whose client took none
// of its bytes since the last look is cut; a drained connection closes,
// unless bytes of its answer are still on the way and moving.
void ConnectionLoop::onDeadline(int socket, Connection& connection) {
    bool keep = false;
    switch (connection.phase) {
    case Phase::head: break;
    case Phase::send: keep = stillMoving(socket, connection); break;
    case Phase::drain: keep = bytesInFlight(socket) > 0 && stillMoving(socket, connection); break;
    }
    if (keep)
        setDeadline(socket, connection, Clock::now() + limits.stallTime);
    else
        closeConnection(socket);
}

// True when the client has taken bytes of the answer since the last look.
bool ConnectionLoop::stillMoving(int socket, Connection& connection) {
    const std::uint64_t inFlight = bytesInFlight(socket);
    const std::uint64_t taken = inFlight >= connection.sent ? 0 : connection.sent - inFlight;
    const bool moved = taken > connection.taken;
    connection.taken = taken;
    return moved;
}

void ConnectionLoop::setDeadline(int socket, Connection& connection, Clock::time_point deadline) {
    deadlines.erase({connection.deadline, socket});
    connection.deadline = deadline;
    deadlines.emplace(deadline, socket);
}

void ConnectionLoop::forget(int socket) {
    auto found = connections.find(socket);
    if (found == connections.end()) return;
    epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
    deadlines.erase({found->second.deadline, socket});
    connections.erase(found);
}

void ConnectionLoop::closeConnection(int socket) {
    forget(socket);
    close(socket);
}

void ConnectionLoop::closeExpired() {
    const Clock::time_point now = Clock::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now) {
        const int socket = deadlines.begin()->second;
        deadlines.erase(deadlines.begin());
        auto found = connections.find(socket);
        if (found != connections.end()) onDeadline(socket, found->second);
    }
}

int ConnectionLoop::millisecondsToNextDeadline() const {
    if (deadlines.empty()) return -1;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadlines.begin()->first - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}
