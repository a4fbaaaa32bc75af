/*
 * Drives the settings popup: sound, language, nickname, account link, saving, outside links and
 * the developer's buttons. Requests to the backend pass through a hook that either records their
 * bodies in `sent` or answers with a fault, and a hook set later takes the place of the one
 * before. Several tests relaunch the game to see what was remembered. The last test uses no
 * fixture and compares all shown texts of two separate games.
 */
#include "app/game.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "driver/backend_content.h"
#include "engine/draw/view.h"
#include "engine/ui/input_field.h"
#include "player/backend_controller.h"
#include "player/time_manager.h"
#include "support/backend_probe.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class Options : public GameTest {
protected:
    void Open() {
        game.Start();
        game.Press("Button_Setting");
        game.Wait(0.3);
    }
    // Works right after a press because the loading sign is up as soon as the press returns, as
    // the saving test checks.
    void Settle() {
        game.WaitFor([&] { return !game.Shown("ServerLoading"); }, 30, "the answer");
    }
    // SetText replaces what the field holds, whereas game.Type adds to it.
    void Submit(std::string_view name) {
        game.Require("NameInput").Get<InputField>()->SetText(name);
        game.Press("SetNickname");
        Settle();
    }
    void Record(std::string path) {
        // The hook outlives this call, so it holds its own copy of the path. The empty optional
        // means no fault, and the request goes through as usual.
        game.game().platform.requests.Intercept([this, path](const ApiRequest& request) {
            if (request.path == path) sent.push_back(request.body);
            return std::optional<RequestFault>();
        });
    }

    // The languages that the next login sends to the profile are kept in `sent`.
    void RelaunchAndRecordLanguages() {
        game.Relaunch();
        // Set between relaunch and login, so that it sees all that this login sends and replaces a
        // failing hook left by the test. `sent` is not cleared here.
        Record(api::kLanguage);
        game.Login();
        game.Wait(0.5);
    }

    std::vector<std::string> sent;
};

TEST_F(Options, SoundSwitchesActAtOnceAndAreRemembered) {
    Open();
    SoundManager& sound = SoundManager::Instance();
    game.Press("SetBgm");
    EXPECT_FALSE(sound.BGMSpeaker.IsPlaying());
    EXPECT_TRUE(game.Shown("BgmOff") && !game.Shown("BgmOn") && game.Shown("FxOn"));
    game.Press("SetBgm");
    EXPECT_TRUE(sound.BGMSpeaker.IsPlaying());
    // Music is on again and effects stay off, so the relaunch has to restore two different states
    // and not one default for both.
    game.Press("SetFx");
    EXPECT_FALSE(sound.FXSpeaker.Enabled());

    game.Relaunch();
    Open();
    EXPECT_TRUE(game.Shown("BgmOn") && game.Shown("FxOff") && !game.Shown("FxOn"));
}

TEST_F(Options, ALanguageIsStoredAndSentToTheProfile) {
    Open();
    // Recording starts after the login, so the single entry expected below can only come from the
    // button.
    Record(api::kLanguage);
    game.Press("SetLanguage[2]");
    // The device keeps the language's name, while the profile receives its code.
    EXPECT_EQ(LocalStore::Instance().GetString("Language", ""), "Japanese");
    EXPECT_THAT(sent, ElementsAre(testing::HasSubstr("\"ja\"")));
}

TEST_F(Options, ALanguageThatDidNotReachTheProfileIsSentAtTheNextLogin) {
    Open();
    // Only the language request fails; the others go through.
    game.game().platform.requests.Intercept([](const ApiRequest& request) {
        return request.path == api::kLanguage ? std::optional(RequestFault::NoConnection()) : std::nullopt;
    });
    game.Press("SetLanguage[1]");
    game.Wait(0.5);

    RelaunchAndRecordLanguages();
    EXPECT_THAT(sent, ElementsAre(testing::HasSubstr("\"ko\"")));
    // The list grows across launches, so it is emptied before the second one, which must send
    // nothing because the language has arrived by then.
    sent.clear();
    RelaunchAndRecordLanguages();
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(Options, ALaterLanguageThatFailsIsSentAgainThoughAnEarlierOneArrived) {
    Open();
    game.game().platform.requests.Intercept([](const ApiRequest& request) {
        // Korean arrives and Japanese does not, so the two answers differ.
        const bool japanese = request.path == api::kLanguage && request.body.find("\"ja\"") != std::string::npos;
        return japanese ? std::optional(RequestFault::NoConnection()) : std::nullopt;
    });
    // Two choices within one round trip, as the language buttons make them: the first is answered after the second
    // was sent.
    for (const char* language : {"Korean", "Japanese"}) {
        LocalizationManager::SetLanguageChange(language);
        BackendController::Instance().SetProfileLanguageFromStore();
    }
    game.Wait(0.5);

    // If the answer to Korean marked the language as delivered, this login would send nothing and
    // the profile would stay Korean.
    RelaunchAndRecordLanguages();
    EXPECT_THAT(sent, ElementsAre(testing::HasSubstr("\"ja\"")));
}

TEST_F(Options, ANewAccountSendsItsLanguageOnce) {
    // Set before the login, because the login itself sends the language. ElementsAre with one
    // matcher also fails if it is sent twice.
    Record(api::kLanguage);
    game.Login();
    game.Wait(1);
    EXPECT_THAT(sent, ElementsAre(testing::HasSubstr("\"en\"")));
}

TEST_F(Options, OnlyNamesOfTheAcceptedCharactersReachTheBackend) {
    Open();
    game.Press("ButtonNicknamePopup");
    game.Wait(0.3);
    // The backend refuses them all, so that the popup stays.
    int requests = 0;
    game.game().platform.requests.Intercept([&](const ApiRequest& request) {
        requests += request.path == api::kDisplayName;
        return RequestFault::NoConnection();
    });
    // Each name is paired with whether it may reach the backend. Spaces, accented letters, Chinese
    // characters, underscores, the hint's own words and "Guest" are stopped in the game, while
    // Latin letters with digits, Hangul syllables, single Hangul letters and the bar pass.
    const std::pair<std::string, bool> cases[] = {{TextOf("nickname_insertnickname"), false},
                                                  {"Hero 7", false},
                                                  {"héro", false},
                                                  {"Guest", false},
                                                  {"勇者", false},
                                                  {"a_b", false},
                                                  {"Hero7", true},
                                                  {"가나다", true},
                                                  {"ㅋㅋㅠ", true},
                                                  {"A|B", true},
                                                  {"", true}};
    for (const auto& [name, isSent] : cases) {
        requests = 0;
        Submit(name);
        // The bool compares as 0 or 1, so an accepted name must be sent exactly once. The toast is
        // the same for both kinds of refusal, and only this count tells them apart.
        EXPECT_EQ(requests, isSent) << name;
        EXPECT_EQ(Toast(), TextOf("message_nicknamefail"));
    }
    EXPECT_EQ(user().Nickname(), "Guest");
    EXPECT_THAT(game.Popups(), ElementsAre("NicknamePopup", "OptionPopup"));
}

TEST_F(Options, ANameIsChosenOnceAndShowsEverywhere) {
    // Makes "Taken" a name in use, which the backend then refuses.
    AddRival(game, "Taken", 5);
    Open();
    game.Press("ButtonNicknamePopup");
    game.Wait(0.3);
    // The reference is used only while this popup stays open.
    InputField& input = *game.Require("NameInput").Get<InputField>();
    EXPECT_EQ(input.Text(), "");
    EXPECT_TRUE(game.Shown("NameInput/hint"));
    EXPECT_EQ(game.Text("NameInput/hint"), TextOf("nickname_insertnickname"));
    // The field has the keys from the start. A name refused by the backend, then one refused here, leaves them there.
    for (const char* keys : {"Taken", "!"}) {
        game.Type(keys);
        game.Press("SetNickname");
        Settle();
        EXPECT_EQ(Toast(), TextOf("message_nicknamefail")) << input.Text();
    }
    game.Type("x");
    game.Wait(0.1);
    // The words of both refused tries are still there and the new key follows them, so neither the
    // press on the button nor the refusal emptied the field or took the keys away.
    EXPECT_EQ(input.Text(), "Taken!x");
    EXPECT_EQ(game.Text("NameInput"), "Taken!x");  // what the driver reads is the field's words, not its hint

    Submit("Hero7");
    EXPECT_EQ(Toast(), TextOf("message_nicknamesuccess"));
    EXPECT_EQ(game.Text("Label_NickName"), "Hero7");
    EXPECT_EQ(game.Text("Label_UserName"), "Hero7");
    // The popup closed itself on success, and a second try only brings a toast.
    game.Press("ButtonNicknamePopup");
    EXPECT_EQ(Toast(), TextOf("message_alreadynamed"));
    EXPECT_THAT(game.Popups(), ElementsAre("OptionPopup"));
}

TEST_F(Options, AGuestWhoLinksIsSignedInWithThePlatformFromThenOn) {
    // Signs in as a guest, so that there is an account left to link.
    BackendController::Instance().GuestLogin();
    game.WaitFor([&] { return game.Shown("TouchToStart"); }, 30, "the login");
    Open();
    const std::string player = BackendController::Instance().userId;
    const auto expectFailure = [&] {
        game.Press("Button_GoogleLoginComplete");
        Settle();
        EXPECT_EQ(Toast(), TextOf("message_failtologin"));
        EXPECT_EQ(user().IsGoogle(), "0");
        game.Wait(1.5);
    };
    // Two causes of failure, first no platform sign-in and then no connection, must both leave the
    // player a guest.
    PlatformSignIn::Instance().SetAvailable(false);
    expectFailure();
    PlatformSignIn::Instance().SetAvailable(true);
    game.game().platform.requests.Intercept([](const ApiRequest&) { return RequestFault::NoConnection(); });
    expectFailure();

    // Also replaces the hook that failed every request, which is what lets the third try succeed.
    // Linking then has to unlink the device exactly once.
    Record(api::kUnlinkDevice);
    game.Press("Button_GoogleLoginComplete");
    Settle();
    EXPECT_EQ(game.Text("Label_GoogleLogin"), TextOf("option_linked"));
    EXPECT_EQ(sent.size(), 1);
    game.Wait(0.1);
    // Nothing is pressed to log in after the relaunch: the start screen must come by itself and
    // with the same user id.
    game.Relaunch();
    game.WaitFor([&] { return game.Shown("TouchToStart"); }, 30, "the login");
    EXPECT_EQ(BackendController::Instance().userId, player);
}

TEST_F(Options, SavingAndReleasingUploadTheState) {
    Open();
    user().SetGem(123);
    game.Press("SetDataSave");
    EXPECT_TRUE(game.Shown("ServerLoading"));
    Settle();
    EXPECT_EQ(Toast(), TextOf("message_datasavecomplete"));
    EXPECT_EQ(ReadRecord(game)["Gem"], "123");

    // A new amount, so that finding 456 in the record proves that releasing uploads by itself and
    // does not rely on the earlier save.
    user().SetGem(456);
    game.Press("Button_Unlink");
    game.Wait(0.3);
    game.Press("ButtonCancel");
    EXPECT_THAT(game.Popups(), ElementsAre("OptionPopup"));
    game.Press("Button_Unlink");
    game.Wait(0.3);
    game.Press("SetUnlinkDeviceId");
    // Read before FinishSaves lets the game run on, since the record must hold the moment of the
    // press.
    const std::string released = FormatUtcTime(TimeManager::Instance().curUtcTime());
    FinishSaves(game);
    EXPECT_TRUE(Engine::Instance().QuitRequested());
    DataEntries record = ReadRecord(game);
    EXPECT_EQ(record["Gem"], "456");
    EXPECT_EQ(record["DeviceIdLocal"], "0");
    EXPECT_EQ(record["LastLogOutTime"], released);
}

TEST_F(Options, HelpOpensOutsideTheGame) {
    Open();
    game.Press("OpenPrivacyLink");
    game.Press("OpenCsMailLink");
    const std::string id = BackendController::Instance().userId;
    // Links are recorded in the order of the presses. The mail's spaces and colons are
    // percent-encoded, as %20 and %3A, and MIRELO_VERSION has to be a string literal because it is
    // joined to its neighbours at compile time.
    EXPECT_THAT(
        Device::Instance().RecordedLinks(),
        ElementsAre("https://example.com/mirelo/privacy",
                    "mailto:support@example.com?subject=MireloReport%20Ver%3A%20" MIRELO_VERSION "%20UserId%3A%20" +
                        id + "%20OS%3A%20aOS&body=UserId%3A%20" + id));
}

TEST_F(Options, ALinkThatCannotBeOpenedIsToldInAToast) {
    Open();
    Device::Instance().SetLinksOpen(false);
    const auto pressAndRead = [this](std::string_view button) {
        // Waiting first, and checking that no toast is left, ensures that the text returned
        // belongs to this press. Otherwise an old toast with the same words could pass for a new
        // one.
        game.Wait(3);  // the toast before has gone
        EXPECT_EQ(Toast(), "");
        game.Press(button);
        game.Wait(0.1);
        return Toast();
    };
    for (const char* button : {"OpenPrivacyLink", "OpenCsMailLink"}) {
        EXPECT_EQ(pressAndRead(button), TextOf("message_linkfail")) << button;
    }
    game.Back();
    EXPECT_EQ(pressAndRead("Button_Discord"), TextOf("message_linkfail"));
    game.Back();
    game.Wait(0.3);
    EXPECT_EQ(pressAndRead("ButtonReview"), TextOf("message_linkfail"));
    // Links that failed to open are not recorded, so the single entry at the end is the last
    // press.
    EXPECT_THAT(Device::Instance().RecordedLinks(), testing::IsEmpty());

    Device::Instance().SetLinksOpen(true);
    EXPECT_EQ(pressAndRead("ButtonReview"), "");
    EXPECT_EQ(Device::Instance().RecordedLinks().size(), 1);
}

TEST_F(Options, OnlyADeveloperCanGrantAndErase) {
    Open();
    EXPECT_FALSE(game.Shown("DevContents"));
    game.Back();
    // Set while the options are closed; opening them again shows the developer's part.
    BackendController::Instance().isDevModeOn = true;
    Open();
    const int gems = user().Gem();
    const size_t items = user().ItemInventory().size();
    game.Press("ButtonGetGem");
    game.Press("ButtonGetItem");
    EXPECT_EQ(user().Gem(), gems + 1000);
    EXPECT_EQ(user().ItemInventory().size(), items + 10);

    game.Press("ButtonClearRecord");
    EXPECT_EQ(Engine::Instance().SceneIndex(), kLoadingScene);
    game.Start();
    // Erasing sends the game back to loading, and the 1000 gems granted above are gone after the
    // new start.
    EXPECT_EQ(user().Gem(), gems);
}

// Plays the same game from a launch in `language`, chooses Japanese, and gives every text that shows from then on.
std::vector<std::string> TextsAfterChoosingJapanese(const std::string& language) {
    Driver game({.platform = {.language = language}});
    game.Login();
    BecomePlayer("middle");
    game.Start();
    std::vector<std::string> texts;
    const auto read = [&] {
        View::ForEachShown([&](Node& node) {
            // The path goes with the text, so that a difference names its label and equal words in
            // different places do not match.
            if (const Label* label = node.Get<Label>()) texts.push_back(PathOf(node) + ": " + label->Text());
        });
    };
    // Screens that are kept when they close must not keep their old words.
    const auto tour = [&] {
        for (const char* button :
             {"Button_Character", "Button_Pet", "Button_Shop", "Button_Dungeon", "Button_Rebirth",
              "Button_DailyMission", "Button_Achievement", "Button_Book", "Button_Ranking", "Button_Pass",
              "Button_PiggyBank", "Button_PlayTimeReward", "StageInfoButton", "Button_PowerSave"}) {
            if (!game.Shown(button)) continue;  // a boss hides the stage's button
            game.Press(button);
            game.Wait(0.1);
            read();
            while (!game.Popups().empty()) game.Back();
        }
    };
    // This first round opens the screens in the launch language, so that those kept on closing
    // have old words to lose.
    tour();
    game.Press("Button_Setting");
    // Holds the change of language until a bubble is up, so that a text already on screen is
    // tested too.
    game.WaitFor([&] { return game.Shown("Label_Talk") || game.Shown("Label_Tip"); }, 120, "a speech bubble");
    game.Press("SetLanguage[2]");
    // Discards all that was read in the launch language. What counts is the screen right after the
    // change and then a second round.
    texts.clear();
    read();
    game.Back();
    tour();
    return texts;
}

TEST(Language, AChangeLeavesEveryTextAsIfTheGameHadBeenLaunchedInIt) {
    // The second game is launched in Japanese and chooses it again, so both go through the same
    // presses and their lists can be compared entry by entry.
    const auto changed = TextsAfterChoosingJapanese("English"), native = TextsAfterChoosingJapanese("Japanese");
    // Fatal on purpose, because the loop below indexes `changed` by the size of `native`.
    ASSERT_EQ(changed.size(), native.size());
    for (size_t i = 0; i < native.size(); ++i) EXPECT_EQ(changed[i], native[i]);
    EXPECT_THAT(TakeMissing(), testing::IsEmpty());
}

}  // namespace
}  // namespace mirelo
