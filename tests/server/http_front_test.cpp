#include "server/http_front.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/backend_service.h"
#include "server/message.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using namespace std::chrono_literals;

class HttpFrontTest : public testing::Test {
protected:
    TempDirectory directory;
    BackendService service{directory.path() / "backend.db"};
    HttpFront front{service};
    httplib::Client client{front.Url()};
};

TEST_F(HttpFrontTest, WhatNeverReachesTheServiceStillGetsAClearDatedRefusal) {
    const auto expect = [](const httplib::Result& result, int status, const std::string& code) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, status);
        EXPECT_NE(result->body.find("\"code\":" + code), std::string::npos) << result->body;
        EXPECT_TRUE(ParseHttpDate(result->get_header_value("Date")));
    };
    expect(client.Get("/" + std::string(5000, 'x')), 404, "1003");
    expect(client.Put(api::kPlayerData, "{}", "application/json"), 404, "1003");
    expect(client.Post(api::kDeviceLogin, std::string(kMaxRequestBytes + 1, ' '), "application/json"), 413, "1004");
    expect(client.Post(api::kDeviceLogin, {{"Content-Encoding", "gzip"}}, "", "application/json"), 400, "1000");
    expect(client.Get(api::kNews, {{"Authorization", "Bear"}}), 401, "1001");
}

TEST_F(HttpFrontTest, AnAnswerIsAlwaysWholeWhateverRangeIsAskedFor) {
    for (const char* range : {"bytes=9000-9001", "bytes=0-,0-,0-"}) {
        const httplib::Result result = client.Get(api::kTime, {{"Range", range}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << range;
        EXPECT_EQ(result->body, R"({"ok":true})") << range;
    }
}

// A connection from any address of the loopback network, 127.0.0.1 by default.
int Connected(int port, const char* from = "127.0.0.1") {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << from;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

// All that the server sends until it hangs up, or until two seconds have passed; the socket is closed then.
std::string ReadToTheEnd(int socket) {
    std::string answer;
    char buffer[65536];
    for (pollfd wanted{socket, POLLIN, 0}; poll(&wanted, 1, 2000) > 0;) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        answer.append(buffer, static_cast<size_t>(got));
    }
    close(socket);
    return answer;
}

std::string Exchange(int port, std::string_view request, const char* from = "127.0.0.1") {
    const int socket = Connected(port, from);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    return ReadToTheEnd(socket);
}

TEST_F(HttpFrontTest, AHeadIsReadOneWayOnlyAndWithinItsBounds) {
    const std::string tooLong = "POST /v1/login/device HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n";
    const struct {
        std::string request;
        const char* answer;  // The start of the status line and the code.
    } cases[] = {
        {"GET /v1/time HTTP/1.0\r\n\r\n", "HTTP/1.1 200"},
        {tooLong + "\r\n", "HTTP/1.1 413"},
        {tooLong + "Content-Length: 0\r\n\r\n", "HTTP/1.1 413"},
        {"GET /v1/time HTTP/1.1\r\nX-A: 1\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 400"},
        {"GET /v1/time HTTP/1.1\r\nX-A: 1\rContent-Length: 5\r\n\r\nhello", "HTTP/1.1 400"},
        {"POST /v1/login/device HTTP/1.1\r\nContent-Length : 2\r\n\r\n{}", "HTTP/1.1 400"},
        {"POST /v1/login/device HTTP/1.1\r\nContent-Length: -2\r\n\r\n{}", "HTTP/1.1 400"},
        {"POST /v1/login/device HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}", "HTTP/1.1 400"},
        {"GET /v1/time HTTP/1.1\r\nX-A: 1\r\n folded\r\n\r\n", "HTTP/1.1 400"},
        // In one piece, so that the end of the head is there to be found.
        {"GET /v1/time HTTP/1.1\r\nX-A: " + std::string(20 << 10, 'a') + "\r\n\r\n", "HTTP/1.1 413"},
    };
    for (const auto& [request, answer] : cases) {
        EXPECT_THAT(Exchange(front.Port(), request), testing::StartsWith(answer)) << request.substr(0, 120);
    }
}

// Whether the server has hung up, or answered, which it would do only to hang up then.
bool HungUp(int socket) {
    pollfd wanted{socket, POLLIN, 0};
    return poll(&wanted, 1, 0) > 0;
}

// A client that sends its request a little at a time.
class Dribbler {
public:
    explicit Dribbler(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Send("GET /v1/time HTTP/1.1\r\n");
    }
    ~Dribbler() { close(socket); }
    void Send(std::string_view text) { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }
    bool HungUp() const { return mirelo::HungUp(socket); }

private:
    int socket;
};

TEST_F(HttpFrontTest, SlowClientsAreShedAndKeepNobodyWaiting) {
    std::vector<std::unique_ptr<Dribbler>> slow;
    for (int i = 0; i < 100; ++i) slow.push_back(std::make_unique<Dribbler>(front.Port()));
    client.set_read_timeout(2s);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 11s) {
        for (auto& dribbler : slow) dribbler->Send("X-Slow: 1\r\n");
        const auto asked = std::chrono::steady_clock::now();
        const httplib::Result answer = client.Get(api::kTime);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
        std::this_thread::sleep_for(500ms);
    }
    // An address holds only so many requests arriving at once, and none past the deadline.
    EXPECT_TRUE(std::ranges::all_of(slow, [](auto& dribbler) { return dribbler->HungUp(); }));
}

TEST_F(HttpFrontTest, AnAddressThatKeepsItsAnsweredConnectionsOpenLocksNobodyOut) {
    // Each is answered at once and then kept open without a word, more than the server holds in all.
    std::vector<int> held;
    for (int i = 0; i < 1000; ++i) {
        held.push_back(Connected(front.Port(), "127.0.0.2"));
        constexpr std::string_view kAsk = "GET /v1/time HTTP/1.1\r\n\r\n";
        send(held.back(), kAsk.data(), kAsk.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(200ms);
    for (const char* other : {"127.0.0.3", "127.0.0.2"}) {
        EXPECT_THAT(Exchange(front.Port(), "GET /v1/time HTTP/1.1\r\n\r\n", other), testing::StartsWith("HTTP/1.1 200"))
            << other;
    }
    for (const int socket : held) close(socket);
}

// The status line's start of a login that makes a new player, sent from a peer with an X-Forwarded-For.
std::string NewPlayer(int port, const char* from, std::string_view forwardedFor) {
    static int serial = 0;
    const std::string body = fmt::format(R"({{"id":"new{}","secret":"{}"}})", ++serial, std::string(32, 's'));
    const std::string request =
        fmt::format("POST /v1/login/device HTTP/1.1\r\nX-Forwarded-For: {}\r\nContent-Length: {}\r\n\r\n{}",
                    forwardedFor, body.size(), body);
    return Exchange(port, request, from).substr(0, 12);
}

TEST_F(HttpFrontTest, OnlyATrustedProxyNamesTheClientThatMakesPlayers) {
    const HttpFront proxied(service, "127.0.0.1", 0, {.trustedProxies = {"127.0.0.9"}});
    const int allowance = BackendService::kNewPlayersAtOnce;
    // The proxy's own entry comes last; what a client wrote before it changes nothing.
    for (int i = 0; i < allowance; ++i) {
        EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.9", fmt::format("10.0.0.{}, 198.51.100.1", i)), "HTTP/1.1 200");
    }
    EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.9", "198.51.100.1"), "HTTP/1.1 429");
    EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.9", "198.51.100.2"), "HTTP/1.1 200");
    // By default a proxy on loopback is trusted: the same client through it has used its allowance.
    EXPECT_EQ(NewPlayer(front.Port(), "127.0.0.5", "198.51.100.1"), "HTTP/1.1 429");
    // An IPv6 client counts to its /64, and an entry that is no address counts for the proxy.
    for (const std::string_view last : {"2001:db8::", "unknown-"}) {
        for (int i = 1; i <= allowance; ++i) {
            EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.9", fmt::format("{}{}", last, i)), "HTTP/1.1 200") << last;
        }
        EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.9", fmt::format("{}ff", last)), "HTTP/1.1 429") << last;
    }
    // Any other peer is counted for itself, whatever it writes.
    for (int i = 0; i < allowance; ++i) {
        EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.2", fmt::format("203.0.113.{}", i)), "HTTP/1.1 200");
    }
    EXPECT_EQ(NewPlayer(proxied.Port(), "127.0.0.2", "203.0.113.99"), "HTTP/1.1 429");
}

// A connection whose head is all there and whose body never ends, unless it is sent.
int Unfinished(int port, const char* from, std::string_view forwardedFor) {
    const int socket = Connected(port, from);
    const std::string head =
        fmt::format("POST /v1/data HTTP/1.1\r\nX-Forwarded-For: {}\r\nContent-Length: 2\r\n\r\n{{", forwardedFor);
    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    return socket;
}

TEST_F(HttpFrontTest, ATrustedProxyHoldsConnectionsForEachOfItsClientsApart) {
    const HttpFront proxied(service, "127.0.0.1", 0, {.trustedProxies = {"127.0.0.9"}});
    const struct {
        const char* from;
        bool apart;
    } cases[] = {{"127.0.0.9", true}, {"127.0.0.2", false}};
    for (const auto& [from, apart] : cases) {
        const int patient = Unfinished(proxied.Port(), from, "198.51.100.1");
        std::this_thread::sleep_for(50ms);
        // One more than an address may hold.
        std::vector<int> greedy;
        for (int i = 0; i <= 64; ++i) greedy.push_back(Unfinished(proxied.Port(), from, "198.51.100.2"));
        std::this_thread::sleep_for(300ms);
        EXPECT_TRUE(HungUp(greedy.front())) << from;
        EXPECT_FALSE(HungUp(greedy.back())) << from;
        ASSERT_EQ(HungUp(patient), !apart) << from;
        if (apart) {
            send(patient, "}", 1, MSG_NOSIGNAL);
            char answer[12] = {};
            for (pollfd wanted{patient, POLLIN, 0}; poll(&wanted, 1, 2000) > 0;) {
                recv(patient, answer, sizeof answer, MSG_WAITALL);
                break;
            }
            EXPECT_EQ(std::string_view(answer, sizeof answer), "HTTP/1.1 401");
        }
        close(patient);
        for (const int socket : greedy) close(socket);
    }

    // Before the head, what comes through the proxy counts for the proxy: a flood of it is bounded too, and others are
    // still answered.
    std::vector<int> silent;
    for (int i = 0; i < 300; ++i) silent.push_back(Connected(proxied.Port(), "127.0.0.9"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(HungUp(silent.front()));
    EXPECT_FALSE(HungUp(silent.back()));
    EXPECT_THAT(Exchange(proxied.Port(), "GET /v1/time HTTP/1.1\r\n\r\n", "127.0.0.9"),
                testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(Exchange(proxied.Port(), "GET /v1/time HTTP/1.1\r\n\r\n", "127.0.0.2"),
                testing::StartsWith("HTTP/1.1 200"));
    for (const int socket : silent) close(socket);
}

TEST_F(HttpFrontTest, AnswersWaitingForSlowReadersHoldOnlySoMuchInAll) {
    constexpr size_t kBound = 4 << 20;
    const HttpFront bounded(service, "127.0.0.1", 0, {.maxWaitingBytes = kBound});
    httplib::Client visitor(bounded.Url());
    const auto login =
        visitor.Post(api::kDeviceLogin, message::Json{{"id", "reader"}, {"secret", std::string(32, 's')}}.dump(),
                     "application/json");
    ASSERT_TRUE(login);
    const std::string token = message::Json::parse(login->body).at("token");
    const message::Json save = {{"entries", {{"A", std::string(600'000, 'a')}, {"B", std::string(600'000, 'b')}}}};
    const auto saved =
        visitor.Post(api::kPlayerData, {{"Authorization", "Bearer " + token}}, save.dump(), "application/json");
    ASSERT_TRUE(saved && saved->status == 200);

    // Readers that take almost nothing for now, one after another: each answer waits almost whole, and three fit.
    std::vector<int> readers;
    const std::string ask = fmt::format("GET /v1/data HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n", token);
    for (int i = 0; i < 8; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int little = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &little, sizeof little);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(bounded.Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(socket, ask.data(), ask.size(), MSG_NOSIGNAL);
        readers.push_back(socket);
        std::this_thread::sleep_for(100ms);
    }
    // The oldest were given up; the rest are whole.
    std::vector<bool> whole;
    for (const int socket : readers) {
        const std::string answer = ReadToTheEnd(socket);
        const size_t headEnd = answer.find("\r\n\r\n"), length = answer.find("Content-Length: ");
        whole.push_back(headEnd != std::string::npos && length < headEnd &&
                        answer.size() == headEnd + 4 + std::stoul(answer.substr(length + 16)) &&
                        answer.size() > 1'200'000);
    }
    EXPECT_THAT(whole, testing::ElementsAre(false, false, false, false, false, true, true, true));
}

TEST_F(HttpFrontTest, AnIpv6HostIsWrittenInBrackets) {
    std::optional<HttpFront> onIpv6;
    try {
        onIpv6.emplace(service, "::1");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    }
    EXPECT_EQ(onIpv6->Url(), fmt::format("http://[::1]:{}", onIpv6->Port()));
    const httplib::Result answer = httplib::Client(onIpv6->Url()).Get(api::kTime);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

TEST_F(HttpFrontTest, APortIsNeverSharedAndIsFreeAgainAtOnce) {
    EXPECT_THROW(HttpFront(service, "127.0.0.1", front.Port()), std::runtime_error);

    std::optional<HttpFront> restarted(std::in_place, service);
    const int port = restarted->Port();
    httplib::Client visitor(restarted->Url());
    EXPECT_TRUE(visitor.Get(api::kTime));
    restarted.emplace(service, "127.0.0.1", port);
    EXPECT_TRUE(visitor.Get(api::kTime));
}

}  // namespace
}  // namespace mirelo
