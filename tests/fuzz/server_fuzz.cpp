// Sends each input, as the whole of one connection, to a backend served on loopback, and checks the answer's form.
// "$TOKEN" in an input stands for a live session's token, and "$LENGTH" for the size of what follows the headers.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "server/backend_service.h"
#include "server/http_front.h"
#include "support/temp_directory.h"

namespace {

using namespace mirelo;
using nlohmann::json;

[[noreturn]] void Fail(const std::string& what, const std::string& answer) {
    std::fprintf(stderr, "%s\n--- answer ---\n%s\n", what.c_str(), answer.c_str());
    std::abort();
}

// Two players, so that names can be taken and ranks shared; the first one's token stands in the inputs.
struct Backend {
    Backend() : service(directory.path() / "backend.db"), front(service) {
        token = LogIn("fuzz-device-one");
        LogIn("fuzz-device-two");
    }

    std::string LogIn(const std::string& id) {
        const json body = {{"id", id}, {"secret", std::string(32, 's')}};
        const ApiAnswer answer = service.Handle({"POST", "/v1/login/device", "", body.dump()});
        const std::string given = json::parse(answer.body).at("token");
        service.Handle({"POST", "/v1/statistic", given, R"({"statistic":"Stage","value":7})"});
        return given;
    }

    TempDirectory directory;
    BackendService service;
    HttpFront front;
    std::string token;
};

std::string Substituted(std::string text, const std::string& token) {
    for (size_t at; (at = text.find("$TOKEN")) != std::string::npos;) text.replace(at, 6, token);
    const size_t headersEnd = text.find("\r\n\r\n");
    const std::string length = std::to_string(headersEnd == std::string::npos ? 0 : text.size() - headersEnd - 4);
    for (size_t at; (at = text.find("$LENGTH")) != std::string::npos;) text.replace(at, 7, length);
    return text;
}

std::string Exchange(int port, const std::string& request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval patience{20, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Fail("no connection", "");
    for (size_t sent = 0; sent < request.size();) {
        const ssize_t written = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;  // The server may hang up on a request before it has all of it.
        sent += static_cast<size_t>(written);
    }
    shutdown(connection, SHUT_WR);
    std::string answer;
    char buffer[4096];
    ssize_t got;
    while ((got = recv(connection, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<size_t>(got));
    const bool heldOpen = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    close(connection);
    if (heldOpen) Fail("the server held the connection open", answer);
    return answer;
}

// Every answer is the protocol's: a status, a Date header, and a JSON object whose "ok" agrees with the status.
void CheckAnswer(const std::string& answer) {
    if (answer.empty()) return;  // The server may hang up on what is not HTTP at all.
    if (!answer.starts_with("HTTP/1.1 ")) Fail("not an HTTP answer", answer);
    const int status = std::atoi(answer.c_str() + 9);
    const size_t headersEnd = answer.find("\r\n\r\n");
    if (headersEnd == std::string::npos) Fail("the headers do not end", answer);
    const std::string headers = answer.substr(0, headersEnd);
    if (headers.find("\r\nDate: ") == std::string::npos) Fail("no Date header", answer);
    const std::string body = answer.substr(headersEnd + 4);
    if (body.empty()) return;  // The answer to a HEAD request.
    const json parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) Fail("not the protocol", answer);
    if (parsed["ok"].get<bool>() != (status == 200)) Fail("\"ok\" and the status disagree", answer);
    if (status != 200 && (!parsed.contains("code") || !parsed["code"].is_number_integer())) Fail("no code", answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Backend backend;
    const std::string request = Substituted(std::string(reinterpret_cast<const char*>(data), size), backend.token);
    CheckAnswer(Exchange(backend.front.Port(), request));
    return 0;
}
