#include "server/http_front.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <spdlog/spdlog.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include "server/backend_service.h"
#include "server/routes.h"

namespace mirelo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Most of them only wait for the disk, and the more wait together, the fewer waits there are.
constexpr size_t kWorkers = 64;
// The game gives up on an answer after ten seconds; a request that takes longer to arrive is no honest one.
constexpr Clock::duration kRequestDeadline = 10s;
constexpr Clock::duration kAnswerDeadline = 10s;
// After the answer, what the client still sends is read away for a moment, so that closing does not lose the answer.
constexpr Clock::duration kLingering = 2s;
constexpr size_t kMaxHeadBytes = 16 << 10;
constexpr size_t kMaxConnections = 512;
// Connections of one address, whether its requests are arriving, being answered or answered. An honest request is over
// in a moment, so when an address opens one more, its oldest is the one given up; and when every connection is taken,
// the address that holds the most gives one up.
constexpr size_t kMaxPerAddress = 64;
// Before its head names the client, a connection from a trusted proxy counts for the proxy, which speaks for many: it
// may hold more, though not all. An honest proxy sends the head at once.
constexpr size_t kMaxThroughProxy = kMaxConnections / 2;
constexpr std::string_view kViaProxy = "via ";
// What all the requests still arriving may hold in memory together.
constexpr size_t kMaxArrivingBytes = 64 << 20;
constexpr size_t kReadChunk = 64 << 10;
// What the system holds of an answer for its client. Left to itself it would grow to megabytes for each connection,
// beyond any bound of ours; this much still sends a whole save within a second or two over a slow link.
constexpr int kSendBuffer = 256 << 10;

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        default: return "Internal Server Error";
    }
}

// The head, and the body as it is: a save is not copied again.
struct Response {
    Response() = default;
    Response(ApiAnswer answer, bool withBody)
        : head(fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nDate: {}\r\n"
                           "Connection: close\r\n\r\n",
                           answer.status, ReasonOf(answer.status), answer.body.size(), answer.date)),
          body(withBody ? std::move(answer.body) : std::string()) {}

    std::string head;
    std::string body;
};

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The characters that may name a header: no blank, and nothing that separates.
bool IsToken(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// An address in one form for both families: IPv4 is mapped into IPv6.
in6_addr AsIpv6(const sockaddr_storage& peer) {
    if (peer.ss_family == AF_INET6) return reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    in6_addr mapped{};
    mapped.s6_addr[10] = mapped.s6_addr[11] = 0xff;
    std::memcpy(mapped.s6_addr + 12, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, 4);
    return mapped;
}

// A numeric address of either family, alone: no port and no brackets.
std::optional<sockaddr_storage> ParsedAddress(std::string_view text) {
    const std::string terminated(text);
    sockaddr_storage parsed{};
    if (inet_pton(AF_INET, terminated.c_str(), &reinterpret_cast<sockaddr_in&>(parsed).sin_addr) == 1) {
        parsed.ss_family = AF_INET;
    } else if (inet_pton(AF_INET6, terminated.c_str(), &reinterpret_cast<sockaddr_in6&>(parsed).sin6_addr) == 1) {
        parsed.ss_family = AF_INET6;
    } else {
        return std::nullopt;
    }
    return parsed;
}

// Who a peer is, for its limits: an IPv6 host commonly has a whole /64 to itself.
std::string AddressOf(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
        return text;
    }
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
        return text;
    }
    in6_addr prefix{};
    std::copy_n(address.s6_addr, 8, prefix.s6_addr);
    inet_ntop(AF_INET6, &prefix, text, sizeof text);
    return fmt::format("{}/64", text);
}

// The head of a request, or the refusal that it earns.
struct Head {
    std::string method;
    std::string path;
    std::string token;
    size_t bodyBytes = 0;
    bool expectsContinue = false;
    std::string forwardedFor;  // Every X-Forwarded-For, in order, with commas between.
    std::optional<Refusal> refusal;
};

Head ReadHead(std::string_view text) {
    Head head;
    const auto refuse = [&](BackendCode code, const char* why) {
        head.refusal.emplace(code, why);
        return head;
    };
    // A lone CR or LF ends a line for some readers and not for others, so that each would see other headers.
    for (size_t at = text.find_first_of(std::string_view("\r\n\0", 3)); at != std::string_view::npos;
         at = text.find_first_of(std::string_view("\r\n\0", 3), at + 2)) {
        if (!text.substr(at).starts_with("\r\n"))
            return refuse(BackendCode::Malformed, "a line of the head is malformed");
    }
    const size_t lineEnd = std::min(text.find("\r\n"), text.size());
    const std::string_view requestLine = text.substr(0, lineEnd);
    const size_t firstSpace = requestLine.find(' '), lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace ||
        !requestLine.substr(lastSpace + 1).starts_with("HTTP/1.")) {
        return refuse(BackendCode::Malformed, "the request line is not HTTP/1");
    }
    head.method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    head.path = target.substr(0, target.find_first_of("?#"));

    std::optional<size_t> length;
    bool encoded = false, multipart = false;
    for (size_t start = lineEnd + 2; start < text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 2;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 || !IsToken(line.substr(0, colon))) {
            return refuse(BackendCode::Malformed, "a header is malformed");
        }
        const std::string name = Lowercase(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            size_t given = 0;
            const auto read = std::from_chars(value.data(), value.data() + value.size(), given);
            if (read.ec == std::errc::result_out_of_range)
                return refuse(BackendCode::TooLarge, "the request is too large");
            if (read.ec != std::errc() || read.ptr != value.data() + value.size() || (length && *length != given)) {
                return refuse(BackendCode::Malformed, "the Content-Length is malformed");
            }
            length = given;
        } else if (name == "transfer-encoding" || name == "content-encoding") {
            encoded = true;
        } else if (name == "content-type") {
            multipart = Lowercase(value).starts_with("multipart/");
        } else if (name == "authorization" && value.starts_with("Bearer ")) {
            head.token = value.substr(7);
        } else if (name == "expect") {
            head.expectsContinue = Lowercase(value) == "100-continue";
        } else if (name == "x-forwarded-for") {
            head.forwardedFor += head.forwardedFor.empty() ? value : fmt::format(",{}", value);
        }
    }
    // Only a body whose true size is declared in advance can be bounded before it is read.
    const bool mayHaveBody = head.method != "GET" && head.method != "HEAD";
    if (encoded || (mayHaveBody && (!length || multipart))) {
        return refuse(BackendCode::Malformed, "the body must be plain JSON with a Content-Length");
    }
    head.bodyBytes = length.value_or(0);
    if (head.bodyBytes > kMaxRequestBytes) return refuse(BackendCode::TooLarge, "the request is too large");
    return head;
}

// The client that a trusted proxy names, for its limits. The proxy adds the address it saw at the end; what comes
// before it, the client may have written.
std::optional<std::string> ForwardedClient(std::string_view forwardedFor) {
    const size_t comma = forwardedFor.rfind(',');
    const auto client =
        ParsedAddress(Trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1)));
    if (!client) return std::nullopt;
    return AddressOf(*client);
}

int Listening(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int listener = -1;
    for (const addrinfo* option = found; option && listener < 0; option = option->ai_next) {
        listener = socket(option->ai_family, option->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, option->ai_protocol);
        if (listener < 0) continue;
        // Free again at once after a restart; unlike SO_REUSEPORT, it lets no second server share the port.
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Each connection takes these from the listener.
        setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        setsockopt(listener, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
        if (bind(listener, option->ai_addr, option->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
            close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);
    return listener;
}

int PortOf(int listener) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in&>(address).sin_port
                                              : reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

}  // namespace

struct HttpFront::Loop {
    enum class Phase { Arriving, Handled, Answering, Lingering };

    struct Connection {
        uint64_t serial = 0;  // In the order of arrival.
        std::string address;  // Or, from a trusted proxy until the head is read, kViaProxy and the proxy's.
        bool viaProxy = false;
        Phase phase = Phase::Arriving;
        Clock::time_point deadline;
        std::string in;
        std::optional<Head> head;
        size_t headBytes = 0;
        Response out;
        size_t sent = 0;     // Of the head and then the body.
        size_t waiting = 0;  // What the answer holds, while it waits for the client to take it.
    };

    struct Job {
        int socket;
        uint64_t serial;
        ApiRequest request;
        bool withBody;
    };

    struct Done {
        int socket;
        uint64_t serial;
        Response response;
        size_t sent;  // What the worker could send at once.
    };

    Loop(BackendService& service, int listener, std::vector<in6_addr> trusted, size_t maxWaitingBytes)
        : service(service), listener(listener), trusted(std::move(trusted)), maxWaitingBytes(maxWaitingBytes) {
        epoll = epoll_create1(EPOLL_CLOEXEC);
        wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        Watch(listener, EPOLLIN);
        Watch(wake, EPOLLIN);
        for (size_t i = 0; i < kWorkers; ++i) workers.emplace_back([this] { Work(); });
        thread = std::thread([this] { Run(); });
    }

    ~Loop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        jobAdded.notify_all();
        Wake();
        thread.join();
        for (std::thread& worker : workers) worker.join();
        for (const auto& [socket, connection] : connections) close(socket);
        close(listener);
        close(wake);
        close(epoll);
    }

    void Watch(int socket, uint32_t events, int operation = EPOLL_CTL_ADD) {
        epoll_event event{};
        event.events = events;
        event.data.fd = socket;
        epoll_ctl(epoll, operation, socket, &event);
    }

    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    }

    // --- The workers: they never touch a socket.

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex);
            jobAdded.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            Response response(service.Handle(job.request), job.withBody);
            // Most answers fit in what the socket takes at once: they need not wait for the loop. The loop leaves a
            // socket alone while a worker has it.
            size_t sent = 0;
            SendSome(job.socket, response, sent);
            lock.lock();
            done.push_back({job.socket, job.serial, std::move(response), sent});
            lock.unlock();
            Wake();
        }
    }

    // --- The loop: every socket, on one thread.

    void Run() {
        std::vector<epoll_event> events(256);
        Clock::time_point lastSweep = Clock::now();
        for (;;) {
            const int count = epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
            if (stopping) return;
            for (int i = 0; i < count; ++i) {
                const int socket = events[i].data.fd;
                if (socket == listener) {
                    AcceptAll();
                } else if (socket == wake) {
                    TakeAnswers();
                } else if (connections.contains(socket)) {
                    Serve(socket, events[i].events);
                }
            }
            if (const Clock::time_point now = Clock::now(); now - lastSweep >= 100ms) {
                lastSweep = now;
                Sweep(now);
            }
        }
    }

    void AcceptAll() {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;  // No more for now, or out of descriptors until some close.
            }
            const bool viaProxy = Trusts(peer);
            const std::string address = viaProxy ? fmt::format("{}{}", kViaProxy, AddressOf(peer)) : AddressOf(peer);
            const auto held = heldBy.find(address);
            if ((held != heldBy.end() && held->second >= (viaProxy ? kMaxThroughProxy : kMaxPerAddress) &&
                 !GiveUpOldestOf(&address)) ||
                (connections.size() >= kMaxConnections && !GiveUpOldestOf(BiggestHolder()) &&
                 !GiveUpOldestOf(nullptr))) {
                close(socket);
                continue;
            }
            Connection& connection = connections[socket];
            connection.serial = ++serials;
            connection.address = address;
            connection.viaProxy = viaProxy;
            connection.deadline = Clock::now() + kRequestDeadline;
            arriving.emplace(connection.serial, socket);
            ++heldBy[address];
            Watch(socket, EPOLLIN | EPOLLRDHUP);
        }
    }

    bool Trusts(const sockaddr_storage& peer) const {
        const in6_addr address = AsIpv6(peer);
        if (trusted.empty()) {
            return IN6_IS_ADDR_LOOPBACK(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127);
        }
        return std::ranges::any_of(trusted,
                                   [&](const in6_addr& proxy) { return IN6_ARE_ADDR_EQUAL(&proxy, &address); });
    }

    // From its head on, a connection of a trusted proxy counts for the client that the head names, or else for the
    // proxy itself, and is held to that one's bound. False if it is the one given up.
    bool Attribute(int socket) {
        Connection& connection = connections.at(socket);
        const std::string client =
            ForwardedClient(connection.head->forwardedFor).value_or(connection.address.substr(kViaProxy.size()));
        Release(connection.address);
        connection.address = client;
        connection.viaProxy = false;
        if (++heldBy[client] > kMaxPerAddress) GiveUpOldestOf(&client);
        return connections.contains(socket);
    }

    // The oldest request still arriving; false if there is none.
    bool GiveUpOldestArriving() {
        if (arriving.empty()) return false;
        Close(arriving.begin()->second);
        return true;
    }

    // A connection of one address, or of any, that no worker has: the oldest of those answered already, whose answers
    // are sent, else the oldest arriving, else the oldest being answered. False if there is none.
    bool GiveUpOldestOf(const std::string* address) {
        const auto rank = [](Phase phase) { return phase == Phase::Lingering ? 0 : phase == Phase::Arriving ? 1 : 2; };
        std::optional<std::tuple<int, uint64_t, int>> first;
        for (const auto& [socket, connection] : connections) {
            if (connection.phase == Phase::Handled || (address && connection.address != *address)) continue;
            const std::tuple candidate{rank(connection.phase), connection.serial, socket};
            if (!first || candidate < *first) first = candidate;
        }
        if (first) Close(std::get<2>(*first));
        return first.has_value();
    }

    const std::string* BiggestHolder() const {
        const auto biggest = std::ranges::max_element(heldBy, {}, [](const auto& held) { return held.second; });
        return biggest == heldBy.end() ? nullptr : &biggest->first;
    }

    void Serve(int socket, uint32_t events) {
        Connection& connection = connections.at(socket);
        if (connection.phase == Phase::Answering) {
            if (events & (EPOLLERR | EPOLLHUP)) return Close(socket);
            return Send(socket);
        }
        if (connection.phase == Phase::Lingering) return Drain(socket);
        if (connection.phase == Phase::Arriving) Receive(socket);
    }

    void Receive(int socket) {
        Connection& connection = connections.at(socket);
        bool ended = false;
        // A read that does not fill the chunk has taken all there was: the next comes when there is more.
        for (ssize_t got = kReadChunk; got == kReadChunk;) {
            const size_t room =
                kMaxHeadBytes + kMaxRequestBytes - std::min(connection.in.size(), kMaxHeadBytes + kMaxRequestBytes);
            if (room == 0) break;
            got = recv(socket, chunk.data(), std::min(room, kReadChunk), 0);
            if (got > 0) {
                connection.in.append(chunk.data(), static_cast<size_t>(got));
                arrivingBytes += static_cast<size_t>(got);
                if (static_cast<size_t>(got) == room) break;
            } else if (got == 0) {
                ended = true;
            } else if (errno == EINTR) {
                got = kReadChunk;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                return Close(socket);
            }
        }
        while (arrivingBytes > kMaxArrivingBytes && GiveUpOldestArriving()) {
            if (!connections.contains(socket)) return;
        }

        if (!connection.head) {
            const size_t end = connection.in.find("\r\n\r\n");
            // One read may bring more than the head may have; the request would then never fit in what is read.
            if (end == std::string::npos ? connection.in.size() > kMaxHeadBytes : end + 4 > kMaxHeadBytes) {
                return Refuse(socket, {BackendCode::TooLarge, "the headers are too large"});
            }
            if (end == std::string::npos) {
                if (!ended) return;
                if (connection.in.empty()) return Close(socket);
                return Refuse(socket, {BackendCode::Malformed, "the request was cut short"});
            }
            connection.headBytes = end + 4;
            connection.head = ReadHead(std::string_view(connection.in).substr(0, end));
            if (connection.head->refusal) return Refuse(socket, *connection.head->refusal);
            if (connection.viaProxy && !Attribute(socket)) return;
            if (connection.head->expectsContinue &&
                connection.in.size() < connection.headBytes + connection.head->bodyBytes) {
                constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] const ssize_t written = send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
            }
        }
        const Head& head = *connection.head;
        if (connection.in.size() < connection.headBytes + head.bodyBytes) {
            if (ended) return Refuse(socket, {BackendCode::Malformed, "the body was cut short"});
            return;
        }
        StopArriving(connection);
        connection.phase = Phase::Handled;
        epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);  // Not to hear, again and again, of a client that hung up.
        std::string body = connection.in.substr(connection.headBytes, head.bodyBytes);
        std::string().swap(connection.in);
        const std::string method = head.method == "HEAD" ? "GET" : head.method;
        {
            const std::lock_guard lock(mutex);
            jobs.push_back({socket,
                            connection.serial,
                            {method, head.path, head.token, std::move(body), connection.address},
                            head.method != "HEAD"});
        }
        jobAdded.notify_one();
    }

    void StopArriving(Connection& connection) {
        if (connection.phase != Phase::Arriving) return;
        arriving.erase(connection.serial);
        arrivingBytes -= connection.in.size();
    }

    void Refuse(int socket, const Refusal& refusal) {
        ApiAnswer answer = RefusalAnswer(refusal);
        answer.date = service.DateHeader();
        Answer(socket, Response(std::move(answer), true));
    }

    void TakeAnswers() {
        uint64_t ignored = 0;
        [[maybe_unused]] const ssize_t got = read(wake, &ignored, sizeof ignored);
        std::deque<Done> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(done);
        }
        for (Done& answer : taken) {
            const auto connection = connections.find(answer.socket);
            if (connection != connections.end() && connection->second.serial == answer.serial) {
                Answer(answer.socket, std::move(answer.response), answer.sent);
            }
        }
    }

    // Sends what the socket takes now, from `sent` on, and then ends the sending; false if the client is gone.
    static bool SendSome(int socket, const Response& out, size_t& sent) {
        const size_t headBytes = out.head.size(), total = headBytes + out.body.size();
        while (sent < total) {
            const size_t inHead = std::min(sent, headBytes), inBody = sent - inHead;
            iovec parts[] = {{const_cast<char*>(out.head.data()) + inHead, headBytes - inHead},
                             {const_cast<char*>(out.body.data()) + inBody, out.body.size() - inBody}};
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = 2;
            const ssize_t written = sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written > 0) {
                sent += static_cast<size_t>(written);
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else {
                return written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            }
        }
        shutdown(socket, SHUT_WR);
        return true;
    }

    void Answer(int socket, Response response, size_t sent = 0) {
        Connection& connection = connections.at(socket);
        const int operation = connection.phase == Phase::Handled ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        StopArriving(connection);
        std::string().swap(connection.in);
        connection.phase = Phase::Answering;
        connection.deadline = Clock::now() + kAnswerDeadline;
        connection.out = std::move(response);
        connection.sent = sent;
        Send(socket, operation);
    }

    // `operation` watches the socket as it needs; none when it is watched for writing already.
    void Send(int socket, std::optional<int> operation = std::nullopt) {
        Connection& connection = connections.at(socket);
        const size_t total = connection.out.head.size() + connection.out.body.size();
        if (connection.sent < total && !SendSome(socket, connection.out, connection.sent)) return Close(socket);
        if (connection.sent < total) {
            if (operation) {
                Watch(socket, EPOLLOUT, *operation);
                Wait(socket);
            }
            return;
        }
        StopWaiting(connection);
        connection.out = {};
        connection.phase = Phase::Lingering;
        connection.deadline = Clock::now() + kLingering;
        Watch(socket, EPOLLIN | EPOLLRDHUP, operation.value_or(EPOLL_CTL_MOD));
        Drain(socket);
    }

    // An answer is sent only when its work is on disk: giving up a client that is slow to take it loses nothing.
    void Wait(int socket) {
        Connection& connection = connections.at(socket);
        connection.waiting = connection.out.head.size() + connection.out.body.size();
        waiting.emplace(connection.serial, socket);
        waitingBytes += connection.waiting;
        while (waitingBytes > maxWaitingBytes) {
            // At once, so that the system too lets go of what it holds for the client.
            const int oldest = waiting.begin()->second;
            const linger abort{1, 0};
            setsockopt(oldest, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            Close(oldest);
        }
    }

    void StopWaiting(Connection& connection) {
        if (connection.waiting == 0) return;
        waiting.erase(connection.serial);
        waitingBytes -= connection.waiting;
        connection.waiting = 0;
    }

    void Drain(int socket) {
        char ignored[4096];
        for (;;) {
            const ssize_t got = recv(socket, ignored, sizeof ignored, 0);
            if (got > 0 || (got < 0 && errno == EINTR)) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Close(socket);
        }
    }

    // What a worker still holds is never past its deadline: only the disk keeps it.
    void Sweep(Clock::time_point now) {
        std::vector<int> late;
        for (const auto& [socket, connection] : connections) {
            if (connection.phase != Phase::Handled && connection.deadline < now) late.push_back(socket);
        }
        for (const int socket : late) Close(socket);
    }

    void Close(int socket) {
        Connection& connection = connections.at(socket);
        StopArriving(connection);
        StopWaiting(connection);
        Release(connection.address);
        connections.erase(socket);
        close(socket);
    }

    void Release(const std::string& address) {
        if (const auto held = heldBy.find(address); --held->second == 0) heldBy.erase(held);
    }

    BackendService& service;
    const int listener;
    const std::vector<in6_addr> trusted;  // None: any on loopback.
    const size_t maxWaitingBytes;
    int epoll = -1;
    int wake = -1;
    std::unordered_map<int, Connection> connections;  // By socket.
    std::map<uint64_t, int> arriving;                 // The sockets still arriving, oldest first.
    std::unordered_map<std::string, size_t> heldBy;   // Connections, by address.
    size_t arrivingBytes = 0;
    std::map<uint64_t, int> waiting;  // The sockets whose answers wait for their clients, oldest first.
    size_t waitingBytes = 0;
    uint64_t serials = 0;
    std::vector<char> chunk = std::vector<char>(kReadChunk);  // What one read takes, before it joins its request.

    std::mutex mutex;
    std::condition_variable jobAdded;
    std::deque<Job> jobs;
    std::deque<Done> done;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> workers;
    std::thread thread;
};

HttpFront::HttpFront(BackendService& service, const std::string& host, int port, const HttpFrontOptions& options)
    : host(host), port(port) {
    std::vector<in6_addr> trusted;
    for (const std::string& proxy : options.trustedProxies) {
        const auto address = ParsedAddress(proxy);
        if (!address) throw std::runtime_error(fmt::format("the trusted proxy '{}' is no numeric address", proxy));
        trusted.push_back(AsIpv6(*address));
    }
    const int listener = Listening(host, port);
    if (listener < 0) throw std::runtime_error(fmt::format("cannot listen on {}", Url()));
    this->port = PortOf(listener);
    loop = std::make_unique<Loop>(service, listener, std::move(trusted), options.maxWaitingBytes);
}

HttpFront::~HttpFront() = default;

std::string HttpFront::Url() const {
    // An IPv6 address is written in brackets, so that its colons are not taken for the port's.
    if (host.find(':') != std::string::npos) return fmt::format("http://[{}]:{}", host, port);
    return fmt::format("http://{}:{}", host, port);
}

}  // namespace mirelo
