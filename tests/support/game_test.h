// The fixture of scenario tests: the real game, played through the driver. Any sprite or text that the game asked
// for and did not find fails the test. Unless the options say otherwise, the player has had every tutorial.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization_manager.h"
#include "driver/driver.h"
#include "driver/players.h"
#include "engine/base/missing.h"
#include "player/user_data_manager.h"

namespace mirelo {

class GameTest : public testing::Test {
protected:
    explicit GameTest(DriverOptions options = {.skipsTutorials = true}) : game(std::move(options)) {}
    ~GameTest() override { EXPECT_THAT(TakeMissing(), testing::IsEmpty()); }

    static UserDataManager& user() { return UserDataManager::Instance(); }
    // The toast that is showing, or nothing.
    std::string Toast() const { return game.Shown("Label_Message") ? game.Text("Label_Message") : ""; }
    template <class... Args>
    static std::string TextOf(std::string_view key, const Args&... arguments) {
        return LocalizationManager::Get(key, arguments...);
    }

    Driver game;
};

}  // namespace mirelo
