/*
 * Checks a backend's address, brings it into one spelling, and sends requests there as blocking
 * exchanges. BackendUrl splits the address into an origin, to which the client connects, and a
 * path, which goes in front of every request's own. A request that gets no usable answer comes
 * back with status 0 and the error's text instead of throwing.
 */
#include "platform/http_client.h"

#include <csignal>
#include <regex>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

namespace mirelo {
namespace {

constexpr time_t kConnectSeconds = 4;
constexpr time_t kSilenceSeconds = 10;
constexpr size_t kMaxAnswerBytes = 32 << 20;

std::string Lowercase(std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// This machine: localhost, 127.0.0.0/8 or [::1], in the spellings that need no name service.
bool IsLoopback(const std::string& host) {
    in_addr v4{};
    in6_addr v6{};
    if (host.starts_with('[')) {
        // The brackets are cut off before parsing: [::1] becomes ::1.
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return host == "localhost" || (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
}

}  // namespace

BackendUrl::BackendUrl(const std::string& text) {
    // Slashes at the end stay outside the path group, so /api/ and /api both give the path /api.
    static const std::regex form(R"((https?)://([\w.-]+|\[[0-9a-f:]+\])(?::(\d{1,5}))?((?:/[\w.~-]+)*)/*)",
                                 std::regex::icase);
    std::smatch parts;
    // At most five digits can match, so stoi cannot overflow, but 70000 would still pass without
    // the range check.
    if (!std::regex_match(text, parts, form) || (parts[3].matched && std::stoi(parts[3]) > 65535)) {
        throw std::invalid_argument("a backend's address has the form http[s]://host[:port][/path]");
    }
    const std::string scheme = Lowercase(parts[1]);
    const std::string host = Lowercase(parts[2]);
    // The device's and the account's secrets go with every login.
    if (scheme == "http" && !IsLoopback(host)) {
        throw std::invalid_argument("plain http reaches only this machine (localhost, 127.x.x.x, [::1]): use https");
    }
    // The default port is written out, so that https with and without :443 gives the same origin.
    const int port = parts[3].matched ? std::stoi(parts[3]) : scheme == "https" ? 443 : 80;
    origin = fmt::format("{}://{}:{}", scheme, host, port);
    path = parts[4];
}

HttpClient::HttpClient(const BackendUrl& url)
    : basePath(url.path), client(std::make_unique<httplib::Client>(url.origin)) {
    std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up must not end the game.
    client->enable_server_certificate_verification(true);
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(kConnectSeconds);
    // Limits each wait for data, not the whole exchange: a slow answer that keeps arriving is not
    // cut off.
    client->set_read_timeout(kSilenceSeconds);
    client->set_write_timeout(kSilenceSeconds);
}

HttpClient::~HttpClient() = default;

ApiAnswer HttpClient::Exchange(const ApiRequest& request) {
    httplib::Request sent;
    sent.method = request.method;
    sent.path = basePath + request.path;
    sent.body = request.body;
    if (!request.body.empty()) sent.set_header("Content-Type", "application/json");
    if (!request.token.empty()) sent.set_header("Authorization", "Bearer " + request.token);
    std::string body;
    sent.content_receiver = [&body](const char* data, size_t size, uint64_t, uint64_t) {
        body.append(data, size);
        // Returning false cancels the transfer, and an answer beyond the limit then ends as a
        // failure with status 0.
        return body.size() <= kMaxAnswerBytes;
    };

    const httplib::Result result = client->send(sent);
    if (!result) return {0, httplib::to_string(result.error())};
    return {result->status, std::move(body), result->get_header_value("Date")};
}

void HttpClient::Abort() {
    client->stop();
}

}  // namespace mirelo
