/*
 * Fills the embedded backend with what others would have left there. News, title data and a ban go
 * straight into the service, while a rival is made by ordinary client requests. Those are
 * asynchronous, so each is waited for before the next is sent.
 */
#include "driver/backend_content.h"

#include "app/game.h"
#include "driver/driver.h"
#include "player/backend_controller.h"

namespace mirelo {
namespace {

BackendService& EmbeddedBackend(Driver& driver) {
    BackendService* backend = driver.game().platform.embeddedBackend.get();
    if (!backend) throw std::runtime_error("a shared backend is not ours to fill");
    return *backend;
}

// Sends a request with `ask`, and waits for it to succeed.
template <class Ask>
void Await(Driver& driver, Ask ask) {
    // No value means that no reply has come yet, and an empty string means success.
    std::optional<std::string> error;
    ask([&](const auto& reply) { error = reply.error.report; });
    driver.WaitFor([&] { return error.has_value(); }, 30, "the backend");
    if (!error->empty()) throw std::runtime_error(*error);
}

}  // namespace

void AddRival(Driver& driver, const std::string& name, int stage) {
    // Called only for its check, before any request is sent.
    EmbeddedBackend(driver);
    BackendClient& client = BackendClient::Instance();
    // The id comes from the name's hash, so within one run the same name gives the same device.
    // The login must come first, as the two later requests do not say whom they are for.
    const Credential device{fmt::format("rival-{:x}", std::hash<std::string>()(name)),
                            Device::Instance().LoginCredential().secret};
    const char* board = BackendController::kBoards[BackendController::BoardOf(0)];
    Await(driver, [&](auto done) { client.LoginWithDevice(device, done); });
    Await(driver, [&](auto done) { client.SetDisplayName(name, done); });
    Await(driver, [&](auto done) { client.UpdateStatistic(board, stage, done); });
}

void AddNews(Driver& driver, const std::string& title, const std::string& body) {
    EmbeddedBackend(driver).AddNews(title, body);
}

void SetTitleData(Driver& driver, const std::string& key, const std::string& value) {
    EmbeddedBackend(driver).SetTitleData(key, value);
}

void BanPlayer(Driver& driver) {
    EmbeddedBackend(driver).SetBanned(BackendController::Instance().userId, true);
}

}  // namespace mirelo
