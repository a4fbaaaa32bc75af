// The way to a shared backend, over HTTP or HTTPS. Certificates are verified, and redirections are not followed.
#pragma once

#include <memory>

#include "platform/transport.h"

namespace httplib {
class Client;
}

namespace mirelo {

// "http[s]://host[:port][/path]" in one spelling, so that one server is not taken for two.
struct BackendUrl {
    // Throws for anything else, and for plain http to any host but this machine.
    explicit BackendUrl(const std::string& text);

    std::string origin;
    std::string path;
};

class HttpClient : public Transport {
public:
    explicit HttpClient(const BackendUrl& url);
    ~HttpClient() override;

    ApiAnswer Exchange(const ApiRequest& request) override;
    void Abort() override;

private:
    std::string basePath;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace mirelo
