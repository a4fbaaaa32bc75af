// The driver's commands as a script gives them.
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::HasSubstr;

class DriverCommands : public GameTest {
protected:
    DriverCommands() : GameTest(DriverOptions{}) {}

    nlohmann::json Run(const std::string& line) {
        const nlohmann::json answer = nlohmann::json::parse(RunCommand(game, line));
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
        return answer["value"];
    }
    std::string Refusal(const std::string& line) {
        const nlohmann::json answer = nlohmann::json::parse(RunCommand(game, line));
        EXPECT_FALSE(answer["ok"]) << line;
        return answer.value("error", "");
    }
};

// The item tutorial's finger ends on the second of the hero's tabs, which all bear the same name.
TEST_F(DriverCommands, PressingEachCueAsGivenMovesTheTutorialsOn) {
    Run("start");
    std::vector<std::string> pressed;
    for (int turns = 0; !game.Shown("CharacterView_Item"); ++turns) {
        ASSERT_LT(turns, 400) << "stuck at " << Run("cue");
        if (const nlohmann::json cue = Run("cue"); cue.is_string()) {
            pressed.push_back(cue);
            Run("press " + pressed.back());
        }
        Run("wait 0.2");
    }
    EXPECT_THAT(user().ClearTutorial(), testing::ElementsAre("Start", "LevelUp", "Boss", "Item"));
    EXPECT_THAT(pressed.back(), testing::EndsWith("CharacterPopup/ShowCharacterView[1]"));
    Run("wait 1");
    EXPECT_EQ(Run("cue"), nullptr);
}

// As a window closes after a device release, the game runs no further until it is launched again.
TEST_F(DriverCommands, AGameThatHasQuitIsOnlyReadUntilItIsRelaunched) {
    Run("login");
    Run("player taught");
    Run("start");
    Run("press Button_Setting");
    Run("press Button_Unlink");
    Run("press SetUnlinkDeviceId");
    Run("wait 5");
    ASSERT_TRUE(game.HasQuit());
    EXPECT_THAT(Refusal("wait 0.1"), HasSubstr("relaunch"));
    EXPECT_THAT(Refusal("press Button_Setting"), HasSubstr("relaunch"));
    EXPECT_EQ(Run("popups"), nlohmann::json({"UnlinkDeviceIdPopup", "OptionPopup"}));

    Run("relaunch 0");
    Run("start");
    EXPECT_FALSE(game.HasQuit());
    EXPECT_EQ(Run("get DeviceIdLocal"), Device::Instance().Id());
}

}  // namespace
}  // namespace mirelo
