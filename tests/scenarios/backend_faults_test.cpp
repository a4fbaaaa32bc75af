// Every kind of request that the game makes, failing, hanging and answering nonsense: each wait ends, no failure is
// shown as a success, and nothing is lost. Once the backend is back, the same action succeeds.
#include <gmock/gmock.h>

#include "app/game.h"
#include "core/localization_manager.h"
#include "data/game_rule.h"
#include "driver/players.h"
#include "engine/base/missing.h"
#include "engine/ui/input_field.h"
#include "platform/device.h"
#include "player/backend_controller.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/loading/loading_scene.h"
#include "support/backend_probe.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The test plays each case once per entry, every time with a newly built game. The nonsense
// carries status 200, so code that trusts the status alone would take it for a success.
const std::pair<const char*, RequestFault> kFaults[] = {
    {"failing", RequestFault::NoConnection()},
    {"hanging", RequestFault::Hang()},
    {"answering nonsense", RequestFault::Answer(200, "<html>")},
};

// Declared ahead because the function pointers in Case take the fixture, while the fixture's base
// class is a template over Case.
class BackendFaults;

// One kind of request and the steps around it. The steps are plain function pointers, so their
// lambdas can capture nothing, and whatever one step leaves for the next has to live in the
// fixture or in the game. To be a valid case, act must cause at least one request with this method
// and path.
struct Case {
    const char* name;
    std::string_view method, path;
    void (*prepare)(BackendFaults&);  // for a new player, before the fault
    void (*act)(BackendFaults&);
    void (*failed)(BackendFaults&);  // once every wait is over
    void (*succeeded)(BackendFaults&);
};

// GoogleTest finds this overload when it prints a parameter; without it a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

// Holds the game of the current round and the fault put on its requests. One fixture lasts for all
// the faults of a case, so anything that belongs to a single fault must be reset in between: the
// test rebuilds game, and Fail resets faulted.
class BackendFaults : public testing::TestWithParam<Case> {
public:
    // Runs once per case, after the last fault and before the members are destroyed, so the game
    // still exists. It has to be an EXPECT, since a fatal assertion cannot return from a
    // destructor.
    ~BackendFaults() override { EXPECT_THAT(TakeMissing(), IsEmpty()); }

    // Puts the fault on every request of the case's kind, not only on the first, so retries by the
    // game meet it too. The lambda copies the method, path and fault, because it outlives this
    // call.
    void Fail(const RequestFault& fault) {
        const std::string_view method = GetParam().method, path = GetParam().path;
        // A count left over from the fault before would let the test pass although this round
        // never made the request.
        faulted = 0;
        interceptor = [=, this](const ApiRequest& request) {
            // Both must match: api::kPlayerData is read with GET and written with POST, and
            // different cases fault one or the other.
            if (request.method != method || request.path != path) return std::optional<RequestFault>();
            ++faulted;
            return std::optional(fault);
        };
        Requests().Intercept(interceptor);
    }
    // Clears the kept interceptor along with the queue's, so a Relaunch in the succeeded step does
    // not bring the fault back.
    void Heal() { Requests().Intercept(interceptor = {}); }
    // The fault goes on across the relaunch.
    void Relaunch() {
        game->Relaunch();
        // Requests() looks the queue up through the game anew, so the interceptor goes into the
        // queue in use after the relaunch.
        Requests().Intercept(interceptor);
    }
    // Until every answer is in and every wait is over; a wait that never ends fails the test here.
    void Settle() {
        // A hanging request has to be given up by the game itself within this limit, since nothing
        // here cancels it.
        game->WaitFor(
            [&] {
                const LoadingScene* loading = LoadingScene::Find();
                const BackendSaver* saver = BackendSaver::Find();
                // While the loading scene exists its own PreLoading tells of a wait; everywhere
                // else ServerLoading does. A saver that does not exist counts as idle.
                const bool waiting = loading ? loading->PreLoading->IsActive() : game->Shown("ServerLoading");
                return Requests().Idle() && (!saver || saver->IsIdle()) && !waiting;
            },
            30, "the end of every wait");
    }

    void Open(std::string_view button) {
        game->Press(button);
        game->Wait(0.3);
    }
    // Logs in through the controller instead of the buttons, and waits for the login to finish
    // before the start.
    void StartAsGuest() {
        BackendController::Instance().GuestLogin();
        game->WaitFor([&] { return game->Shown("TouchToStart"); }, 30, "the login");
        game->Start();
    }
    // Needs the nickname popup open. After a refused name it still is, so a second call works
    // without opening it again.
    void Name(std::string_view name) {
        game->Require("NameInput").Get<InputField>()->SetText(name);
        game->Press("SetNickname");
    }
    // Dates the last refresh back by exactly RankingRefreshTime seconds before the press, so a
    // refresh is due however recently the previous one was made.
    void RefreshRanking() {
        const UtcTime due = TimeManager::Instance().curUtcTime() - std::chrono::seconds(GameRule::RankingRefreshTime);
        user().SetLastRankingRefreshTime(FormatUtcTime(due));
        game->Press("SetRankingRefresh");
    }
    // Only starts the save. The caller waits for its end, with Settle or FinishSaves, before it
    // reads the record.
    void SaveDifferences(int gem) {
        user().SetGem(gem);
        user().SaveToServerData(false, false, false);
    }
    void ExpectSaved(const std::string& key, const std::string& value) {
        FinishSaves(*game);
        EXPECT_EQ(ReadRecord(*game)[key], value);
    }

    // Empty when no message is shown, so a comparison with an expected text also checks that a
    // toast is up.
    std::string Toast() const { return game->Shown("Label_Message") ? game->Text("Label_Message") : ""; }
    static std::string TextOf(std::string_view key) { return LocalizationManager::Get(key); }
    static UserDataManager& user() { return UserDataManager::Instance(); }

    // Optional so that emplace can replace it for every fault; emplace destroys the old game
    // before it builds the next, so two never exist side by side.
    std::optional<Driver> game;
    int faulted = 0;  // requests that met the fault

private:
    RequestQueue& Requests() { return game->game().platform.requests; }

    RequestInterceptor interceptor;
};

void Start(BackendFaults& t) {
    t.game->Start();
}
// The grown player's state goes in after the login and before the start, so the lobby opens with
// it.
void StartGrown(BackendFaults& t) {
    t.game->Login();
    BecomePlayer("middle");
    t.game->Start();
}
void Relaunch(BackendFaults& t) {
    t.Relaunch();
}
// For cases with nothing to try again once the backend is back.
void Nothing(BackendFaults&) {}

// Each name becomes part of a test's name, so it must be unique and made of letters, digits and
// underscores only.
const Case kCases[] = {
    {"TheClockOfThePowerSaver", "GET", api::kTime, StartGrown,
     [](BackendFaults& t) { t.game->Press("Button_PowerSave"); },
     [](BackendFaults& t) {
         // Without the time the power saver must hide its clock and still show the rest, and it
         // must stay so for a while.
         t.game->Wait(12);
         EXPECT_FALSE(t.game->Shown("Label_Time"));
         EXPECT_TRUE(t.game->Shown("Label_MaxStage"));
     },
     [](BackendFaults& t) {
         // Pressing the power saver's button is what asks for the time, so it is left by holding
         // the unlock button and entered again.
         t.game->Hold(t.game->Require("Button_Unlock"), 1);
         t.game->Press("Button_PowerSave");
         t.game->Wait(0.5);
         EXPECT_TRUE(t.game->Shown("Label_Time"));
     }},

    {"TheLogin", "POST", api::kPlatformLogin, Start, Relaunch,
     [](BackendFaults& t) {
         // The relaunch has already sent one login that met the fault. This is a second one, made
         // by hand while the fault is still on, and it must fail as visibly.
         EXPECT_THROW(t.game->Login(), std::runtime_error);
         EXPECT_TRUE(t.game->Shown("Login"));
         EXPECT_EQ(t.Toast(), t.TextOf("message_failtologin"));
     },
     [](BackendFaults& t) {
         t.game->Wait(1.5);
         t.game->Login();
         EXPECT_TRUE(t.game->Shown("TouchToStart"));
     }},

    {"AGuestsLogin", "POST", api::kDeviceLogin,
     [](BackendFaults& t) {
         t.StartAsGuest();
         // The gems mark this account: the login after the fault must lead back to the same
         // player, not to a new guest with other gems.
         t.user().SetGem(250);
     },
     Relaunch,
     [](BackendFaults& t) {
         EXPECT_TRUE(t.game->Shown("Login"));
         EXPECT_EQ(t.Toast(), t.TextOf("message_failtologin"));
         EXPECT_FALSE(LoadingScene::Find()->isLoginSucess);
     },
     [](BackendFaults& t) {
         t.game->Press("GuestLoginButton");
         t.game->Press("TryGuestLogin");
         t.game->WaitFor([&] { return t.game->Shown("TouchToStart"); }, 30, "the login");
         EXPECT_EQ(t.user().Gem(), 250);
     }},

    {"TheNewsAtLogin", "GET", api::kNews,
     [](BackendFaults& t) {
         // With one item on the backend, an empty list under the fault differs from the list of
         // one that is read afterwards.
         t.game->game().platform.embeddedBackend->AddNews("Welcome", "Have fun.");
         t.game->Start();
     },
     [](BackendFaults& t) {
         t.Relaunch();
         t.game->Login();
     },
     [](BackendFaults& t) {
         // Missing news must not hold up the login.
         EXPECT_TRUE(t.game->Shown("TouchToStart"));
         EXPECT_THAT(BackendController::Instance().NewsData, IsEmpty());
     },
     [](BackendFaults& t) {
         BackendController::Instance().GetNewsData();
         t.game->Wait(0.1);
         EXPECT_EQ(BackendController::Instance().NewsData.size(), 1);
     }},

    {"ALink", "POST", api::kLinkPlatform, [](BackendFaults& t) { t.StartAsGuest(); },
     [](BackendFaults& t) {
         t.Open("Button_Setting");
         t.game->Press("Button_GoogleLoginComplete");
     },
     [](BackendFaults& t) {
         EXPECT_EQ(t.Toast(), t.TextOf("message_failtologin"));
         EXPECT_EQ(t.user().IsGoogle(), "0");
         t.game->Wait(1.5);
     },
     [](BackendFaults& t) {
         t.game->Press("Button_GoogleLoginComplete");
         t.game->Wait(0.1);
         EXPECT_EQ(t.user().IsGoogle(), "1");
     }},

    // The account is linked; only the device stays registered as well.
    {"TheDevicesReleaseAfterALink", "POST", api::kUnlinkDevice, [](BackendFaults& t) { t.StartAsGuest(); },
     [](BackendFaults& t) {
         t.Open("Button_Setting");
         t.game->Press("Button_GoogleLoginComplete");
     },
     [](BackendFaults& t) {
         EXPECT_EQ(t.user().IsGoogle(), "1");
         EXPECT_EQ(t.game->Text("Label_GoogleLogin"), t.TextOf("option_linked"));
     },
     [](BackendFaults& t) {
         // The link has to hold beyond this session, so a platform login after a relaunch must
         // find the same player.
         const std::string player = BackendController::Instance().userId;
         t.Relaunch();
         t.game->Login();
         EXPECT_EQ(BackendController::Instance().userId, player);
     }},

    {"ReadingTheRecordBeforeASave", "GET", api::kPlayerData, Start, [](BackendFaults& t) { t.SaveDifferences(321); },
     [](BackendFaults& t) { EXPECT_EQ(t.user().Gem(), 321); },
     [](BackendFaults& t) {
         // The player's gems are 321 already since the failed save. The retry must still write
         // them, not take them for saved.
         t.SaveDifferences(321);
         FinishSaves(*t.game);
         EXPECT_EQ(ReadRecord(*t.game)["Gem"], "321");
     }},

    {"ASave", "POST", api::kPlayerData, Start, [](BackendFaults& t) { t.SaveDifferences(321); },
     [](BackendFaults& t) { EXPECT_EQ(t.user().Gem(), 321); },
     [](BackendFaults& t) {
         t.SaveDifferences(321);
         FinishSaves(*t.game);
         EXPECT_EQ(ReadRecord(*t.game)["Gem"], "321");
     }},

    {"AForcedSave", "POST", api::kPlayerData, Start,
     [](BackendFaults& t) {
         t.user().SetGem(321);
         t.Open("Button_Setting");
         t.game->Press("SetDataSave");
     },
     [](BackendFaults& t) {
         EXPECT_EQ(t.Toast(), t.TextOf("message_datasavefail"));
         EXPECT_EQ(t.user().Gem(), 321);
     },
     [](BackendFaults& t) {
         t.game->Wait(1.5);
         t.game->Press("SetDataSave");
         // The press only starts the save; the toast and the record are certain once it has
         // finished.
         FinishSaves(*t.game);
         EXPECT_EQ(t.Toast(), t.TextOf("message_datasavecomplete"));
         EXPECT_EQ(ReadRecord(*t.game)["Gem"], "321");
     }},

    {"AnUnlink", "POST", api::kPlayerData, Start,
     [](BackendFaults& t) {
         t.user().SetGem(321);
         t.Open("Button_Setting");
         t.Open("Button_Unlink");
         t.game->Press("SetUnlinkDeviceId");
     },
     [](BackendFaults& t) {
         // A failed unlink must leave the player where he was: the game does not quit, the device
         // stays his, and his gems are kept.
         EXPECT_EQ(t.Toast(), t.TextOf("message_unlinkfail"));
         EXPECT_FALSE(Engine::Instance().QuitRequested());
         EXPECT_EQ(t.user().DeviceIdLocal(), Device::Instance().Id());
         EXPECT_EQ(t.user().Gem(), 321);
     },
     [](BackendFaults& t) {
         // The unlink is not repeated here. Instead the record must still name the device, and the
         // gems set just before the failed unlink must survive a relaunch.
         const DataEntries record = ReadRecord(*t.game);
         EXPECT_EQ(record.at("DeviceIdLocal"), Device::Instance().Id());
         t.Relaunch();
         t.game->Login();
         EXPECT_EQ(t.user().Gem(), 321);
     }},

    {"AName", "POST", api::kDisplayName, Start,
     [](BackendFaults& t) {
         t.Open("Button_Setting");
         t.Open("ButtonNicknamePopup");
         t.Name("Hero7");
     },
     [](BackendFaults& t) {
         EXPECT_EQ(t.Toast(), t.TextOf("message_nicknamefail"));
         EXPECT_EQ(t.user().Nickname(), "Guest");
         EXPECT_FALSE(BackendController::Instance().isNamed);
         // The popup on top comes first: the nickname popup stays open over the options, ready for
         // another try.
         EXPECT_THAT(t.game->Popups(), ElementsAre("NicknamePopup", "OptionPopup"));
         t.game->Wait(1.5);
     },
     [](BackendFaults& t) {
         t.Name("Hero7");
         t.game->Wait(0.1);
         EXPECT_EQ(t.user().Nickname(), "Hero7");
     }},

    {"TheProfilesLanguage", "POST", api::kLanguage, Start,
     [](BackendFaults& t) {
         t.Open("Button_Setting");
         // Index 2 is Japanese. The choice is kept on the device and must hold although the
         // request fails.
         t.game->Press("SetLanguage[2]");
     },
     [](BackendFaults&) { EXPECT_EQ(LocalStore::Instance().GetString("Language", ""), "Japanese"); }, Nothing},

    {"TheBestStage", "POST", api::kStatistic,
     [](BackendFaults& t) {
         StartGrown(t);
         // This goes past the controller and ignores the reply, so isNamed is set by hand. The
         // name is needed for the player's own slot, which the last step reads.
         BackendClient::Instance().SetDisplayName("Ana", [](const Reply<>&) {});
         BackendController::Instance().isNamed = true;
         t.Open("Button_Ranking");
     },
     [](BackendFaults& t) { t.RefreshRanking(); },
     [](BackendFaults& t) { EXPECT_EQ(t.Toast(), t.TextOf("ranking_refreshfail")); },
     [](BackendFaults& t) {
         t.game->Wait(1.5);
         t.RefreshRanking();
         t.game->Wait(0.1);
         EXPECT_EQ(t.game->Text("MyRankingSlot/Label_Name"), "Ana " + t.TextOf("ranking_me"));
     }},

    {"TheTopHundred", "POST", api::kLeaderboard,
     [](BackendFaults& t) {
         StartGrown(t);
         t.Open("Button_Ranking");
     },
     [](BackendFaults& t) { t.RefreshRanking(); },
     [](BackendFaults& t) {
         EXPECT_EQ(t.Toast(), t.TextOf("ranking_refreshfail"));
         EXPECT_EQ(t.game->Text("NoEntries"), t.TextOf("ranking_empty"));  // as it was before
     },
     [](BackendFaults& t) {
         t.game->Wait(1.5);
         t.RefreshRanking();
         t.game->Wait(0.1);
         EXPECT_EQ(t.game->Text("NoEntries"), t.TextOf("ranking_empty"));
     }},

    {"TheOwnRank", "POST", api::kOwnRank,
     [](BackendFaults& t) {
         // The same refresh serves all three ranking cases, each faulting another of its requests,
         // and each failure must end in the same toast.
         StartGrown(t);
         t.Open("Button_Ranking");
     },
     [](BackendFaults& t) { t.RefreshRanking(); },
     [](BackendFaults& t) { EXPECT_EQ(t.Toast(), t.TextOf("ranking_refreshfail")); }, Nothing},
};

TEST_P(BackendFaults, EveryWaitEndsAndNothingFalseOrLost) {
    const Case& tested = GetParam();
    for (const auto& [faultName, fault] : kFaults) {
        SCOPED_TRACE(faultName);
        game.emplace(DriverOptions{.skipsTutorials = true});
        tested.prepare(*this);
        // The requests of the preparation must be answered before the fault is set, or they would
        // meet it and be counted.
        Settle();
        Fail(fault);
        tested.act(*this);
        Settle();
        // Guards the case itself: if act no longer sends this request, the checks below would
        // prove nothing.
        EXPECT_GT(faulted, 0) << "the request was never made";
        tested.failed(*this);
        Heal();
        tested.succeeded(*this);
        // Recovery must come to rest as well, before the next round destroys this game.
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(EachRequest, BackendFaults, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirelo
