/*
 * Checks the platform layer on a temporary profile, headless except for one link test. A test
 * edits the shared options and then calls Launch, which replaces the running Platform, so a second
 * launch stands for a restart of the game. The helpers poll before they read an answer, because
 * callbacks may run only then. What an advertisement reports gathers in one list of events, so
 * that its order can be checked.
 */
#include "platform/platform.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "engine/base/files.h"
#include "platform/http_client.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class PlatformTest : public testing::Test {
protected:
    // emplace destroys the old Platform before it builds the next, which matters because a profile
    // takes one running game at a time. References from an earlier Launch dangle afterwards.
    Platform& Launch() { return platform.emplace(options); }
    std::optional<Credential> SignIn() {
        std::optional<Credential> account;
        Launch().signIn.Authenticate([&](const auto& answer) { account = answer; });
        // The callback writes to a local by reference, so the answer has to come by the end of
        // this Poll; without a credential the result stays empty.
        platform->Poll();
        return account;
    }
    std::shared_ptr<RewardedAd> LoadAd() {
        std::shared_ptr<RewardedAd> ad;
        platform->ads.Load("unit", [&](const auto& loaded, const auto&) { ad = loaded; });
        platform->Poll();
        if (!ad) return ad;
        ad->closed.connect([this] { events.push_back("closed"); });
        ad->failedToOpen.connect([this](const auto&) { events.push_back("failed"); });
        return ad;
    }
    void Show(RewardedAd& ad) {
        ad.Show([this](const AdReward&) { events.push_back("reward"); });
    }
    std::vector<std::string> NextEvents() {
        platform->Poll();
        return std::exchange(events, {});
    }

    // Declared first because the initializer of options reads its path, and destroyed last, after
    // the platform that keeps files in it.
    TempDirectory directory;
    PlatformOptions options{.profile = directory.path(), .headless = true};
    std::optional<Platform> platform;
    std::vector<std::string> events;
};

TEST_F(PlatformTest, EachBackendHasAStateDirectoryOfItsOwn) {
    const auto directoryFor = [&](const char* url) {
        options.backendUrl = url;
        return Launch().stateDirectory;
    };
    const std::set<fs::path> all = {directoryFor(""), directoryFor("https://a.test"), directoryFor("http://127.0.0.1"),
                                    directoryFor("https://a.test:81"), directoryFor("https://a.test/game")};
    EXPECT_EQ(all.size(), 5u);
    // Letter case in scheme and host, the default port 443 and a bare trailing slash do not make
    // another backend.
    EXPECT_EQ(directoryFor("HTTPS://A.test:443/"), directoryFor("https://a.test"));
    for (const char* url : {"a.test", "ftp://a.test", "https://", "https://a.test:99999", "https://a.test/a b"}) {
        EXPECT_THROW(directoryFor(url), std::invalid_argument) << url;
    }
}

// Every login sends a secret, which plain http would show to anyone on the way.
TEST_F(PlatformTest, PlainHttpReachesOnlyThisMachine) {
    for (const char* url : {"http://127.0.0.1:8642", "http://127.200.3.4", "HTTP://LOCALHOST:8642/game",
                            "http://[::1]:80", "https://192.168.1.2", "https://a.test"}) {
        EXPECT_NO_THROW(BackendUrl{url}) << url;
    }
    for (const char* url : {"http://a.test", "http://192.168.1.2:8642", "http://128.0.0.1", "http://127.0.0.1.a.test",
                            "http://localhost.a.test", "http://[::2]", "http://[::ffff:a00:1]", "http://0.0.0.0"}) {
        EXPECT_THAT([url] { BackendUrl{url}; },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("use https")))
            << url;
    }
}

TEST_F(PlatformTest, AProfileBelongsToItsOwnerAndToOneGameWhicheverBackendItUses) {
    options.profile /= "new";
    Launch();
    EXPECT_EQ(fs::status(options.profile).permissions(), fs::perms::owner_all);
    for (const char* name : {"backend.db", "backend.db-wal"}) {
        EXPECT_EQ(fs::status(options.profile / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    options.backendUrl = "https://a.test";
    // A second object is built beside the running one, since Launch would end the first. The other
    // backend has its own state directory, yet the profile as a whole is taken.
    EXPECT_THAT([this] { Platform second(options); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(PlatformTest, CredentialsLastAreOwnerOnlyAndAreNeverReplaced) {
    // Copied, because SignIn launches again and destroys this device.
    const std::string deviceId = Launch().device.Id();
    const Credential account = SignIn().value();
    EXPECT_EQ(SignIn().value().secret, account.secret);
    EXPECT_EQ(platform->device.Id(), deviceId);

    const fs::path accountFile = directory.path() / "accounts/player.key";
    for (const fs::path& file : {accountFile, directory.path() / "device.key"}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    std::ofstream(accountFile) << "damaged";
    EXPECT_FALSE(SignIn());
    EXPECT_EQ(ReadFile(accountFile), "damaged");

    options.account = "other";
    EXPECT_NE(SignIn().value().id, account.id);
    // Joined to accounts/ and given .key, this name would lead to the profile's device.key, so it
    // has to be refused.
    options.account = "a/../../device";
    EXPECT_THROW(Launch(), std::invalid_argument);
}

// A key that a window kept outside the profile is copied into a profile that was used before, as it stands: a damaged
// one is left for the player to restore, and never replaced by a new account.
TEST_F(PlatformTest, AUsedProfileWithoutAKeyTakesTheFormerOneAndANewProfileMakesItsOwn) {
    const fs::path former = directory.path() / "former/player.key", copy = directory.path() / "accounts/player.key";
    options.formerAccountDirectory = former.parent_path();
    fs::create_directories(former.parent_path());
    std::ofstream(former) << "damaged";
    // Gives the profile its first use without copying the key. SignIn then launches again on a
    // used profile, and the former key arrives, damaged as it is.
    Launch();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(SignIn());
    EXPECT_EQ(ReadFile(copy), "damaged");
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(copy);
    fs::remove(former);
    EXPECT_TRUE(SignIn());
    const std::string own = ReadFile(copy);
    EXPECT_NE(own, "damaged");

    options.profile /= "second";
    EXPECT_TRUE(SignIn());
    EXPECT_NE(ReadFile(options.profile / "accounts/player.key"), own);
    options.accountDirectory = directory.path() / "named";
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(fs::exists(options.accountDirectory / "player.key"));
    EXPECT_EQ(ReadFile(copy), own);
}

TEST_F(PlatformTest, LocalesAndLinks) {
    // For Chinese the country decides: TW gives the traditional script, CN falls back to English.
    // HK with en stays English.
    const std::array<const char*, 3> cases[] = {{"ko", "KR", "Korean"},
                                                {"ja", "", "Japanese"},
                                                {"zh", "TW", "Chinese (Traditional)"},
                                                {"zh", "CN", "English"},
                                                {"en", "HK", "English"}};
    for (const auto& [language, country, expected] : cases) EXPECT_EQ(LanguageOfLocale(language, country), expected);

    Device& device = Launch().device;
    std::vector<std::string> failed;
    for (const char* url : {"https://a.test/", "/bin/sh", "file:///etc", "mailto:a@a.test"}) {
        // url is captured by value because the loop changes it. No Poll follows, so a refused link
        // has to call back within OpenLink.
        device.OpenLink(url, [&failed, url] { failed.push_back(url); });
    }
    EXPECT_THAT(device.RecordedLinks(), ElementsAre("https://a.test/", "mailto:a@a.test"));
    EXPECT_THAT(failed, ElementsAre("/bin/sh", "file:///etc"));
}

// The desktop's opener tells by its status whether anything took the address; without one, nothing can.
TEST_F(PlatformTest, ALinkFailsWhenTheDesktopsOpenerDoesOrIsMissing) {
    const fs::path bin = directory.path() / "bin", opened = directory.path() / "opened";
    fs::create_directories(bin);
    const std::string path = std::getenv("PATH");
    // Only the stub can be found now. It still runs, as its interpreter has an absolute path and
    // echo and exit are built into the shell.
    setenv("PATH", bin.c_str(), 1);
    Device device(directory.path(), "English", false, "");
    const struct {
        const char* what;
        std::optional<int> status;  // none: there is no opener
        bool fails;
    } cases[] = {{"opens", 0, false}, {"finds no browser", 3, true}, {"is missing", std::nullopt, true}};
    for (const auto& [what, status, fails] : cases) {
        SCOPED_TRACE(what);
        fs::remove(bin / "xdg-open");
        fs::remove(opened);
        if (status) {
            // Streaming a path puts it in quotes, so the redirection also works if the directory
            // has a space.
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" > " << opened << "\nexit " << *status << "\n";
            fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        }
        bool failed = false;
        device.OpenLink("https://a.test/", [&failed] { failed = true; });
        // Success sends no signal, so that case waits the full 100 times 20 ms, two seconds; a
        // failure ends the loop early.
        for (int poll = 0; poll < 100 && !failed; ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            device.Poll();
        }
        EXPECT_EQ(failed, fails);
        EXPECT_EQ(fs::exists(opened) ? ReadFile(opened) : "", status ? "https://a.test/\n" : "");
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(device.RecordedLinks(), testing::IsEmpty());
}

TEST_F(PlatformTest, StorageIsFullWhenTheProfileCannotTakeASmallFile) {
    const fs::path missing = directory.path() / "not" / "yet";
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, the
    // write fails with an error instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    const auto fullWith = [&](rlim_t room) {
        // Only the soft limit drops. The hard one stays, so the old limit can be set again without
        // privileges.
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool full = StorageIsFull(missing);
        setrlimit(RLIMIT_FSIZE, &before);
        return full;
    };
    EXPECT_FALSE(StorageIsFull(missing));
    EXPECT_TRUE(fullWith(0));
    // The probe needs more than 4096 bytes but fits in 1 MiB.
    EXPECT_TRUE(fullWith(4096));
    EXPECT_FALSE(fullWith(1 << 20));
    std::signal(SIGXFSZ, handler);
    // Neither a probe file nor the missing directories may stay behind.
    EXPECT_THAT(std::vector(fs::directory_iterator(directory.path()), fs::directory_iterator()), testing::IsEmpty());
}

TEST_F(PlatformTest, AnAdvertisementShowsOnceAndEveryShowingEnds) {
    AdsClient& ads = Launch().ads;
    Show(*LoadAd());
    EXPECT_THAT(NextEvents(), ElementsAre("failed")) << "nobody draws the card";

    ads.cardRequested.connect([this] { events.push_back("card"); });
    const auto ad = LoadAd();
    Show(*ad);
    EXPECT_FALSE(ad->CanShowAd());
    ads.CardClosed(true);
    ads.CardClosed(true);
    // The card is asked for at once, while reward and closed wait for the Poll. Closing twice pays
    // one reward.
    EXPECT_THAT(events, ElementsAre("card"));
    EXPECT_THAT(NextEvents(), ElementsAre("card", "reward", "closed"));
    Show(*ad);
    EXPECT_THAT(NextEvents(), ElementsAre("failed"));

    const auto second = LoadAd(), third = LoadAd();
    Show(*second);
    // Refused while second is showing: failed comes from third, closed from second, and no reward
    // follows as the card closed with false.
    Show(*third);
    ads.CardClosed(false);
    EXPECT_THAT(NextEvents(), ElementsAre("card", "failed", "closed"));

    ads.SetAvailable(false);
    EXPECT_FALSE(LoadAd());
}

TEST_F(PlatformTest, TheLogBufferKeepsTheLatestLines) {
    const auto usual = spdlog::default_logger();
    // It has no sinks, so a whole buffer of lines stays off the terminal.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("quiet"));
    const LogBuffer& log = Launch().log;
    for (size_t i = 0; i < LogBuffer::kCapacity; ++i) spdlog::info("line {}", i);
    spdlog::error("last");
    spdlog::set_default_logger(usual);

    EXPECT_EQ(log.LinesLogged(), LogBuffer::kCapacity + 1);
    EXPECT_EQ(log.Lines().front().text, "line 1");
    EXPECT_EQ(log.Lines().back().severity, LogLine::Severity::Error);
}

}  // namespace
}  // namespace mirelo
