// Serves a backend over HTTP, on threads of its own, from its construction to its destruction.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace mirelo {

class BackendService;

struct HttpFrontOptions {
    // The proxies whose X-Forwarded-For names the client, as numeric addresses; none means any on loopback.
    std::vector<std::string> trustedProxies;
    // What the answers that clients are slow to take may hold in memory together.
    size_t maxWaitingBytes = size_t{256} << 20;
};

// One thread waits on every connection and reads each request whole before a worker takes it, so a client that is slow
// to send or to read holds no worker. A request has a deadline, and an address may hold only so many connections open.
class HttpFront {
public:
    // Port 0 takes any free one. Throws if the address cannot be had, or a trusted proxy is no address.
    explicit HttpFront(BackendService& service, const std::string& host = "127.0.0.1", int port = 0,
                       const HttpFrontOptions& options = {});
    ~HttpFront();

    int Port() const { return port; }
    std::string Url() const;

private:
    struct Loop;

    std::string host;
    int port;
    std::unique_ptr<Loop> loop;
};

}  // namespace mirelo
