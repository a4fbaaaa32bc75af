/*
 * Checks how the player's state lives in memory, in the local store and across launches.
 * Relaunch() stands for closing and reopening the game, after which InitUserData() loads the full
 * state or LocalOnlyDataInit() just the values that stay on the device. Changes made through
 * setters, adders, Edit references and SetText() must all be in the store by then. The remaining
 * tests cover lookups and the reset done by a rebirth.
 */
#include "player/user_data_manager.h"

#include <gmock/gmock.h>

#include "support/test_player.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class UserDataManagerTest : public testing::Test, public TestPlayer {};

TEST_F(UserDataManagerTest, ANewPlayerGetsTheDefaultsAndEveryKeyIsStored) {
    Relaunch();
    for (const Property& property : Property::All()) EXPECT_TRUE(store->Has(property.name)) << property.name;
    EXPECT_EQ(store->GetString("DeviceIdLocal", ""), kDevice);
    EXPECT_EQ(store->GetString("LastLogInDay", ""), "2026-03-09");
    EXPECT_EQ(store->GetString("LastLogOutTime", ""), "2026-03-09 07:05:00");
    EXPECT_EQ(store->GetString("ItemMergeStatus", ""), "[0,0,0,0,0,0,0]");
    EXPECT_EQ(store->GetInt("DungeonCount", 0), 10);
    EXPECT_TRUE(store->GetBool("IsBgmOn", false));
}

TEST_F(UserDataManagerTest, EveryWayOfChangingSurvivesARestart) {
    // This sum is not exactly 0.3, and the 15-digit text form would turn it into 0.3. The store
    // must therefore keep the full double.
    user().SetGold(0.1 + 0.2);
    user().SetGem(INT_MAX - 1);
    user().AddGem(5);
    user().SetSkillInventory({{7001001, 1}});
    store->Commit();
    user().EditSkill(7001001)->Level = 4;
    std::vector<int>& equipped = user().EditSkillEquip();
    // The reference is handed out before the change is made, so the store still has the old list.
    // The later write has to pick up what was done through the reference.
    EXPECT_EQ(store->GetString("SkillEquip", ""), "[]");
    equipped.push_back(7001001);
    EXPECT_TRUE(user().SetText(*Property::Find("IsFxOn"), "False"));
    Relaunch();

    // A day later and with another device id, loading changes neither the stored login day nor the
    // stored id.
    EXPECT_TRUE(user().InitUserData(false, "another", kNow + std::chrono::days(1)));
    EXPECT_EQ(user().Gold(), 0.1 + 0.2);
    EXPECT_EQ(user().Gem(), INT_MAX);
    EXPECT_EQ(user().SkillLevel(7001001), 4);
    EXPECT_THAT(user().SkillEquip(), ElementsAre(7001001));
    EXPECT_FALSE(user().IsFxOn());
    EXPECT_EQ(user().LastLogInDay(), "2026-03-09");
    EXPECT_EQ(user().DeviceIdLocal(), kDevice);
}

TEST_F(UserDataManagerTest, OnlyAnEmptyDeviceIdIsReplaced) {
    // "0" counts as a real id and is kept.
    for (const auto& [stored, expected] : {std::pair{"", "phone"}, {"0", "0"}}) {
        user().SetDeviceIdLocal(stored);
        user().InitUserData(false, "phone", kNow);
        EXPECT_EQ(user().DeviceIdLocal(), expected);
    }
}

TEST_F(UserDataManagerTest, AWipedStoreGivesANewPlayerWhoseMissionsAreResetBeforeTheSave) {
    std::string heard;
    user().newUserStarted.connect([&heard] { heard += "missions "; });
    user().fullSaveWanted.connect([&heard] { heard += "save"; });
    user().SetSkillEquip({7001001});
    // The equipped skill is still in memory when the store is emptied; starting over must clear it
    // there too.
    store->DeleteAll();
    user().InitUserData(true, kDevice, kNow);

    EXPECT_EQ(heard, "missions save");
    EXPECT_TRUE(user().SkillEquip().empty());
}

TEST_F(UserDataManagerTest, AnUnreadableValueIsReportedAndNeverUploaded) {
    store->SetString("ItemInventory", R"([{"Index":30)");
    // The second launch shows that the damage is still reported after the first one has dealt with
    // it. A copy of the damaged database is kept beside the store.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        user().fullSaveWanted.connect([] { ADD_FAILURE() << "a damaged state was sent to the backend"; });
        EXPECT_FALSE(user().InitUserData(false, kDevice, kNow));
    }
    EXPECT_TRUE(std::filesystem::exists(profile.path() / "player-damaged-1.db"));
}

TEST_F(UserDataManagerTest, LocalValuesLoadWithoutTouchingTheSentOnes) {
    user().AddTempNoti("FreeGem");
    user().AddTempNoti("NewItem");
    user().SetIsBgmOn(false);
    Relaunch();
    // Notices set before loading are merged with the stored ones: FreeGem must not appear twice,
    // and NewItem, removed here, must not come back from the store.
    user().AddTempNoti("FreeGem");
    user().AddTempNoti("DungeonRaid");
    user().RemoveTempNoti("NewItem");
    user().SetGem(8);
    user().LocalOnlyDataInit(kNow);

    EXPECT_THAT(user().TempNoti(), ElementsAre("FreeGem", "DungeonRaid"));
    EXPECT_FALSE(user().IsBgmOn());
    EXPECT_EQ(user().Gem(), 8);
}

TEST_F(UserDataManagerTest, BalancesComeFromTheirOwnRecords) {
    user().SetSpiritInventory({{.Index = 2, .Level = 1, .Count = 30}});
    // The records are out of order on purpose: a balance is found by index, not by position.
    user().SetMaterialsInventory({{1004, 7}, {1001, 2}});

    EXPECT_EQ(user().Balance(ResType::Spirit_0), 0);
    EXPECT_EQ(user().Balance(ResType::Spirit_2), 30);
    EXPECT_EQ(user().Balance(ResType::Material_1001), 2);
    EXPECT_EQ(user().Balance(ResType::Material_1004), 7);
    EXPECT_EQ(user().Balance(ResType::DungeonTicket), 10);
}

TEST_F(UserDataManagerTest, ASlotOpensOnePastItsStage) {
    user().SetAchMaxStage(10);
    // With best stage 10, the slots for 5 and 9 are open, while the one for 10 waits for stage 11.
    EXPECT_EQ(user().OpenSlots(std::array{5, 9, 10, 15}), 2);
}

TEST_F(UserDataManagerTest, RebirthWearsAndRenumbersItemsAndResetsTheRun) {
    UseRows(tables().RebirthTable, {{.index = 2, .startstage = 51, .startcharacterlevel = 40}});
    UseRows(tables().ItemTable, {{.index = 1, .part = 0}, {.index = 2, .part = 3}});
    // Uid 4 has no durability left and goes, although locked. Uid 6 is worn down from 1 to 0 and
    // stays. Uid 7 is in use and stays even at 0. The survivors are renumbered from 1, so slot 3
    // changes from 7 to 2 and slot 0 is cleared.
    user().SetItemInventory({{.Index = 1, .Uid = 4, .IsLocked = true},
                             {.Index = 1, .Uid = 6, .Option = {9}, .Durability = 1},
                             {.Index = 2, .Uid = 7, .IsUse = true}});
    user().SetItemEquip({4, 0, 0, 7, 0});
    user().SetSkillInventory({{7001001, 3}});
    user().SetSkillEquip({7001001});
    user().SetRebirthShopPurchaseList({{9008001, 1}});
    user().SetGold(5);
    user().SetGem(5);
    user().SetQuest(90);
    // Selects the row above, which supplies the starting stage 51 and level 40.
    user().SetRebirthMaxGrade(2);
    user().SetRebirthCount(1);
    user().SetRebirthUserData(kNow + std::chrono::hours(1));

    EXPECT_THAT(user().ItemInventory(),
                ElementsAre(Item{.Index = 1, .Uid = 1, .Option = {9}}, Item{.Index = 2, .Uid = 2, .IsUse = true}));
    const std::pair<const char*, const char*> expected[] = {
        {"ItemEquip", "[0,0,0,2,0]"},
        {"CharacterLevel", "40"},
        {"LastStage", "51"},
        {"Quest", "1"},
        {"Gold", "0"},
        {"Gem", "5"},
        {"SkillInventory", "[]"},
        {"SkillEquip", "[]"},
        {"RebirthShopPurchaseList", "[]"},
        {"RebirthRewardClaimable", "1"},
        {"LastLogOutTime", "2026-03-09 08:05:00"},
        {"TempNoti", R"(["RebirthShop"])"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(user().Text(*Property::Find(key)), text) << key;

    // The shop notice comes with the first rebirth only. On the second, the item left at
    // durability 0 goes as well, and the one in use becomes number 1.
    user().RemoveTempNoti("RebirthShop");
    user().SetRebirthCount(2);
    user().SetRebirthUserData(kNow);
    EXPECT_FALSE(user().HasTempNoti("RebirthShop"));
    EXPECT_THAT(user().ItemEquip(), ElementsAre(0, 0, 0, 1, 0));
}

}  // namespace
}  // namespace mirelo
