#include "driver/autoplayer/autoplayer.h"

#include "data/data_table_manager.h"
#include "driver/autoplayer/habits.h"
#include "driver/monkey.h"
#include "meta/rewards/chest_select_popup.h"
#include "meta/shop/products.h"
#include "player/stat_sources.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::IsEmpty;

class AutoplayerTest : public GameTest {
protected:
    AutoplayerTest() : GameTest({.skipsTutorials = false}) {}

    void Play(double seconds) {
        game.Start();
        Autoplayer player(game);
        player.Play(seconds);
        EXPECT_THAT(player.diary.mishaps, IsEmpty());
        EXPECT_THAT(game.Popups(), IsEmpty());
    }

    // No three skills of his bar share an element or a kind, and he has learnt no ability; `more` adds skills.
    void BecomeAPlayerWithoutAnAbility(const std::string& more) {
        game.Login();
        BecomePlayer("middle");
        game.Set("SkillInventory", R"([{"Index":7001001,"Level":3},{"Index":7001002,"Level":3},)"
                                   R"({"Index":7002001,"Level":3},{"Index":7003002,"Level":3},)"
                                   R"({"Index":7004003,"Level":3})" +
                                       more + "]");
        game.Set("SkillEquip", "[7001001,7001002,7002001,7003002,7004003]");
        game.Set("AbilityEquip", "[]");
        game.Set("AbilityInventory", "[]");
        game.Set("Gem", "2000");
    }
};

TEST_F(AutoplayerTest, PlaysANewAccountThroughItsFirstRebirth) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "hours of play take too long under the sanitizers";
#endif
    for (int day = 0; day < 3 && user().RebirthCount() == 0; ++day) {
        Play(2 * 3600);
        game.Relaunch(std::chrono::hours(22));
    }
    Play(300);
    EXPECT_GE(user().RebirthMaxGrade(), 1);
    EXPECT_FALSE(user().RebirthRewardClaimable());
    EXPECT_GT(user().Quest(), 1);
    EXPECT_THAT(user().ClearTutorial(), testing::IsSupersetOf({"Start", "Pet", "Dungeon", "Marble", "Rebirth"}));
    EXPECT_THAT(user().ProductPurchaseList(), IsEmpty());
}

TEST_F(AutoplayerTest, GrowsANewHero) {
    Play(300);
    EXPECT_GT(user().AchMaxStage(), 5);
    EXPECT_GT(user().CharacterLevel(), 1);
    EXPECT_NE(user().ItemEquip().front(), 0);
    EXPECT_THAT(user().SkillEquip(), testing::Not(IsEmpty()));
}

TEST_F(AutoplayerTest, UsesEverySystemOfAGrownPlayer) {
    game.Login();
    BecomePlayer("middle");
    game.Set("AbilityEquip", "[]");
    game.Set("AbilityInventory", "[]");
    std::vector<std::pair<std::string, std::string>> before;
    for (const char* key : {"Quest", "ArtifactInventory", "MarbleGachaCount", "SpiritInventory", "AwakeningLevel",
                            "AbilityInventory", "BookTotalExp", "AchievementLevel", "GachaCount", "DailyFreeGemCount",
                            "AdsBuffTime", "EventDataList", "RebirthShopPurchaseList", "SpeedDungeonStage"}) {
        before.emplace_back(key, game.Get(key));
    }
    Play(400);
    for (const auto& [key, text] : before) EXPECT_NE(game.Get(key), text) << key;
}

// A weak special skill of the first element would wake that element's ability, which is worth more than the buff it
// pushes out.
TEST_F(AutoplayerTest, FillsHisBarToWakeAnAbilityHeCanLearn) {
    BecomeAPlayerWithoutAnAbility(R"(,{"Index":7001004,"Level":1})");
    Play(300);
    EXPECT_THAT(user().SkillEquip(), testing::Contains(7001004));
    EXPECT_THAT(user().SkillEquip(), testing::Not(testing::Contains(7004003)));
    EXPECT_NE(user().FindAbility(8001001), nullptr);
    EXPECT_GT(StatSources(UserDataManager::Instance(), DataTableManager::Instance()).AbilityFactor(), 1);
}

// Of a chest's cards he takes the weak special skill that wakes an ability over two stronger strangers.
TEST_F(AutoplayerTest, TakesTheCardThatWakesAnAbility) {
    BecomeAPlayerWithoutAnAbility("");
    game.Start();
    PopupManager::Instance().Show_ChestSelectPopup().Init({7002003, 7001004, 7003003});
    game.Wait(1);
    autoplay::Hands hands(game);
    autoplay::ChooseSkill(hands);
    game.Wait(1);
    EXPECT_EQ(user().SkillLevel(7001004), 1);
    EXPECT_EQ(user().SkillLevel(7002003) + user().SkillLevel(7003003), 0);
}

// Four bosses in a row have beaten a hero who could be promoted. He gives the life up only while his buff is on (for
// good, once advertisements are removed): when the day's buffs are spent, a loss says nothing of how he plays tomorrow.
struct Buff {
    const char* name;
    int seconds;
    bool isAdsRemoved, isReborn;
};

class AutoplayerAtAWall : public AutoplayerTest, public testing::WithParamInterface<Buff> {};

TEST_P(AutoplayerAtAWall, IsRebornOnlyWhileHisBuffIsOn) {
    game.Login();
    BecomePlayer("middle");
    user().SetAdsBuffTime(GetParam().seconds);
    if (GetParam().isAdsRemoved) user().SetProductPurchaseList({{product::kRemoveAds, 1}});
    const int lives = user().RebirthCount();
    game.Start();
    autoplay::Diary diary;
    for (int loss = 0; loss < 4; ++loss) {
        MainScene::Instance().SplashDefeated->SetActive(true);
        game.Wait(0.1);
        MainScene::Instance().SplashDefeated->SetActive(false);
        game.Wait(0.1);
    }
    ASSERT_EQ(diary.LossesInARow(), 4);
    autoplay::Hands hands(game);
    autoplay::BeRebornIfStuck(hands, diary);
    game.Wait(1);
    EXPECT_EQ(user().RebirthCount(), lives + (GetParam().isReborn ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Wall, AutoplayerAtAWall,
                         testing::Values(Buff{"Buffed", 3600, false, true}, Buff{"BuffSpent", 0, false, false},
                                         Buff{"AdsRemoved", 0, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AutoplayerTest, FindsTheLobbyFromWhereverTheMonkeyLeavesHim) {
    game.Login();
    BecomePlayer("middle");
    game.Start();
    for (int round = 0; round < 25 && !HasFailure(); ++round) {
        Monkey(game, 12);
        Play(0);
    }
}

}  // namespace
}  // namespace mirelo
