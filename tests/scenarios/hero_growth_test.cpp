/*
 * Checks how awakening, abilities and the collection book spend stones and gems and change the
 * hero's damage. A test writes the player's state, opens the screen through the lobby, presses its
 * buttons and then reads the player, the labels and the hero in the fight. The fixtures for the
 * three systems share one base, which logs in, loads a prepared player and reads the damage.
 * Reading the damage needs a started game, so each test takes its first figure after opening a
 * screen.
 */
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "player/awakening_rules.h"
#include "player/reward_manager.h"
#include "support/game_test.h"
#include "support/test_player.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroGrowth : public GameTest {
protected:
    HeroGrowth() {
        game.Login();
        BecomePlayer("middle");
    }

    static const DataTables& tables() { return DataTableManager::Instance(); }
    static double Damage() { return GameManager::Instance().character->StatValue(Stat::damage); }

    void Open(std::string_view path) {
        game.Press(path);
        game.Wait(0.3);
    }
    // Starts the game itself, so the player's levels and inventories are set before this call.
    void OpenHeroTab(int tab) {
        game.Start();
        Open("Button_Character");
        game.Press(Format("ShowCharacterView[{0}]", tab));
    }
};

class HeroAwakening : public HeroGrowth {
protected:
    static constexpr int kAttack = kFirstAwakeningLine;

    void OpenWith(std::vector<Awakening> lines, int stones) {
        user().SetAwakeningLevel(lines);
        user().SetStone(stones);
        OpenHeroTab(3);
    }
    // The refund equals the attempts made: one for each level and one for each failure. Levels 20
    // and 5 with 7 failures give 32. This lets a test count presses without knowing which of them
    // succeeded.
    static int Attempts() { return AwakeningRefund(user().AwakeningLevel(), user().AwakeningFailCount()); }
};

TEST_F(HeroAwakening, TheFirstSuccessMakesTheLineAndTheLastStoneEndsIt) {
    // The row is chosen by the current level, so row 0 decides the step from 0 to 1. At a chance
    // of 100 that first press cannot fail.
    ASSERT_EQ(tables().CharacterAwakeningTableDic[0].chance, 100);
    OpenWith({}, 1);
    const double before = Damage();
    game.Press("Button_Awakening");
    EXPECT_THAT(user().AwakeningLevel(), ElementsAre(Awakening{kAttack, 1}));
    EXPECT_EQ(game.Text("Label_Stone"), "0");
    EXPECT_GT(Damage(), before);

    // The stone is gone, so this press must be refused before the draw: the attempts stay at 1.
    game.Press("Button_Awakening");
    EXPECT_EQ(Toast(), TextOf("message_notenoughstone"));
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(HeroAwakening, ASuccessTakesOneStoneAndAFailureThePriceOfItsLevel) {
    OpenWith({}, 3);
    // The game's levels all cost one stone, which would hide what a success takes.
    std::vector<CharacterAwakeningTableData> rows(tables().CharacterAwakeningTable.dataArray.begin(),
                                                  tables().CharacterAwakeningTable.dataArray.end());
    // Three stones meet a price of 3. The first press must succeed and the second, at level 1,
    // must fail, so both costs can be read from the stones: 3 - 1 = 2, then 3 - 3 = 0.
    rows[0].coststone = rows[1].coststone = 3;
    rows[0].chance = 100;
    rows[1].chance = 0;
    TestPlayer::UseRows(DataTableManager::Instance().CharacterAwakeningTable, rows);
    const double before = Damage();

    game.Press("Button_Awakening");
    EXPECT_THAT(user().AwakeningLevel(), ElementsAre(Awakening{kAttack, 1}));
    EXPECT_EQ(game.Text("Label_Stone"), "2");
    const double awakened = Damage();
    EXPECT_GT(awakened, before);

    // Two stones would pay for a success, but the price of a failure must be in hand before the
    // draw. The press is refused without counting as a failure.
    game.Press("Button_Awakening");
    EXPECT_EQ(Toast(), TextOf("message_notenoughstone"));
    EXPECT_EQ(user().Stone(), 2);
    EXPECT_EQ(user().AwakeningFailCount(), 0);

    user().AddStone(1);
    game.Press("Button_Awakening");
    EXPECT_EQ(Toast(), TextOf("message_awakeningfail"));
    EXPECT_EQ(game.Text("Label_Stone"), "0");
    EXPECT_EQ(user().AwakeningFailCount(), 1);
    EXPECT_THAT(user().AwakeningLevel(), ElementsAre(Awakening{kAttack, 1}));
    EXPECT_EQ(Damage(), awakened);
}

TEST_F(HeroAwakening, HoldingRepeatsFasterAndFailuresDoNotEndIt) {
    OpenWith({{kAttack, 150}}, 1000);
    // 0.5, 0.7 ... 1.5, then every 0.1 up to 3.0, and the press itself on release.
    game.Hold(game.Require("Button_Awakening"), 3.06);
    EXPECT_EQ(Attempts() - 150, 6 + 15 + 1);
    EXPECT_GT(user().AwakeningFailCount(), 0);
    // An upper bound, since a success takes one stone and a failure takes its row's price: 22
    // attempts cost at least 22.
    EXPECT_LE(user().Stone(), 1000 - 22);
    // After the release no repeat may follow, so a second of waiting must leave the count at 22.
    game.Wait(1);
    EXPECT_EQ(Attempts() - 150, 22);
}

TEST_F(HeroAwakening, AHoldStopsAtTheHighestLevel) {
    // The rows run from level 0 to the highest level, so the count less one is the top. Starting
    // one below it, a single success must end the repeats although the button is held for 8
    // seconds.
    const int top = tables().CharacterAwakeningTableDic.Count() - 1;
    OpenWith({{kAttack, top - 1}}, 1000);
    game.Hold(game.Require("Button_Awakening"), 8);
    EXPECT_THAT(user().AwakeningLevel(), ElementsAre(Awakening{kAttack, top}));
    EXPECT_EQ(game.Text("AwakeningSlot/Label_Level"), TextOf("character_awakeninglevelmax"));
    const int failurePrice = tables().CharacterAwakeningTableDic[top - 1].coststone;
    // One success took one stone, and each failure took the price of the row at top - 1, the level
    // being left. An attempt after the top was reached would break this sum.
    EXPECT_EQ(user().Stone(), 1000 - 1 - failurePrice * user().AwakeningFailCount());
}

TEST_F(HeroAwakening, AResetCostsGemsAndReturnsEveryAttempt) {
    // Failures are set along with the levels because the reset pays them back too: 20 + 5 + 7 = 32
    // stones, which with the 2 in hand make 34.
    user().SetAwakeningFailCount(7);
    OpenWith({{kAttack, 20}, {kAttack + 3, 5}}, 2);
    const double before = Damage();
    Open("ButtonAwakeningReset");
    // One gem short: the refused reset must leave all 32 attempts in place. The gem added below
    // then makes the exact price, which leaves 0.
    user().SetGem(GameRule::AwakeningResetGemCost - 1);
    game.Press("ResetAwakening");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    EXPECT_EQ(Attempts(), 32);

    user().AddGem(1);
    game.Press("ResetAwakening");
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_EQ(Attempts(), 0);
    EXPECT_EQ(game.Text("Label_Stone"), "34");
    EXPECT_LT(Damage(), before);
    EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup", "CharacterPopup"));
}

class Abilities : public HeroGrowth {
protected:
    // Takes the row by its position in the table, while the player's inventory stores the row's
    // index.
    static const AbilityTableData& Row(int at) { return tables().AbilityTable.dataArray[at]; }
};

TEST_F(Abilities, OneIsLearntEquippedAndRaisesTheDamageWithItsSkills) {
    user().SetAbilityEquip({});
    user().SetAbilityInventory({});
    const auto& wanted = Row(0).conditionvalue_0;
    // The ability's three condition skills are owned and equipped, so its condition is met in full
    // and the popup marks all three.
    user().SetSkillInventory({{wanted[0], 1}, {wanted[1], 1}, {wanted[2], 1}});
    user().SetSkillEquip({wanted[0], wanted[1], wanted[2]});
    OpenHeroTab(4);
    const double before = Damage();
    Open("AbilitySlot");
    EXPECT_EQ(game.FindAll("Image_Apply").size(), 3);
    EXPECT_FALSE(game.Shown("Button_Equip"));

    Open("ShowAbilityLearnPopup");
    // costgem is read at the current level: entry 0 buys level 1. One gem less must refuse, and
    // the exact price must leave 0.
    user().SetGem(Row(0).costgem[0] - 1);
    game.Press("ButtonAbilityLearn");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    EXPECT_THAT(user().AbilityInventory(), IsEmpty());
    user().AddGem(1);
    game.Press("ButtonAbilityLearn");
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_THAT(user().AbilityInventory(), ElementsAre(Ability{Row(0).index, 1}));
    EXPECT_THAT(game.Popups(), ElementsAre("AbilityPopup", "CharacterPopup"));
    // Learning alone changes nothing in the fight; the effect waits until the ability is equipped.
    EXPECT_EQ(Damage(), before);

    game.Press("Button_Equip");
    // effectvalue starts at level 1, so entry 0 belongs to the level just learnt. The ratio is
    // compared with a tolerance because the factor is a float.
    const float factor = 1 + Row(0).effectvalue[0];
    EXPECT_NEAR(Damage() / before, factor, 1e-4);
    EXPECT_EQ(game.Text("Label_AbilityValue"), TextOf("character_abilityeffectvalue", factor));
    Open("AbilitySlot");
    game.Press("Button_UnEquip");
    // Asks for exactly the old figure, so no trace of the factor may stay behind.
    EXPECT_EQ(Damage(), before);
}

TEST_F(Abilities, TheLastLevelAndTheLastSlotAreLimits) {
    // The player stands exactly on the stage listed for the second slot, and one equipped ability
    // is still expected to fill the room: reaching that stage is not yet enough.
    const int secondSlot = GameRule::AbilitySlotUnlockStage[1];
    user().SetLastStage(secondSlot);
    user().SetAchMaxStage(secondSlot);
    user().SetAbilityInventory({{Row(0).index, GameRule::AbilityMaxLevel - 1}, {Row(1).index, 1}});
    user().SetAbilityEquip({Row(1).index});
    // Pays for the last level with 5 gems to spare, so the refusal that follows comes from the
    // level and not from the price.
    user().SetGem(Row(0).costgem[GameRule::AbilityMaxLevel - 1] + 5);
    OpenHeroTab(4);
    Open("AbilitySlot");
    Open("ShowAbilityLearnPopup");
    game.Press("ButtonAbilityLearn");
    EXPECT_EQ(user().Gem(), 5);
    EXPECT_EQ(game.Text("AbilityPopup/Label_CostGem"), TextOf("ability_learnmax"));
    game.Press("ShowAbilityLearnPopup");
    EXPECT_EQ(Toast(), TextOf("message_abilitymaxlevel"));
    game.Press("Button_Equip");
    EXPECT_EQ(Toast(), TextOf("message_abilityequipmax"));
    EXPECT_THAT(user().AbilityEquip(), ElementsAre(Row(1).index));
}

class CollectionBook : public HeroGrowth {
protected:
    void OpenTab(int tab) {
        game.Start();
        Open("Button_Book");
        game.Press(Format("ShowBookView[{0}]", tab));
    }
    // Presses the row with the first dot, and gives the gems that it paid.
    int Register() {
        const int gems = user().Gem();
        // The dot is a child of its row, so the press goes to the parent.
        game.Press(*game.Require("BookPopup/Rows/Noti").Parent());
        EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup", "BookPopup"));
        game.Back();
        return user().Gem() - gems;
    }
};

TEST_F(CollectionBook, EachTabListsItsWholeTableAndOpensItsThings) {
    const struct {
        const char *row, *popup;
        int count;
    } tabs[] = {{"ItemSlot", "ItemPopup", tables().ItemTableDic.Count()},
                {"SkillInventorySlot", "SkillPopup", tables().SkillTableDic.Count()},
                {"ArtifactInventorySlot", "ArtifactPopup", tables().ArtifactTableDic.Count()},
                {"MarbleInventorySlot", "MarblePopup", tables().MarbleTableDic.Count()}};
    OpenTab(0);
    for (const auto& tab : tabs) {
        // The tab's number is its place in the array, so the entries must stay in the order of the
        // book's tabs.
        game.Press(Format("ShowBookView[{0}]", static_cast<int>(&tab - tabs)));
        const std::vector<Node*> rows = game.FindAll(Format("BookPopup/Rows/{0}", tab.row));
        // Stops the test on a wrong count, because back() below needs at least one row.
        ASSERT_EQ(std::ssize(rows), tab.count);
        game.Press(*rows.back());
        EXPECT_THAT(game.Popups(), ElementsAre(tab.popup, "BookPopup"));
        game.Back();
    }
}

TEST_F(CollectionBook, ASkillRegistersOnceForEachLevelAndThenItsDotsGo) {
    const SkillTableData& skill = tables().SkillTable.dataArray[0];
    user().SetSkillEquip({});
    user().SetSkillInventory({{skill.index, 3}});
    // A book entry holds the index, the level registered so far and whether something waits to be
    // registered. The skill is owned at level 3 and registered at 0, so three registrations are
    // due.
    user().SetBookSkill({{skill.index, 0, true}});
    OpenTab(1);
    EXPECT_FALSE(game.Shown("BookNoti_Item"));
    for (const int gems : {50, 100, 200}) {
        EXPECT_TRUE(game.Shown("BookNoti_Skill"));
        EXPECT_EQ(Register(), gems);
    }
    // Over the three registrations the experience adds up to 7 times the row's value, just as the
    // gems add up to 7 times 50: 50 + 100 + 200 = 350.
    EXPECT_EQ(user().BookTotalExp(), 7 * skill.bookexp);
    EXPECT_FALSE(game.Shown("BookNoti_Skill"));
    EXPECT_FALSE(game.Shown("LobbyNoti_Book"));
}

TEST_F(CollectionBook, ExperienceRaisesSeveralLevelsAtOnceUpToTheLastAndTheHeroFeelsIt) {
    user().SetBookItem({{3000005, 0, true}});
    OpenTab(0);
    const double before = Damage();
    // Twice the total of the last level: the next registration must jump there in one step and
    // stop, though the experience would reach further.
    user().SetBookTotalExp(2 * tables().BookLevelTableDic[GameRule::BookMaxLevel].totalexp);
    EXPECT_EQ(Register(), 500);
    EXPECT_EQ(game.Text("Label_BookLevel"), TextOf("book_booklevel", GameRule::BookMaxLevel));
    EXPECT_EQ(Toast(), TextOf("message_booklevelup", GameRule::BookMaxLevel));
    EXPECT_GT(Damage(), before);

    // Gaining the same item again must not open its entry for a second payment.
    RewardManager::Instance().GetItem(3000005);
    EXPECT_THAT(user().BookItem(), ElementsAre(Book{3000005, 1, false}));
}

}  // namespace
}  // namespace mirelo
