/*
 * Drives the backend client through a whole platform, against the embedded backend, a real HTTP
 * server on loopback, or injected faults. A test launches a platform, sends a request through
 * Await, and polls frames until the callback has run. The server and its HTTP front live in the
 * fixture apart from the platform, so a test can launch a second device on them or take the front
 * away and bring it back. The last test works on a bare RequestQueue with a transport that blocks.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/platform.h"
#include "server/http_front.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Board = std::vector<LeaderboardEntry>;

// The platform and the server both get this as their clock, so times can be compared exactly.
constexpr std::chrono::sys_seconds kNow{1800000000s};

class BackendClientTest : public testing::Test {
protected:
    // Replaces the running platform, if there is one. Each profile has its own folder, while the
    // accounts folder is shared, so two profiles can sign in as the same account. An empty address
    // leaves the platform on its embedded backend.
    void Launch(const std::string& profile, const std::string& url = "") {
        platform.emplace(PlatformOptions{.profile = directory.path() / profile,
                                         .backendUrl = url,
                                         .accountDirectory = directory.path() / "accounts",
                                         .clock = [] { return kNow; },
                                         .headless = true});
    }
    // Makes the server and its front on first use and keeps them after that, so a later launch
    // finds the same accounts and data.
    void LaunchOnServer(const std::string& profile) {
        if (!server) server.emplace(directory.path() / "shared.db", [] { return kNow; });
        if (!front) front.emplace(*server);
        Launch(profile, front->Url());
    }

    // Sends one request and polls until its answer comes. There is no limit of its own here: a
    // request that hangs ends through the queue's timeout, which also comes as an answer.
    template <class T = std::monostate>
    Reply<T> Await(auto operation, const auto&... arguments) {
        // The callback writes to this local by reference, which holds because the function does
        // not return before the answer is in.
        std::optional<Reply<T>> reply;
        (platform->backend.*operation)(arguments..., [&](const Reply<T>& answer) { reply = answer; });
        EXPECT_FALSE(reply) << "answered inside the call";
        // Leaves the number of frames that the answer took, which tests read afterwards.
        for (frames = 0; !reply; ++frames) platform->Poll();
        return *reply;
    }
    Reply<LoginResult> LogIn() {
        return Await<LoginResult>(&BackendClient::LoginWithDevice, platform->device.LoginCredential());
    }
    // Allows a single frame for the answer; if none has come by then, the credential returned is
    // still empty.
    Credential SignIn() {
        Credential account;
        platform->signIn.Authenticate([&](const auto& answer) { account = answer.value(); });
        platform->Poll();
        return account;
    }
    Reply<> Save(const std::string& gold) {
        return Await(&BackendClient::UpdatePlayerData, DataEntries{{"Gold", gold}});
    }
    // Throws if the reply has no value, which fails the test at once.
    DataEntries Load() { return Await<DataEntries>(&BackendClient::GetPlayerData).value.value(); }
    // The fault answers each request from now on, until another one or an empty function replaces
    // it. It is captured by value because the caller's object is gone by the time requests are
    // sent.
    void Inject(const RequestFault& fault) {
        platform->requests.Intercept([fault](const ApiRequest&) { return fault; });
    }

    // Members are destroyed from the last to the first: the platform goes before the front it
    // talks to, the front before the service it refers to, and the folder last.
    TempDirectory directory;
    std::optional<BackendService> server;
    std::optional<HttpFront> front;
    std::optional<Platform> platform;
    int frames = 0;
};

TEST_F(BackendClientTest, EveryRequestWorksEmbeddedAndOverHttp) {
    // The second round starts on the server's own new database, so the login creates a player
    // again although the profile is the same.
    for (const bool embedded : {true, false}) {
        embedded ? Launch("phone") : LaunchOnServer("phone");
        (embedded ? *platform->embeddedBackend : *server).AddNews("Hello", "World");

        EXPECT_EQ(Await<std::chrono::sys_seconds>(&BackendClient::GetServerTime).value, kNow);
        EXPECT_TRUE(LogIn().value.value().newlyCreated);
        EXPECT_TRUE(Save("가 1"));
        // Embedded answers come in the very next frame; over HTTP the number of frames depends on
        // the network and is not checked.
        EXPECT_TRUE(!embedded || frames == 1);
        EXPECT_EQ(Load(), (DataEntries{{"Gold", "가 1"}}));
        EXPECT_EQ(Await(&BackendClient::SetDisplayName, "").error.code, BackendCode::InvalidName);
        EXPECT_TRUE(Await(&BackendClient::SetDisplayName, "Ann"));
        EXPECT_TRUE(Await(&BackendClient::SetProfileLanguage, "ko"));
        // Without a score the player has no place, so the board around them is empty rather than
        // an error.
        EXPECT_EQ(Await<Board>(&BackendClient::GetLeaderboardAroundPlayer, "Stage").value, Board());
        EXPECT_TRUE(Await(&BackendClient::UpdateStatistic, "Stage", 7));
        // Ranks count from zero.
        const Board board{{0, "Ann", 7}};
        EXPECT_EQ(Await<Board>(&BackendClient::GetLeaderboard, "Stage").value, board);
        EXPECT_EQ(Await<Board>(&BackendClient::GetLeaderboardAroundPlayer, "Stage").value, board);
        EXPECT_EQ(Await<DataEntries>(&BackendClient::GetTitleData).value.value().at("Version"), "0");
        const NewsItem news = Await<std::vector<NewsItem>>(&BackendClient::GetNews).value.value().at(0);
        EXPECT_EQ(std::tie(news.title, news.body, news.timestamp), std::tuple("Hello", "World", kNow));
    }
}

TEST_F(BackendClientTest, TwoProfilesAreTwoDevicesOfOneAccount) {
    LaunchOnServer("phone");
    const std::string phone = platform->device.Id();
    const std::string playerId = LogIn().value.value().playerId;
    Save("9");
    EXPECT_TRUE(Await(&BackendClient::LinkPlatform, SignIn()));
    // With the device unlinked, the platform account is the one way left to this player, which the
    // tablet then uses.
    EXPECT_TRUE(Await(&BackendClient::UnlinkDevice));

    LaunchOnServer("tablet");
    EXPECT_NE(platform->device.Id(), phone);
    const LoginResult login = Await<LoginResult>(&BackendClient::LoginWithPlatform, SignIn()).value.value();
    EXPECT_EQ(login.playerId, playerId);
    EXPECT_EQ(login.playerData.at("Gold"), "9");

    server->SetBanned(playerId, true);
    EXPECT_EQ(Await<LoginResult>(&BackendClient::LoginWithPlatform, SignIn()).error.code, BackendCode::Banned);
}

TEST_F(BackendClientTest, ASessionGoesOnAfterTheServerWasAway) {
    LaunchOnServer("phone");
    LogIn();
    // Read before the front is gone: the client keeps its address, so the new front must listen on
    // the same port.
    const int port = front->Port();
    front.reset();
    EXPECT_EQ(Save("1").error.code, BackendCode::NoConnection);
    front.emplace(*server, "127.0.0.1", port);
    // There is no second login: the session lives in the service, which outlasted its front.
    EXPECT_TRUE(Save("2"));
}

// A certificate that no authority vouches for, as anyone in the way could make.
class SelfSignedServer {
public:
    SelfSignedServer() {
        // Fills in an unsigned certificate valid from an hour ago to an hour from now, so that its
        // dates give no reason to refuse it.
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, which makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        // Signed last, because the signature covers all the fields set above.
        X509_sign(certificate, key, EVP_sha256());

        server.emplace(certificate, key);
        // The answer is a good one, so a client that accepted the certificate would report success
        // and the test would notice.
        server->Get(api::kTime, [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            response.set_content(R"({"ok":true})", "application/json");
        });
        // Binding before the thread starts makes the port known at once and lets the system pick a
        // free one.
        port = server->bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    // The listener must have ended before the server is destroyed, and a thread that is still
    // joinable would end the process. The server's TLS context holds its own references to the
    // certificate and the key.
    ~SelfSignedServer() {
        server->stop();
        listener.join();
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port); }

private:
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    std::optional<httplib::SSLServer> server;
    int port = 0;
    std::thread listener;
};

TEST_F(BackendClientTest, AServerWhoseCertificateCannotBeTrustedIsNeverHeard) {
    const SelfSignedServer impostor;
    // A client that skips verification shows that the server works, so the failure below can only
    // come from the certificate.
    httplib::Client trusting(impostor.Url());
    trusting.enable_server_certificate_verification(false);
    const httplib::Result heard = trusting.Get(api::kTime);
    ASSERT_TRUE(heard) << "the server itself answers";
    EXPECT_EQ(heard->status, 200);

    Launch("phone", impostor.Url());
    const Reply<std::chrono::sys_seconds> time = Await<std::chrono::sys_seconds>(&BackendClient::GetServerTime);
    EXPECT_EQ(time.error.code, BackendCode::NoConnection) << time.error.report;
    EXPECT_FALSE(time.value);
}

TEST_F(BackendClientTest, NonsenseIsAnErrorAndNeverASuccess) {
    Launch("phone");
    // Status 200 alone is not success, and neither is "ok" under a status of 502; the last body is
    // valid JSON but no object.
    const std::pair<int, const char*> answers[] = {
        {200, "<html>Welcome to the hotel</html>"}, {200, ""}, {200, "{}"}, {502, R"({"ok":true})"}, {403, "[1002]"}};
    for (const auto& [status, body] : answers) {
        Inject(RequestFault::Answer(status, body, "yesterday"));
        EXPECT_EQ(Save("1").error.code, BackendCode::UnreadableAnswer) << body;
        EXPECT_EQ(Await<std::chrono::sys_seconds>(&BackendClient::GetServerTime).error.code,
                  BackendCode::UnreadableAnswer);
    }
    // This one is well-formed and says "ok", but the fields that the three calls need are absent
    // or of the wrong type.
    Inject(RequestFault::Answer(200, R"({"ok":true,"entries":[7],"playerId":"A"})"));
    EXPECT_EQ(LogIn().error.code, BackendCode::UnreadableAnswer);
    EXPECT_EQ(Await<DataEntries>(&BackendClient::GetPlayerData).error.code, BackendCode::UnreadableAnswer);
    EXPECT_EQ(Await<Board>(&BackendClient::GetLeaderboard, "Stage").error.code, BackendCode::UnreadableAnswer);
}

TEST_F(BackendClientTest, LostAndHangingRequestsEndInAnError) {
    Launch("phone");
    LogIn();
    Inject(RequestFault::AnswerLost());
    // The backend did store this one, though the client sees a failure: an error does not prove
    // that nothing happened.
    EXPECT_EQ(Save("arrived").error.code, BackendCode::NoConnection);
    Inject(RequestFault::Hang());
    EXPECT_EQ(Save("never").error.code, BackendCode::TimedOut);
    EXPECT_EQ(frames, RequestQueue::kTimeoutFrames);
    // Takes the fault away, so that Load reaches the backend and shows which of the two saves
    // arrived.
    platform->requests.Intercept({});
    EXPECT_EQ(Load().at("Gold"), "arrived");
}

TEST_F(BackendClientTest, AnAskerThatHasDiedIsNotCalledAndAFollowUpWaitsAFrame) {
    Launch("phone");
    std::vector<std::string> heard;
    auto asker = std::make_unique<sigc::trackable>();
    platform->backend.GetNews([&](const auto&) {
        heard.push_back("first");
        // Dies while the second request's answer is still to be delivered, so that callback must
        // be dropped.
        asker.reset();
        platform->backend.GetNews([&](const auto&) { heard.push_back("follow-up"); });
    });
    // track_obj ties the callback to the asker's lifetime; without it the callback would run after
    // the asker's death.
    platform->backend.GetNews(sigc::track_obj([&](const auto&) { heard.push_back("dead"); }, *asker));
    platform->Poll();
    EXPECT_THAT(heard, ElementsAre("first"));
    platform->Poll();
    EXPECT_THAT(heard, ElementsAre("first", "follow-up"));
}

// A backend that answers only when the game quits.
class StuckTransport : public Transport {
public:
    explicit StuckTransport(std::atomic<int>& exchanges) : exchanges(exchanges) {}
    ApiAnswer Exchange(const ApiRequest&) override {
        ++exchanges;
        // Returns at once if Abort has already run, so an abort that comes first is not missed.
        aborted.wait(false);
        return {};
    }
    void Abort() override {
        // Set before the notification, since a woken thread that still reads false would go back
        // to sleep.
        aborted = true;
        aborted.notify_all();
    }

private:
    // A reference to the test's counter, because the queue owns this transport and destroys it
    // before the count is read.
    std::atomic<int>& exchanges;
    std::atomic<bool> aborted = false;
};

TEST(RequestQueueTest, AStuckBackendHoldsUpNeitherTheFramesNorQuitting) {
    std::atomic<int> exchanges = 0;
    int timedOut = 0;
    {
        // The scope makes the queue's destructor part of the test: it has to abort the blocked
        // exchange, or the test never ends.
        RequestQueue queue(std::make_unique<StuckTransport>(exchanges), RequestPacing::Background);
        for (int i = 0; i < 3; ++i) queue.Send({}, [&](const auto& answer) { timedOut += !answer; });
        while (exchanges == 0) std::this_thread::yield();
        // The first request is stuck and the other two wait behind it, yet all three time out in
        // the same number of frames.
        for (int frame = 0; frame < RequestQueue::kTimeoutFrames; ++frame) queue.Poll();
        EXPECT_TRUE(queue.Idle());
    }
    EXPECT_EQ(timedOut, 3);
    // The two waiting requests had timed out, so they never reached the transport, not even after
    // the abort.
    EXPECT_EQ(exchanges, 1);
}

}  // namespace
}  // namespace mirelo
