// Serves a backend over HTTP, on threads of its own, from its construction to its destruction.
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace mirelo {

class BackendService;

class HttpFront {
public:
    // Port 0 takes any free one. Throws if the address cannot be had.
    explicit HttpFront(BackendService& service, const std::string& host = "127.0.0.1", int port = 0);
    ~HttpFront();

    int Port() const { return port; }
    std::string Url() const;

private:
    void Listen();

    std::unique_ptr<httplib::Server> server;
    std::string host;
    int port;
    std::thread listener;
};

}  // namespace mirelo
