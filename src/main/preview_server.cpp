// The preview server. Cpp-httplib gives the accept loop and the pool of
// threads that make answers side by side; the listening socket's set-up
// (each step named when it fails), the connections' reading and sending
// (connection_loop), the routing and the answers, byte for byte, are this
// unit's own (httplib would reorder and add headers, and answer long or
// odd requests differently).
#include "preview_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "command_line.h"

std::atomic<int> g_appVersion{1};
// Never destroyed: a diagnostic may end the process with exit() while the
// server's threads still read them.
std::string& g_web_html = *new std::string();
std::mutex& g_web_html_mutex = *new std::mutex();

namespace {

const ConnectionLimits kLimits = {
    8 * 1024,                        // bytes of a head
    std::chrono::milliseconds(2000),  // to send the whole head
    // How long an answered connection is read from before it is closed.
    std::chrono::milliseconds(500),
    // How long an answer may wait for its client to take any of its bytes.
    std::chrono::milliseconds(2000),
};
const char* const kNotFoundBody = "404 - பக்கம் காணவில்லை";
const char* const kForbiddenBody = "403 - அனுமதி மறுக்கப்பட்டது";
// The names a request may give as its host (a page of another site that
// rebinds its own name to this machine still sends that name).
const char* const kLoopbackNames[] = {"127.0.0.1", "localhost", "[::1]"};

struct MediaType {
    const char* suffix;
    const char* type;
};
const MediaType kMediaTypes[] = {
    {".html", "text/html; charset=utf-8"}, {".js", "application/javascript"}, {".wasm", "application/wasm"},
    {".css", "text/css"},                   {".png", "image/png"},              {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},                {".svg", "image/svg+xml"},          {".json", "application/json"},
    {".gif", "image/gif"},                  {".mp4", "video/mp4"},              {".ttf", "font/ttf"},
    {".woff", "font/woff"},                 {".woff2", "font/woff2"},
};

// The build's own files, served from the output folder.
const char* const kOutputRoutes[] = {"/index.js", "/index.wasm", "/index.data"};

// True when a component of the path starts with "." (.git, the work folder).
bool hasHiddenComponent(const std::string& path) {
    for (size_t at = 0; at < path.size(); ++at)
        if (path[at] == '.' && (at == 0 || path[at - 1] == '/')) return true;
    return false;
}

std::string realPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return "";
    std::string text = resolved;
    std::free(resolved);
    return text;
}

// The page as last built, one copy shared by every answer that sends it
// (a new copy only once the page has changed), so that many slow readers
// of the page cost one page's memory. Never destroyed, like g_web_html.
std::shared_ptr<const std::string> currentPage() {
    static std::shared_ptr<const std::string>& shared = *new std::shared_ptr<const std::string>();
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    if (!shared || *shared != g_web_html) shared = std::make_shared<const std::string>(g_web_html);
    return shared;
}

Answer answerFor(const Route& route, const std::string& projectFolder) {
    switch (route.kind) {
    case RouteKind::version: {
        std::string body = std::to_string(g_appVersion.load());
        return Answer(versionHead(body.size()) + body);
    }
    case RouteKind::page: {
        std::shared_ptr<const std::string> page = currentPage();
        return Answer(pageHead(page->size()), page);
    }
    case RouteKind::file:
        if (std::optional<OpenedFile> file = openProjectFile(route.file, projectFolder))
            return Answer(fileHead(getMimeType(route.file), file->size), nullptr, file->descriptor, file->size);
        break;
    case RouteKind::notFound:
        break;
    }
    return Answer(notFoundAnswer());
}

bool isDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The header lines of a head: after the request line, up to the blank
// line, each without its line end.
std::vector<std::string> headerLines(const std::string& head) {
    std::vector<std::string> lines;
    std::istringstream text(head);
    std::string line;
    std::getline(text, line);  // the request line
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        lines.push_back(line);
    }
    return lines;
}

// The values of the head's Host headers, the name in any case. A folded
// line (one that starts with a blank) after a Host header continues it and
// counts as one more value, so a host is never taken from half a header.
std::vector<std::string> hostValues(const std::string& head) {
    std::vector<std::string> hosts;
    bool afterHost = false;
    for (const std::string& line : headerLines(head)) {
        if (line[0] == ' ' || line[0] == '\t') {
            if (afterHost) hosts.push_back("");
            continue;
        }
        size_t colon = line.find(':');
        afterHost = colon != std::string::npos && lowerCase(line.substr(0, colon)) == "host";
        if (afterHost) hosts.push_back(trimmed(line.substr(colon + 1)));
    }
    return hosts;
}

// A loopback name, then nothing or ":" and a port of digits.
bool isLoopbackHost(const std::string& host) {
    const std::string lower = lowerCase(host);
    for (const char* name : kLoopbackNames) {
        const std::string loopback = name;
        if (lower.compare(0, loopback.size(), loopback) != 0) continue;
        const std::string rest = lower.substr(loopback.size());
        return rest.empty() || (rest[0] == ':' && isDigits(rest.substr(1)));
    }
    return false;
}

// Workers make answers on a pool of their own; the accepting thread hands
// each new connection straight to the connection loop (a moment's work),
// so httplib is given a queue that runs that job at once where it is.
struct HandOnAtOnce : httplib::TaskQueue {
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

// Serves on a listening socket set up beforehand: httplib accepts on it.
class PreviewServer : public httplib::Server {
public:
    PreviewServer(int listening, std::string projectFolder)
        : projectFolder(std::move(projectFolder)),
          workers(CPPHTTPLIB_THREAD_POOL_COUNT),
          connections(kLimits, [this](int socket, RequestHead head) {
              workers.enqueue([this, socket, head] { connections.send(socket, answerTo(head, this->projectFolder)); });
          }) {
        svr_sock_ = listening;
        new_task_queue = [] { return new HandOnAtOnce(); };
    }
    // httplib's pool must be shut before it goes.
    ~PreviewServer() override { workers.shutdown(); }

private:
    std::string projectFolder;
    httplib::ThreadPool workers;
    ConnectionLoop connections;

    bool process_and_close_socket(socket_t socket) override {
        connections.readHead(socket);
        return true;
    }
};

int setUpFailed(int socket, const std::string& line) {
    if (socket >= 0) close(socket);
    std::cerr << line << std::flush;
    return -1;
}

// The listening socket on 127.0.0.1 and the port (any free one for 0),
// step by step; a step that fails writes its own line, and gives -1.
int listeningSocket(int port) {
    int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0) return setUpFailed(listening, "🚨 சாக்கெட் உருவாக்க முடியவில்லை!\n");
    // Only the address may be reused (past connections of the port may
    // linger): a second driver must not share the port.
    int on = 1;
    if (setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        return setUpFailed(listening, "🚨 சாக்கெட் ஆப்ஷன் பிழை!\n");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return setUpFailed(listening, "🚨 " + std::to_string(port) + " போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n");
    // A burst of connections (a page and its files, a reload) waits in the
    // kernel: the system's largest backlog.
    if (listen(listening, SOMAXCONN) != 0) return setUpFailed(listening, "🚨 சர்வர் கவனிப்பதில் பிழை!\n");
    return listening;
}

int boundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    return ntohs(address.sin_port);
}

// The server lives as long as the process (see g_web_html).
int startServer(int port, const std::string& projectFolder) {
    raiseOpenFileLimit();
    int listening = listeningSocket(port);
    if (listening < 0) return -1;
    int bound = boundPort(listening);
    auto* server = new PreviewServer(listening, projectFolder);
    std::thread([server] { server->listen_after_bind(); }).detach();
    return bound;
}

}  // namespace

std::string getMimeType(const std::string& path) {
    for (const MediaType& media : kMediaTypes)
        if (hasEnding(path, media.suffix)) return media.type;
    return "application/octet-stream";
}

std::string urlDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const char digits[3] = {text[i + 1], text[i + 2], '\0'};
            char* end = nullptr;
            long value = std::strtol(digits, &end, 16);
            if (end != digits) {
                decoded += static_cast<char>(value & 0xFF);
                i += 2;
                continue;
            }
            decoded += '%';
        } else if (text[i] == '+') {
            decoded += ' ';
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

Route routeRequest(const std::string& /*every method alike*/, const std::string& rawPath,
                   const std::string& projectFolder) {
    const std::string path = urlDecode(rawPath);
    if (path == "/version") return {RouteKind::version, ""};
    if (path == "/" || path == "/index.html") return {RouteKind::page, ""};
    if (path.empty() || path[0] != '/' || path.find("..") != std::string::npos ||
        path.find('\\') != std::string::npos || path.find('\0') != std::string::npos || hasHiddenComponent(path))
        return {RouteKind::notFound, ""};
    for (const char* output : kOutputRoutes)
        if (path == output) return {RouteKind::file, projectFolder + "/வெளியீடு" + path};
    return {RouteKind::file, projectFolder + path};
}

std::optional<OpenedFile> openProjectFile(const std::string& path, const std::string& projectFolder) {
    const std::string project = realPath(projectFolder);
    const std::string file = realPath(path);
    if (project.empty() || file.empty() || file.compare(0, project.size() + 1, project + "/") != 0)
        return std::nullopt;
    struct stat before;
    if (stat(file.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
    int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return std::nullopt;
    struct stat opened;
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino) {
        close(descriptor);
        return std::nullopt;
    }
    return OpenedFile{descriptor, static_cast<std::uint64_t>(opened.st_size)};
}

std::string versionHead(size_t bodyLength) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(bodyLength) +
           "\r\nConnection: close\r\n\r\n";
}

std::string pageHead(size_t bodyLength) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
           std::to_string(bodyLength) + "\r\nConnection: close\r\n\r\n";
}

std::string fileHead(const std::string& mediaType, std::uint64_t bodyLength) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + mediaType + "\r\nContent-Length: " + std::to_string(bodyLength) +
           "\r\nConnection: close\r\n\r\n";
}

std::string notFoundAnswer() {
    const std::string body = kNotFoundBody;
    return "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string forbiddenAnswer() {
    const std::string body = kForbiddenBody;
    return "HTTP/1.1 403 Forbidden\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string badRequestAnswer() { return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"; }

std::string tooLargeAnswer() {
    return "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::optional<RequestLine> parseRequestLine(const std::string& head) {
    std::string line = head.substr(0, head.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find(' ');
    if (first == std::string::npos || first == 0) return std::nullopt;
    size_t second = line.find(' ', first + 1);
    if (second == std::string::npos || second == first + 1) return std::nullopt;
    return RequestLine{line.substr(0, first), line.substr(first + 1, second - first - 1)};
}

bool hostIsLoopback(const std::string& head) {
    const std::vector<std::string> hosts = hostValues(head);
    if (hosts.empty()) return true;
    return hosts.size() == 1 && isLoopbackHost(hosts[0]);
}

Answer answerTo(const RequestHead& head, const std::string& projectFolder) {
    if (head.status == RequestHead::tooLarge) return Answer(tooLargeAnswer());
    std::optional<RequestLine> line = parseRequestLine(head.text);
    if (!line) return Answer(badRequestAnswer());
    if (!hostIsLoopback(head.text)) return Answer(forbiddenAnswer());
    return answerFor(routeRequest(line->method, line->path, projectFolder), projectFolder);
}

bool startLocalServer(int port, const std::string& projectFolder) { return startServer(port, projectFolder) > 0; }

int startLocalServerOnAnyPort(const std::string& projectFolder) { return startServer(0, projectFolder); }

void raiseOpenFileLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}
