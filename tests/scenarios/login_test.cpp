// Devices that come and go, one at a time, against a real server on loopback.
#include <SQLiteCpp/SQLiteCpp.h>

#include "app/game.h"
#include "driver/players.h"
#include "engine/base/files.h"
#include "platform/log_buffer.h"
#include "player/backend_controller.h"
#include "player/time_manager.h"
#include "server/app_version.h"
#include "server/http_front.h"
#include "shell/main_scene.h"
#include "support/backend_probe.h"
#include "support/game_test.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Devices differ by the profile directory under `home`, while they share the backend and the
// account directory. One driver runs at a time, so a device that was left lives on only in what
// its profile holds.
class Account : public testing::Test {
protected:
    // Runs after each test body, so whatever TakeMissing collected fails the test without the test
    // having to ask.
    ~Account() override { EXPECT_THAT(TakeMissing(), IsEmpty()); }

    // Quits whichever device is running.
    void Launch(const std::string& device, const std::string& account = "ana",
                const std::string& language = "English") {
        game.reset();
        // The options are put together at each launch, so a change of developerDevices counts from
        // the next Launch on.
        game.emplace(DriverOptions{.platform = {.profile = home.path() / device,
                                                .backendUrl = url,
                                                .account = account,
                                                .accountDirectory = home.path() / "accounts",
                                                .language = language,
                                                .developerDevices = developerDevices}});
    }
    void LogIn(const std::string& device, const std::string& account = "ana") {
        Launch(device, account);
        game->Login();
        // Waits for the saves that the login set off, so that a test may read the backend's record
        // right after this returns.
        FinishSaves(*game);
    }
    // The backend has 100 gems of this player, and the phone 250.
    void PlayOnThePhone() {
        LogIn("phone");
        user().SetGem(100);
        user().SaveToServerData(false, false, false);
        FinishSaves(*game);
        // Set after the upload has finished, so it stays on the phone alone. The tests tell by
        // this number which copy won: 100 came from the backend, 250 from the device.
        user().SetGem(250);
    }
    // As the options screen does.
    void BeginSave(bool unlink) {
        MainScene::Instance().ShowServerLoading(true);
        user().SetLastLogOutTime(FormatUtcTime(TimeManager::Instance().curUtcTime()));
        // "0" marks a record that belongs to no device. It has to be set before the save starts,
        // so that it travels with the upload. The save is not awaited here, which lets a test cut
        // it off halfway.
        if (unlink) user().SetDeviceIdLocal("0");
        user().SaveToServerData(true, unlink, !unlink);
    }
    void Unlink() {
        game->Start();
        BeginSave(true);
        FinishSaves(*game);
    }
    void Await(std::string_view path) {
        game->WaitFor([&] { return game->Shown(path); }, 30, path);
    }
    // The interceptor sits in the running driver's platform, so it goes with that driver at the
    // next Launch. An empty one lifts the present one.
    void Intercept(RequestInterceptor interceptor) { game->game().platform.requests.Intercept(std::move(interceptor)); }
    std::string Saved(const std::string& key) { return ReadRecord(*game)[key]; }
    // Text is asked for only while the label is shown; with no message the result is empty and a
    // comparison simply fails.
    std::string Toast() const { return game->Shown("Label_Message") ? game->Text("Label_Message") : ""; }
    static std::string TextOf(std::string_view key) { return LocalizationManager::Get(key); }
    static UserDataManager& user() { return UserDataManager::Instance(); }
    static LocalStore& store() { return LocalStore::Instance(); }

    // The order of these members matters: the service opens its database inside `home`, the front
    // needs the service, and port and url are read from the front. Destruction runs backwards, so
    // the game ends before the server and the directory goes last.
    TempDirectory home;
    // The server's clock gives the default time of the driver's options, which no launch here
    // overrides.
    BackendService service{home.path() / "server.db", [] { return DriverOptions().now; }};
    // Optional, so that a test can stop the server while the service and its data live on.
    std::optional<HttpFront> server{std::in_place, service};
    // Kept apart from the front, because a restarted one must listen on the same port: a launched
    // device holds on to the url it was given.
    const int port = server->Port();
    const std::string url = server->Url();
    std::string developerDevices;
    std::optional<Driver> game;
};

TEST_F(Account, ANewPlayerSignsInOnceAndIsUploadedWhole) {
    service.AddNews("Welcome", "Have fun.");
    Launch("phone", "ana", "Korean");
    Await("Login");
    EXPECT_TRUE(game->Shown("Logo_ko"));
    EXPECT_FALSE(game->Shown("Logo_en") || game->Shown("GuestLoginButton") || game->Shown("AppleLoginButton"));
    game->Login();
    FinishSaves(*game);
    DataEntries record = ReadRecord(*game);
    // The number of keys in a whole record. A smaller count means that a part of the state was not
    // uploaded.
    EXPECT_EQ(record.size(), 67);
    EXPECT_EQ(record["DeviceIdLocal"], Device::Instance().Id());
    EXPECT_EQ(record["IsGoogle"], "1");
    EXPECT_EQ(record["LastLogInDay"], FormatUtcDay(DriverOptions().now));
    EXPECT_NE(record["DailyMission"], "[]");
    EXPECT_EQ(BackendController::Instance().NewsData.at(0).title, "Welcome");

    // The language of a launch counts only for a profile that has none yet: the phone began in
    // Korean and stays so. No sign-in is pressed either, as a known player goes straight on to the
    // start.
    Launch("phone", "ana", "Japanese");
    Await("TouchToStart");
    EXPECT_TRUE(game->Shown("Logo_ko"));
}

TEST_F(Account, TheSameDeviceKeepsItsStateAndUploadsIt) {
    PlayOnThePhone();
    BecomePlayer("late");
    const int gems = user().Gem();
    // The record names this very device, so the local state wins and is uploaded over the
    // backend's.
    LogIn("phone");
    EXPECT_THAT(game->Popups(), IsEmpty());
    EXPECT_EQ(user().Gem(), gems);
    EXPECT_EQ(Saved("Gem"), std::to_string(gems));
}

TEST_F(Account, AnAccountMovesToAnotherDeviceOnlyAfterAnUnlink) {
    PlayOnThePhone();
    const std::string playerId = BackendController::Instance().userId;
    // The record still names the phone, so the tablet is turned away. The popup shows the player's
    // id, and the game ends up at the login panel.
    Launch("tablet");
    EXPECT_THROW(game->Login(), std::runtime_error);
    EXPECT_THAT(game->Text("AnotherDevicePopup/Label_UID"), HasSubstr(playerId));
    EXPECT_TRUE(game->Shown("Login"));

    // Launching the tablet replaced the phone's driver, so the phone has to come back before it
    // can unlink.
    LogIn("phone");
    BecomePlayer("middle");
    Unlink();
    EXPECT_TRUE(game->game().engine.QuitRequested());
    const std::string items = game->Get("ItemInventory");
    Launch("phone");
    // A finished unlink also clears the player from the phone's own store, so nothing is left
    // there that could compete with the backend later.
    EXPECT_FALSE(store().Has("DeviceIdLocal") || store().Has("Gem") || store().Has("LastLogOutTime"));

    LogIn("tablet");
    EXPECT_THAT(game->Popups(), IsEmpty());
    EXPECT_EQ(game->Get("ItemInventory"), items);
    // The login on the tablet wrote the tablet's id into the record, which makes the phone the
    // foreign device from here on.
    EXPECT_EQ(Saved("DeviceIdLocal"), Device::Instance().Id());
    Launch("phone");
    EXPECT_THROW(game->Login(), std::runtime_error);
}

TEST_F(Account, ARecordWithoutADeviceReplacesTheLocalStateAndMayLackNewerKeys) {
    PlayOnThePhone();
    user().SetBlueCoin(7);
    DataEntries record = ReadRecord(*game);
    record["DeviceIdLocal"] = "0";
    // A record without this key must leave the default of 0, not the 7 that was there before the
    // load.
    record.erase("BlueCoin");
    user().LoadServerData({.playerData = record}, true);
    EXPECT_EQ(user().BlueCoin(), 0);
    FinishSaves(*game);

    user().SetGem(250);
    // With no device in the record the backend's copy wins, so the phone's 250 give way to 100.
    WriteRecord(*game, {{"DeviceIdLocal", "0"}});
    LogIn("phone");
    EXPECT_EQ(user().Gem(), 100);
}

TEST_F(Account, TheTestVersionMayUseAnyDevice) {
    PlayOnThePhone();
    // The tablet has no state of its own and takes the backend's 100. The phone, let in again
    // afterwards, still has its own 250.
    service.SetTitleData("TestVersionaOS", MIRELO_VERSION);
    LogIn("tablet");
    EXPECT_EQ(user().Gem(), 100);
    LogIn("phone");
    EXPECT_EQ(user().Gem(), 250);
}

TEST_F(Account, AStaleDeviceIsRefusedUnlessItsVersionIsTheTestVersionInEveryPart) {
    // The tablet keeps its state when the phone, under test, takes the account over.
    LogIn("tablet");
    user().SetGem(777);
    service.SetTitleData("TestVersionaOS", MIRELO_VERSION);
    LogIn("phone");

    // This shares only its leading parts with the game's version, so the exemption no longer
    // holds. The phone is let in all the same, because the record names it since its last login.
    service.SetTitleData("TestVersionaOS", "1.0.5");
    LogIn("phone");
    user().SetGem(5555);
    user().SaveToServerData(false, false, false);
    FinishSaves(*game);
    Launch("tablet");
    EXPECT_THROW(game->Login(), std::runtime_error);
    EXPECT_TRUE(game->Shown("AnotherDevicePopup"));
    // Gives any save of the refused tablet time to land before the record is read. Its 777 must
    // not have replaced the phone's 5555.
    FinishSaves(*game);
    EXPECT_EQ(Saved("Gem"), "5555");
}

TEST_F(Account, OneAccountsStateNeverReachesAnother) {
    PlayOnThePhone();
    LocalizationManager::SetLanguageChange("Japanese");
    LogIn("phone", "ben");
    // Same profile, other account: the 250 gems that the phone held do not pass over. The language
    // and the kind of sign-in belong to the device and stay.
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_EQ(store().GetString("Language", ""), "Japanese");
    EXPECT_EQ(store().GetString("IsGoogle", ""), "1");
    user().SetGem(7);

    LogIn("phone", "ana");
    // The second account took over the phone's store, so the first one comes back from the backend
    // with 100, neither with its unsaved 250 nor with the other's 7.
    EXPECT_EQ(user().Gem(), 100);
    EXPECT_EQ(Saved("Gem"), "100");
}

TEST_F(Account, ASaveEndsInTheAccountWhereItBegan) {
    PlayOnThePhone();
    user().SaveToServerData(true, false, false);
    // Changes the account while the save is still under way. The requests that remain must go on
    // to the account that began it.
    BackendController::Instance().GuestLogin();
    game->Wait(5);
    // The value that a platform sign-in leaves, so that the phone comes back as the first account
    // and not as the guest.
    user().SetIsGoogle("1");
    LogIn("phone");
    EXPECT_EQ(user().Gem(), 250);
}

TEST_F(Account, ADamagedLocalStateGivesWayToTheBackends) {
    // Each row breaks another rule: JSON cut short, text in place of a number, a date that cannot
    // be read, a stage out of range, an infinite or negative amount. The last three are
    // well-formed JSON with a negative count, an unknown index and an evolution level that is too
    // high.
    const std::pair<const char*, LocalStore::Value> damages[] = {
        {"ItemInventory", "[{\"Index\":"},
        {"Gold", "plenty"},
        {"LastLogOutTime", "yesterday"},
        {"LastStage", 99999},
        {"Gold", std::numeric_limits<double>::infinity()},
        {"Dust", -500},
        {"MaterialsInventory", R"([{"Index":1001,"Count":-3}])"},
        {"SkillInventory", R"([{"Index":42,"Level":1}])"},
        {"ArtifactInventory", R"([{"Index":4001001,"Count":1,"UpgradeLevel":0,"IsUse":false,"EvolutionLevel":99}])"}};
    PlayOnThePhone();
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        user().SetGem(250);
        // The type held by the variant picks the setter, so the value is stored under its own
        // type, even where the key normally has another.
        if (const int* number = std::get_if<int>(&value)) store().SetInt(key, *number);
        if (const double* number = std::get_if<double>(&value)) store().SetDouble(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) store().SetString(key, *text);
        LogIn("phone");
        EXPECT_THAT(game->Popups(), ElementsAre("SaveRestoredPopup"));
        EXPECT_EQ(user().Gem(), 100);
        EXPECT_EQ(Saved("Gem"), "100");
        // The login must leave a repaired store behind, from which the next round starts.
        EXPECT_FALSE(store().Damaged());
    }
    game->Start();
}

TEST_F(Account, ADamagedRecordNeverReplacesAGoodLocalState) {
    PlayOnThePhone();
    // The "0" alone would let the record replace the phone's state. The unreadable inventory
    // prevents that, and the good local state is uploaded over it.
    WriteRecord(*game, {{"DeviceIdLocal", "0"}, {"ItemInventory", "{oops"}});
    LogIn("phone");
    EXPECT_EQ(user().Gem(), 250);
    EXPECT_EQ(Saved("ItemInventory"), "[]");
}

TEST_F(Account, ADamagedRecordIsSalvagedWhenItIsAllThereIs) {
    const std::string skills = R"([{"Index":42,"Level":1},{"Index":7001001,"Level":2}])";
    PlayOnThePhone();
    // The tablet has no local state to fall back on, so the readable parts are kept: skill 42 does
    // not exist and is dropped, and 7001002 leaves the equip list because the player does not own
    // it.
    WriteRecord(*game, {{"DeviceIdLocal", "0"},
                        {"Stone", "many"},
                        {"SkillInventory", skills},
                        {"SkillEquip", "[7001002]"},
                        {"ArtifactInventory", R"([{"Index":4001001,"IsUse":true}])"}});

    // It may only be newer than this version of the game.
    service.SetTitleData("Version", "99");
    Launch("tablet");
    Await("Login");
    game->Press("GoogleLoginButton");
    Await("VersionUpdatePopup");
    FinishSaves(*game);
    // The login stopped at the update popup, so the record must still hold both skills, the
    // unknown one included.
    EXPECT_EQ(Saved("SkillInventory"), skills);

    service.SetTitleData("Version", "0");
    LogIn("tablet");
    EXPECT_THAT(game->Popups(), ElementsAre("SaveRestoredPopup"));
    EXPECT_EQ(user().Gem(), 100);
    EXPECT_THAT(user().SkillInventory(), ElementsAre(Skill{7001001, 2}));
    EXPECT_THAT(user().SkillEquip(), IsEmpty());
    EXPECT_FALSE(user().ArtifactInventory().at(0).IsUse) << "it is not in the equip list";
    game->Start();
}

TEST_F(Account, AFirstSaveThatNeverArrivedLosesNothing) {
    Launch("phone");
    // Every update of the record fails, so the state exists only on the phone until the next login
    // uploads it whole.
    Intercept(FailUpdates([](const ApiRequest&) { return true; }));
    game->Login();
    user().SetGem(250);
    LogIn("phone");
    EXPECT_EQ(user().Gem(), 250);
    EXPECT_EQ(ReadRecord(*game).size(), 67);

    // Nor does an account whose creation the game never heard of lack anything.
    Launch("tablet", "ben");
    Intercept([](const ApiRequest& request) {
        // The request reaches the server and only its answer is lost: the account may exist
        // although the game saw a failure. The next login must still give it everything that a new
        // player gets.
        return request.path == api::kPlatformLogin ? std::optional(RequestFault::AnswerLost()) : std::nullopt;
    });
    EXPECT_THROW(game->Login(), std::runtime_error);
    LogIn("tablet", "ben");
    EXPECT_FALSE(user().DailyMission().empty());
    EXPECT_EQ(ReadRecord(*game).size(), 67);
}

TEST_F(Account, TheTitlesVersionGatesTheStart) {
    service.SetTitleData("Version", MIRELO_VERSION);
    LogIn("phone");
    EXPECT_TRUE(game->Shown("TouchToStart"));

    for (const char* newer : {"1.0.1", "1.0.10", "1.1"}) {
        SCOPED_TRACE(newer);
        service.SetTitleData("Version", newer);
        Launch("phone");
        Await("VersionUpdatePopup");
    }
    // A shorter version is not a newer one, so the missing last part must not ask for an update.
    service.SetTitleData("Version", "1.0");
    LogIn("phone");
    EXPECT_TRUE(game->Shown("TouchToStart"));

    // Written straight into the database, past SetTitleData. Without its blanks the value is 99.5,
    // newer than the game.
    SQLite::Database((home.path() / "server.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE title_data SET value = ' 99.5 ' WHERE key = 'Version'");  // Blanks are no part of a version.
    Launch("phone");
    Await("VersionUpdatePopup");
    game->Press("OpenStoreLink");
    EXPECT_EQ(Device::Instance().RecordedLinks().size(), 1);
    EXPECT_TRUE(game->Shown("PreLoading"));
    // From here on the device fails to open links, which the player must be told.
    Device::Instance().SetLinksOpen(false);
    game->Press("OpenStoreLink");
    game->Wait(0.1);
    EXPECT_EQ(Toast(), TextOf("message_linkfail"));

    // This value closes the server instead of asking for an update: a message, no popup and no way
    // to start.
    service.SetTitleData("Version", "-1");
    Launch("phone");
    Await("Label_Message");
    EXPECT_EQ(Toast(), TextOf("message_notavailableserver"));
    EXPECT_TRUE(game->Shown("PreLoading"));
    EXPECT_FALSE(game->Shown("TouchToStart"));
}

TEST_F(Account, OnlyAListedDeviceIsADevelopers) {
    LogIn("phone");
    EXPECT_FALSE(BackendController::Instance().isDevUser);
    // The list is separated by commas, and the phone's id stands second, so more than the first
    // entry has to be read. It must be taken while the phone is still the running device.
    developerDevices = "0123," + Device::Instance().Id();
    for (const std::string device : {"phone", "tablet"}) {
        Launch(device);
        game->Wait(0.1);
        game->Press("Label_Version");
        EXPECT_EQ(BackendController::Instance().isDevModeOn, device == "phone");
    }
}

TEST_F(Account, ABannedPlayerIsToldSoByName) {
    LogIn("phone");
    // The braces look like a placeholder. They must come out unchanged, so the name may not be
    // treated as a pattern when the text is put together.
    user().SetNickname("Ana{0}");
    service.SetBanned(BackendController::Instance().userId, true);
    Launch("phone");
    Await("UserBanPopup");
    EXPECT_THAT(game->Text("Label_BanUid"), HasSubstr("Ana{0}"));
    game->Back();
    EXPECT_TRUE(game->Shown("Login"));
    EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(Account, EveryFailedLoginEndsAtTheLoginPanelAndCanBeTriedAgain) {
    const auto expectFailure = [&] {
        EXPECT_THROW(game->Login(), std::runtime_error);
        EXPECT_TRUE(game->Shown("Login"));
        EXPECT_EQ(Toast(), TextOf("message_failtologin"));
        // Puts time between two failures, whose messages read the same.
        game->Wait(1.1);
    };
    Launch("phone");
    PlatformSignIn::Instance().SetAvailable(false);
    expectFailure();
    PlatformSignIn::Instance().SetAvailable(true);
    // An answer with status 200 still counts as a failure when its body is not what the game
    // expects.
    Intercept([](const ApiRequest&) { return RequestFault::Answer(200, "<html>"); });
    expectFailure();
    Intercept({});
    // Why the login failed, in one line.
    const auto logged = [](std::string_view key, std::string_view why) {
        return std::ranges::any_of(LogBuffer::Instance().Lines(), [&](const LogLine& line) {
            return line.text.find(key) != std::string::npos && line.text.find(why) != std::string::npos;
        });
    };
    // As an older server let them be stored.
    SQLite::Database database((home.path() / "server.db").string(), SQLite::OPEN_READWRITE);
    for (const char* key : kTitleVersionKeys) {
        SCOPED_TRACE(key);
        // A word, a number with an exponent, and one of about 1e20, which is beyond even an
        // unsigned 64-bit integer.
        for (const char* value : {"soon", "1e9", "99999999999999999999"}) {
            database.exec(fmt::format("UPDATE title_data SET value = '{}' WHERE key = '{}'", value, key));
            expectFailure();
            EXPECT_TRUE(logged(key, value)) << value;
        }
        database.exec(fmt::format("DELETE FROM title_data WHERE key = '{}'", key));
        expectFailure();
        EXPECT_TRUE(logged(key, "it has none"));
        // Puts the key back, so that in the next round only the next key is broken. The blank and
        // the tab around the 0 must be accepted, or the start at the end would fail.
        database.exec(fmt::format("INSERT INTO title_data VALUES ('{}', ' 0\t')", key));
    }
    game->Start();
}

TEST_F(Account, AGuestWhoseLoginFailedCanStillReturnAsThatGuest) {
    Launch("phone");
    Await("Login");
    BackendController::Instance().GuestLogin();
    Await("TouchToStart");
    user().SetGem(250);

    Launch("phone");
    // The login of the returning guest fails and leads to the panel. Once the connection is back,
    // the guest button must find the same guest, with his 250 gems, and not create a new one.
    Intercept([](const ApiRequest&) { return RequestFault::NoConnection(); });
    Await("Login");
    Intercept({});
    game->Press("GuestLoginButton");
    game->Press("TryGuestLogin");
    Await("TouchToStart");
    EXPECT_EQ(user().Gem(), 250);
}

TEST_F(Account, TheLoginWaitsForTheTimeWhichIsAskedForLessAndLessOften) {
    PlayOnThePhone();
    server.reset();
    Launch("phone");
    int asked = 0;
    Intercept([&](const ApiRequest& request) {
        // While the time is unknown nothing else may be asked of the server.
        EXPECT_EQ(request.path, api::kTime);
        ++asked;
        // The answer arrives, but its date cannot be read. Three requests in ten seconds show that
        // the pauses grow.
        return RequestFault::Answer(200, "{}", "no date");
    });
    game->Wait(10);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(game->Text("Label_Waiting"), TextOf("message_noservertime"));

    Intercept({});
    // The same port as before, because the running game still uses the old url. It then goes on by
    // itself, without a press.
    server.emplace(service, "127.0.0.1", port);
    Await("TouchToStart");
}

TEST_F(Account, AServerThatStopsInTheMiddleOfASaveCostsNothing) {
    PlayOnThePhone();
    for (const bool unlink : {false, true}) {
        game->Start();
        FinishSaves(*game);
        // Added once all earlier saves are done, so that only the save about to be cut off carries
        // this stone.
        user().AddStone(1);
        const int stones = user().Stone();
        BeginSave(unlink);
        game->Wait(0.2);
        server.reset();
        FinishSaves(*game);
        EXPECT_EQ(Toast(), TextOf(unlink ? "message_unlinkfail" : "message_datasavefail"));
        // After a failed unlink the game must neither quit nor stay behind the waiting overlay.
        EXPECT_FALSE(game->Shown("ServerLoading") || game->game().engine.QuitRequested());

        server.emplace(service, "127.0.0.1", port);
        // The record still names this device, so the interrupted unlink did not release the
        // account.
        EXPECT_EQ(Saved("DeviceIdLocal"), Device::Instance().Id());
        LogIn("phone");
        EXPECT_EQ(Saved("Stone"), std::to_string(stones));
    }
}

TEST_F(Account, AnUnlinkCutOffByQuittingLosesNothing) {
    PlayOnThePhone();
    // Cuts the unlink off at its very beginning, in the middle and late, as the next login
    // replaces the driver without waiting for the save.
    for (const double seconds : {0.0, 0.7, 3.02}) {
        game->Start();
        FinishSaves(*game);
        user().AddBlueCoin(1);  // it travels in one of the last requests
        const int coins = user().BlueCoin();
        BeginSave(true);
        game->Wait(seconds);
        LogIn("phone");
        EXPECT_EQ(user().BlueCoin(), coins) << seconds;
    }
}

TEST_F(Account, PlayAfterAnUnlinkWhoseLastAnswerWasLostIsKept) {
    PlayOnThePhone();
    bool released = false;
    Intercept([&](const ApiRequest& request) -> std::optional<RequestFault> {
        // Requests pass until the one that releases the device. That one is carried out but its
        // answer is lost, and nothing gets through afterwards, so the game cannot learn that it
        // succeeded.
        if (released) return RequestFault::NoConnection();
        released = request.body.find(R"("DeviceIdLocal":"0")") != std::string::npos;
        return released ? std::optional(RequestFault::AnswerLost()) : std::nullopt;
    });
    Unlink();
    EXPECT_EQ(Toast(), TextOf("message_unlinkfail"));
    Intercept({});
    // The backend has let the device go while the game believes that the unlink failed; the rest
    // of the test needs exactly this state.
    ASSERT_EQ(Saved("DeviceIdLocal"), "0");

    user().SetGem(900);
    LogIn("phone");
    // A record with "0" otherwise replaces the local state. Here the phone played on after its own
    // unlink, so its 900 gems must win.
    EXPECT_EQ(user().Gem(), 900);
    EXPECT_EQ(Saved("DeviceIdLocal"), Device::Instance().Id());
}

// Each profile keeps its game, the key of its account included, whether a window or the driver plays it; one that a
// window played while it kept every profile's key in the user's data directory takes a copy of that one.
TEST(OneProfileOneGame, AProfileFromBeforeGoesOnWithItsAccountAndEveryOtherHasItsOwn) {
    const TempDirectory home;
    const fs::path shared = home.path() / "accounts", profile = home.path() / "window";
    std::optional<Driver> game;
    // With no account directory given, the key lies in the profile under `accounts`. The former
    // directory is where a shared key may be found.
    const auto launch = [&](const fs::path& directory, const fs::path& accounts, const fs::path& former) {
        game.reset();
        game.emplace(DriverOptions{.platform = {.profile = directory,
                                                .accountDirectory = accounts,
                                                .formerAccountDirectory = former,
                                                .language = "English"}});
        game->Login();
        FinishSaves(*game);
    };
    launch(profile, shared, {});
    UserDataManager::Instance().SetGold(4321);

    launch(profile, {}, shared);
    EXPECT_EQ(UserDataManager::Instance().Gold(), 4321.0);
    EXPECT_EQ(ReadFile(profile / "accounts/player.key"), ReadFile(shared / "player.key"));
    // The profile has its own copy by now, so losing the shared key changes nothing.
    fs::remove(shared / "player.key");
    launch(profile, {}, shared);
    EXPECT_EQ(UserDataManager::Instance().Gold(), 4321.0);

    // A new profile is a new player, who stays himself when the shared key appears later.
    const fs::path other = home.path() / "new";
    launch(other, {}, {});
    UserDataManager::Instance().SetGold(7);
    const std::string key = ReadFile(other / "accounts/player.key");
    fs::copy_file(profile / "accounts/player.key", shared / "player.key");
    launch(other, {}, shared);
    EXPECT_EQ(UserDataManager::Instance().Gold(), 7.0);
    EXPECT_EQ(ReadFile(other / "accounts/player.key"), key);
    EXPECT_NE(key, ReadFile(shared / "player.key"));
    // Unlike the first profile, this one was never played, so it must not take over the shared key
    // although one is there.
    launch(home.path() / "fresh", {}, shared);
    EXPECT_NE(ReadFile(home.path() / "fresh/accounts/player.key"), ReadFile(shared / "player.key"));
}

}  // namespace
}  // namespace mirelo
