// mirelo-server: runs a shared backend, or changes its database, which may be done while it runs.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/backend_service.h"
#include "server/http_front.h"

namespace {

// Returns on the first SIGINT or SIGTERM. The service is borrowed and must outlive the call.
void ServeUntilSignalled(mirelo::BackendService& service, const std::string& host, int port,
                         const mirelo::HttpFrontOptions& options) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared after the mask is set because new threads inherit it. Its destructor ends the
    // serving when this function returns.
    const mirelo::HttpFront front(service, host, port, options);
    fmt::print("Listening on {}\n", front.Url());
    // Output to a pipe or file is buffered, so without the flush a reader waiting for the port
    // would see nothing while sigwait blocks.
    std::fflush(stdout);
    int heard = 0;
    sigwait(&signals, &heard);
}

}  // namespace

// The try covers the whole body, so a failure in the database, a subcommand or the listening ends
// in the handler below, after the locals are destroyed.
int main(int argc, char** argv) try {
    std::string database = "mirelo-server.db";
    std::string host = "127.0.0.1";
    int port = 8642;
    CLI::App app("Mirelo's backend. Without a subcommand it serves until interrupted.");
    app.set_version_flag("--version", MIRELO_VERSION);
    app.add_option("--database", database, "The database file, made if need be")->capture_default_str();
    app.add_option("--host", host, "The address to listen on")->capture_default_str();
    app.add_option("--port", port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    mirelo::HttpFrontOptions options;
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "A proxy whose X-Forwarded-For names the client, by its numeric address; may be given again. "
                   "Without it, any on loopback");
    // Lets the options above also follow a subcommand, as in "ban ID --database FILE". Subcommands
    // inherit this when they are added, so it must come before them.
    app.fallthrough()->require_subcommand(0, 1);

    std::string key, value;
    CLI::App* setTitle = app.add_subcommand("set-title", "Set one entry of the title data");
    setTitle->add_option("key", key, "Such as Version")->required();
    setTitle->add_option("value", value)->required();

    std::string title, body;
    CLI::App* addNews = app.add_subcommand("add-news", "Publish a news item");
    addNews->add_option("title", title)->required();
    addNews->add_option("body", body)->required();

    std::string playerId;
    bool lift = false;
    CLI::App* ban = app.add_subcommand("ban", "Ban a player");
    ban->add_option("player", playerId, "The id that the options screen shows")->required();
    ban->add_flag("--lift", lift, "End the ban instead");

    // Returns from main on a bad command line, and also for --help and --version, so none of these
    // opens the database.
    CLI11_PARSE(app, argc, argv);

    mirelo::BackendService service(database);
    // A subcommand converts to true if it was given; at most one can be.
    if (*setTitle) {
        service.SetTitleData(key, value);
    } else if (*addNews) {
        service.AddNews(title, body);
    } else if (*ban) {
        // A plain "ban ID" leaves lift false and so passes true.
        service.SetBanned(playerId, !lift);
    } else {
        ServeUntilSignalled(service, host, port, options);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "mirelo-server: {}\n", error.what());
    return 1;
}
