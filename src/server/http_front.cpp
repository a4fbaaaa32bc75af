#include "server/http_front.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/backend_service.h"
#include "server/routes.h"

namespace mirelo {
namespace {

using httplib::Request;
using httplib::Response;
using Outcome = httplib::Server::HandlerResponse;

// Most of them only wait for the disk, and the more wait together, the fewer waits there are.
constexpr size_t kThreads = 64;
constexpr char kAnyPath[] = ".{0,128}";

std::string TokenOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

void Send(const ApiAnswer& answer, Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

// The library limits only a body whose true size is declared in advance, so no other kind is read.
Outcome RefuseUnboundedBody(const Request& request, Response& response) {
    const bool bounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                         !request.has_header("Content-Encoding") && !request.is_multipart_form_data();
    if (bounded || request.method == "GET" || request.method == "HEAD") return Outcome::Unhandled;
    Send(RefusalAnswer({BackendCode::Malformed, "the body must be plain JSON with a Content-Length"}), response);
    return Outcome::Handled;
}

// The library would cut the answer to the ranges that were asked for: a request that had been carried out could end as
// a 416, and a thousand ranges would make a thousand copies. The request itself is not constant, only our view of it.
Outcome Screen(const Request& request, Response& response) {
    const_cast<Request&>(request).ranges.clear();
    return RefuseUnboundedBody(request, response);
}

// Puts the library's own refusals into the protocol's form.
void ExplainError(const Request&, Response& response) {
    if (!response.body.empty()) return;
    const Refusal refusal = response.status == 404   ? Refusal(BackendCode::NotFound, "no such method and path")
                            : response.status == 413 ? Refusal(BackendCode::TooLarge, "the request is too large")
                                                     : Refusal(BackendCode::Malformed, "the request is malformed");
    Send({response.status, RefusalAnswer(refusal).body}, response);
}

}  // namespace

HttpFront::HttpFront(BackendService& service, const std::string& host, int port)
    : server(std::make_unique<httplib::Server>()), host(host), port(port) {
    const auto handle = [&service](const Request& request, Response& response) {
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        Send(service.Handle({method, request.path, TokenOf(request), request.body}), response);
    };
    server->Get(kAnyPath, handle)
        .Post(kAnyPath, handle)
        .set_pre_routing_handler(Screen)
        .set_error_handler(httplib::Server::Handler(ExplainError))
        .set_post_routing_handler(
            [&service](const Request&, Response& response) { response.set_header("Date", service.DateHeader()); })
        .set_payload_max_length(kMaxRequestBytes)
        .set_keep_alive_max_count(1)  // An idle connection would hold a thread.
        .set_tcp_nodelay(true);
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    Listen();
}

HttpFront::~HttpFront() {
    server->stop();
    listener.join();
}

std::string HttpFront::Url() const {
    return fmt::format("http://{}:{}", host, port);
}

void HttpFront::Listen() {
    // The library's own options would let a second server share the port unnoticed.
    const auto bound = std::make_shared<socket_t>();
    server->set_socket_options([bound](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *bound = socket;
    });
    const int taken = port == 0 ? server->bind_to_any_port(host) : server->bind_to_port(host, port) ? port : -1;
    if (taken < 0) throw std::runtime_error(fmt::format("cannot listen on {}", Url()));
    port = taken;
    listen(*bound, SOMAXCONN);  // The library leaves room for only five waiting connections.

    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

}  // namespace mirelo
