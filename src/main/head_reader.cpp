// The reader of request heads: one epoll loop over every open connection.
#include "head_reader.h"

#include <algorithm>
#include <cerrno>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Sockets ready beyond this many in one round are not lost: epoll is level-triggered here, so a
// later wait reports them again.
const int kEventsPerWait = 256;

// The end of the head (just after its blank line, CR LF or bare LF), or npos.
size_t headEnd(const std::string& text) {
    size_t crlf = text.find("\r\n\r\n");
    size_t lf = text.find("\n\n");
    // Each npos is tested before its offset is added, since npos + 4 would wrap to 3. As npos is
    // the largest size_t, min picks the earlier end found.
    return std::min(crlf == std::string::npos ? std::string::npos : crlf + 4,
                    lf == std::string::npos ? std::string::npos : lf + 2);
}

// One receive without waiting: the byte count, 0 when the peer closed or
// failed, -1 when nothing is there yet.
ssize_t receiveNow(int socket, char* buffer, size_t size) {
    ssize_t got = recv(socket, buffer, size, MSG_DONTWAIT);
    // An interrupted call counts as nothing yet, because epoll reports the socket again while
    // bytes wait.
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return -1;
    return got < 0 ? 0 : got;
}

}  // namespace

RequestHead::Status addToHead(std::string& text, const char* bytes, size_t count, size_t limit) {
    text.append(bytes, count);
    size_t end = headEnd(text);
    // A blank line that ends past the limit does not count: with limit 10 and an end at 12, the
    // head is tooLarge. Bytes after an accepted blank line are cut off.
    if (end != std::string::npos && end <= limit) {
        text.resize(end);
        return RequestHead::complete;
    }
    return text.size() >= limit ? RequestHead::tooLarge : RequestHead::partial;
}

// With limit 100, an empty text leaves room for 104 bytes and 99 held bytes leave 5. The min keeps
// the unsigned subtraction from wrapping. A partial text is shorter than the limit, so its next
// receive never asks for zero bytes, whose result of 0 would look like a closed peer.
size_t headRoom(const std::string& text, size_t limit) { return limit + 4 - std::min(text.size(), limit + 4); }

HeadReader::HeadReader(size_t limit, std::chrono::milliseconds deadline, std::chrono::milliseconds drainTime,
                       OnHead onHead)
    : limit(limit), deadline(deadline), drainTime(drainTime), onHead(std::move(onHead)) {
    epoll = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake;
    epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
    // Started last, because run() uses both descriptors at once.
    thread = std::thread([this] { run(); });
}

HeadReader::~HeadReader() {
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        stopping = true;
    }
    uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
    // The loop thread uses the connections without a lock, so they may be touched here only after
    // it has ended.
    thread.join();
    for (const auto& [socket, connection] : connections) close(socket);
    for (const auto& [socket, phase] : handed) close(socket);
    close(wake);
    close(epoll);
}

void HeadReader::readHead(int socket) { hand(socket, Phase::head); }

void HeadReader::closeAfterDrain(int socket) { hand(socket, Phase::drain); }

void HeadReader::hand(int socket, Phase phase) {
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        handed.emplace_back(socket, phase);
    }
    uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
}

void HeadReader::run() {
    epoll_event events[kEventsPerWait];
    for (;;) {
        int ready = epoll_wait(epoll, events, kEventsPerWait, millisecondsToNextDeadline());
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.fd != wake) {
                readFrom(events[i].data.fd);
                continue;
            }
            // Reading resets the eventfd's counter, and must come before the list is taken: a
            // socket handed over in between then raises it again, where the reverse order could
            // erase that wake-up.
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

void HeadReader::takeHanded() {
    std::vector<std::pair<int, Phase>> taken;
    {
        std::lock_guard<std::mutex> lock(handedMutex);
        taken.swap(handed);
    }
    for (const auto& [socket, phase] : taken) watch(socket, phase);
}

void HeadReader::watch(int socket, Phase phase) {
    // The end is fixed here, and arriving bytes do not extend it, so a trickling client still runs
    // out of time.
    const Clock::time_point end = Clock::now() + (phase == Phase::head ? deadline : drainTime);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = socket;
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event) != 0) {
        close(socket);
        return;
    }
    connections[socket] = Connection{phase, end, ""};
    deadlines.emplace(end, socket);
}

void HeadReader::readFrom(int socket) {
    auto found = connections.find(socket);
    if (found == connections.end()) return;  // closed earlier in this round
    if (found->second.phase == Phase::head)
        readHeadBytes(socket, found->second);
    else
        drainBytes(socket);
}

void HeadReader::readHeadBytes(int socket, Connection& connection) {
    char buffer[4096];
    ssize_t got = receiveNow(socket, buffer, std::min(headRoom(connection.text, limit), sizeof buffer));
    if (got < 0) return;
    if (got == 0) {  // closed or failed before the head was whole: no answer
        forget(socket);
        close(socket);
        return;
    }
    RequestHead::Status status = addToHead(connection.text, buffer, static_cast<size_t>(got), limit);
    if (status == RequestHead::partial) return;
    // The text is moved out first, since forget() destroys the connection this reference names.
    RequestHead head{status, std::move(connection.text)};
    // The socket leaves epoll before onHead passes it on. Were it still registered when handed
    // back for draining, adding it again would fail and watch() would close it at once.
    forget(socket);
    onHead(socket, std::move(head));
}

void HeadReader::drainBytes(int socket) {
    char sink[4096];
    ssize_t got = receiveNow(socket, sink, sizeof sink);
    if (got != 0) return;
    forget(socket);
    close(socket);
}

void HeadReader::forget(int socket) {
    auto found = connections.find(socket);
    if (found == connections.end()) return;
    // Needs the socket still open; closing it, or passing it on, is left to the caller.
    epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
    deadlines.erase({found->second.deadline, socket});
    connections.erase(found);
}

void HeadReader::closeExpired() {
    const Clock::time_point now = Clock::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now) {
        int socket = deadlines.begin()->second;
        forget(socket);
        close(socket);
    }
}

int HeadReader::millisecondsToNextDeadline() const {
    if (deadlines.empty()) return -1;
    // Rounded up, so 0.4 ms left waits 1 ms instead of spinning on zero waits. A deadline already
    // past gives 0, as a negative timeout would wait without end.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadlines.begin()->first - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}
