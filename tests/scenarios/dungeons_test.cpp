/*
 * Plays dungeon runs through the game's own buttons and checks what they pay, cost and leave
 * behind. The fixture prepares a weak player before the scene starts, so a run ends when the test
 * decides it: Smite kills through the normal damage path, and Lose empties the clock. A typical
 * test goes Start, Enter, Win or Lose, then ExitToTheStage, which also checks that the normal
 * stage is back in order. The shared tests run once for each of three dungeons, and two smaller
 * suites hold what applies to the boss dungeons or to the speed dungeon.
 */
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/map/map.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/monsters/dungeon_monsters.h"
#include "dungeon/runs/dungeon_managers.h"
#include "dungeon/views/dungeon_run_view.h"
#include "engine/ui/image.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/guidance/tutorial_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
constexpr int kLastStage = GameRule::SpiritDungeonMaxStage;
// The normal stage the hero leaves for the dungeon. He must come back to it, and its gold reward
// is the unit in which dungeon gold is measured.
constexpr int kStageLeft = 30;
constexpr double kFrame = 1.0 / kFramesPerSecond;

struct Dungeon {
    const char* name;
    // Serves twice: as the index of the button that opens the enter panel, and as the key by which
    // Spirits() looks up the spirit this dungeon pays.
    int panel;
    const DungeonKind* kind;
    // The key under which the highest cleared stage is stored as decimal text. A run enters the
    // stage after it, so a stored "9" leads to stage 10.
    const char* storedStage;
    const char* proceedingButton;
};
constexpr Dungeon kSpeed{"Speed", 0, &kSpeedDungeon, "SpeedDungeonStage", "Button_Proceeding"};
constexpr Dungeon kRaid{"Raid", 1, &kRaidDungeon, "RaidDungeonStage", "Button_RaidProceeding"};
constexpr Dungeon kAttribute{"Attribute", 2, &kAttributeDungeon, "AttributeDungeonStage", "Button_Proceeding"};
const auto kNameOf = [](const auto& info) { return info.param.name; };

class DungeonTest : public GameTest, public testing::WithParamInterface<Dungeon> {
protected:
    static GameManager& field() { return GameManager::Instance(); }
    static Character& hero() { return *field().character; }
    // Looked up afresh at each call, so after a kill it gives the next monster in line. The list
    // must not be empty, since at(0) throws then.
    static Monster& first() { return *field().monsterList.at(0); }
    static const DungeonKind& kind() { return *GetParam().kind; }
    static DungeonRun& run() { return kind().run(); }
    // The blow exceeds even the 1e30 hit points one test gives a boss. It goes through SetDamaged
    // instead of removing the monster, so gold and kill counts follow as they do from a real hit.
    static void Smite(Monster& monster) { monster.SetDamaged(1e300, 1, 0, 1000, false, 0); }
    // Uses the hero's present gold bonus, so it has to be evaluated while the hero whose kills are
    // measured is in the field.
    static double StageGold() { return DataTables::Shared().StageTableDic[kStageLeft].rewardgold * hero().goldAdd; }
    // Counts entries rather than wins: a lost run and a quick clear raise it too. The mission is
    // dereferenced unchecked, so the daily missions must exist by then.
    static int Entries() { return FindByIndex(user().DailyMission(), kMissionDungeon)->Progress; }
    static int Spirits() {
        const Spirit* spirit = user().FindSpirit(GetParam().panel);
        return spirit ? spirit->Count : 0;
    }
    int Cleared() const { return std::stoi(game.Get(GetParam().storedStage)); }

    // A hero who owns nothing and so wins nothing by himself, with every dungeon open.
    void Start(int cleared, int tickets, int bestStage = 250) {
        // Everything is written between the login, which provides the user, and game.Start(), so
        // the scene is built from these values. Strip() comes after BecomePlayer() because it
        // takes away what that player was given.
        game.Login();
        BecomePlayer("middle");
        Strip();
        user().SetLastStage(kStageLeft);
        user().SetAchMaxStage(bestStage);
        game.Set(GetParam().storedStage, std::to_string(cleared));
        user().SetDungeonCount(tickets);
        game.Start();
    }
    static void Strip() {
        user().SetCharacterLevel(1);
        user().SetItemEquip({0, 0, 0, 0, 0});
        user().SetSkillEquip({});
        user().SetMarbleEquip({});
        user().SetSpiritInventory({});
    }
    // The pause lets a popup settle before the next press. Tests call game.Press directly where
    // they look at the state right after the press.
    void Press(std::string_view path) {
        game.Press(path);
        game.Wait(0.3);
    }
    void OpenEnterPanel() {
        Press("Button_Dungeon");
        Press(Format("ShowDungeonEnterPopup[{0}]", GetParam().panel));
    }
    // Pressing Challenge, Next or Retry only sets the change of scene going. The clock, the stage
    // number and the monsters are read once isProceeding is true.
    void AwaitRun() {
        game.WaitFor([] { return run().isProceeding; }, 4, "the run");
    }
    void Enter() {
        OpenEnterPanel();
        game.Press("Button_Challenge");
        AwaitRun();
    }
    // The end buttons appear a moment after the run is decided. Ticket, spirits and cleared stage
    // are booked by then, so tests check those after this wait.
    void AwaitEnd(double atMostSeconds = 2) {
        game.WaitFor([this] { return game.Shown("Button_Exit"); }, atMostSeconds, "the end buttons");
    }
    // One blow ends a boss run, while the speed dungeon takes thirty and relies on a new wave
    // standing ready when the last one falls. Closing the result popup leaves the end buttons
    // within reach.
    void Win() {
        while (run().isProceeding) Smite(first());
        AwaitEnd();
        EXPECT_THAT(game.Popups(), ElementsAre("DungeonResultPopup"));
        game.Back();
    }
    // Empties the clock so that the run's own update declares the time-out, the same way a real
    // one ends. The run must be proceeding.
    void Lose() {
        run().timer = 0;
        AwaitEnd();
    }
    // Besides the return itself, this checks that nothing of the dungeon remains: the wave count
    // starts at 1 again, monster and map are those of the stage, and the dungeon's time gauge has
    // gone.
    void ExitToTheStage() {
        game.Press("Button_Exit");
        game.WaitFor([] { return field().isNormalPlaying; }, 4, "the stage");
        EXPECT_EQ(game.Text("Label_Stage"), TextOf("stage", kStageLeft));
        EXPECT_EQ(field().monsterCount, 1);
        EXPECT_EQ(first().index, DataTables::Shared().StageTableDic[kStageLeft].monsterindex);
        EXPECT_EQ(BackgroundController::Instance()._Map->Index,
                  DataTables::Shared().StageTableDic[kStageLeft].mapindex);
        EXPECT_FALSE(game.Shown("Image_RemainTimeGauge"));
        EXPECT_TRUE(game.Shown("WaveCount"));
    }
};
INSTANTIATE_TEST_SUITE_P(In, DungeonTest, testing::Values(kSpeed, kRaid, kAttribute), kNameOf);

TEST_P(DungeonTest, AClearTakesOneTicketAsItPaysAndLeadsToTheNextStageAndBack) {
    Start(0, 3);
    OpenEnterPanel();
    EXPECT_FALSE(game.Shown("Button_QuickClear"));
    game.Press("Button_Challenge");
    EXPECT_THAT(game.Popups(), IsEmpty());
    AwaitRun();
    EXPECT_EQ(game.Text("Label_Stage"), TextOf(kind().NameKey()) + "-1");
    const MonsterTableData& monster = DataTables::Shared().MonsterTableDic[kind().row(1).monsterindex];
    EXPECT_EQ(first().maxHp, monster.basehp * kind().row(1).hpmultiplier);
    game.Press(GetParam().proceedingButton);
    EXPECT_EQ(Toast(), TextOf("message_dungeonproceeding"));

    const int gems = user().Gem(), kills = user().AchMonsterKillCount();
    user().SetGold(0);
    while (run().isProceeding) Smite(first());
    // The tolerance scales with the stage's gold, because thirty separate additions round
    // differently from one multiplication.
    EXPECT_NEAR(user().Gold(), 6 * StageGold(), 1e-6 * StageGold());  // one boss, or thirty fifths
    EXPECT_EQ(user().AchMonsterKillCount(), kills);
    // The ticket is taken with the reward and not with the last kill: 1.4 seconds after it there
    // are still three.
    game.Wait(1.4);
    EXPECT_EQ(user().DungeonCount(), 3);
    AwaitEnd();
    EXPECT_EQ(user().DungeonCount(), 2);
    EXPECT_EQ(Cleared(), 1);
    EXPECT_EQ(Spirits(), kind().row(1).rewardspirit);
    EXPECT_EQ(user().Gem(), gems + kind().row(1).firstcleargem);
    game.Back();
    // Tickets held against tickets needed.
    EXPECT_EQ(game.Text("Label_NextCostKey"), "2/1");
    EXPECT_FALSE(game.Shown("Button_Retry"));

    game.Press("Button_Next");
    EXPECT_FALSE(game.Shown("Button_Exit"));
    AwaitRun();
    EXPECT_EQ(run().stage, 2);
    // Entering the second run already counts for the daily mission, yet the ticket stays until
    // that run is won.
    EXPECT_EQ(user().DungeonCount(), 2);
    EXPECT_EQ(Entries(), 2);
    Win();
    EXPECT_EQ(Spirits(), kind().row(1).rewardspirit + kind().row(2).rewardspirit);
    EXPECT_EQ(user().DungeonCount(), 1);

    ExitToTheStage();
    OpenEnterPanel();
    EXPECT_EQ(game.Text("Label_ChallengeStage"), TextOf("dungeon_stage", 3));
}

TEST_P(DungeonTest, ATimeOutCostsNothingAndIsRetriedAtTheSameStage) {
    Start(9, 1);
    Enter();
    // Without this the boss could kill the hero first, and the run would end for another reason
    // than its clock.
    hero().specialBuff_Invincible = true;
    // The two waits bracket the deadline: a tenth of a second before it the run still goes on, a
    // tenth after it the run is over.
    game.Wait(kind().seconds - 0.1);
    ASSERT_TRUE(run().isProceeding);
    game.Wait(0.2);
    ASSERT_FALSE(run().isProceeding);
    EXPECT_LT(run().timer, 0) << "the last frame overshoots";
    EXPECT_EQ(game.Text("Label_RemainTime"), "0.0s");
    EXPECT_EQ(game.Require("Image_RemainTimeGauge").Get<Graphic>()->fillAmount, 0);

    // A blow that was already on its way pays, but wins nothing and brings no wave.
    user().SetGold(0);
    // Leaves the speed dungeon one kill short of its goal, so a late blow that still counted would
    // turn the defeat into a win.
    SpeedDungeonManager::Instance().monsterKillCount = GameRule::SpeedDungeonMonsterCount - 1;
    // Goes over a copy, since a kill takes the monster out of the list being walked.
    for (const auto& monster : std::vector(field().monsterList)) Smite(*monster);
    EXPECT_GT(user().Gold(), 0);
    EXPECT_THAT(field().monsterList, IsEmpty());

    AwaitEnd();
    EXPECT_EQ(Toast(), TextOf("message_dungeonfail"));
    EXPECT_FALSE(game.Shown("Button_Next"));
    EXPECT_EQ(user().DungeonCount(), 1);
    EXPECT_EQ(Cleared(), 9);
    game.Press("Button_Retry");
    AwaitRun();
    EXPECT_EQ(run().stage, 10);
    // The clock may have run for a frame or two by the time AwaitRun notices the start.
    EXPECT_NEAR(run().timer, kind().seconds, 2 * kFrame);
}

TEST_P(DungeonTest, OnceExitIsPressedTheEndButtonsDoNothing) {
    Start(0, 1);
    Enter();
    Lose();
    game.Press("Button_Exit");
    game.Press("Button_Retry");
    EXPECT_EQ(Entries(), 1);
    ExitToTheStage();
    // The handle would turn empty if a delayed retry replaced the hero. Three seconds give such a
    // retry time to show itself.
    const Handle<Character> returned = field().character;
    game.Wait(3);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(run().isProceeding);
}

TEST_P(DungeonTest, WithoutATicketNothingStarts) {
    Start(1, 1);
    Enter();
    Win();
    EXPECT_EQ(game.Text("Label_NextCostKey"), "0/1");
    game.Press("Button_Next");
    EXPECT_EQ(Toast(), TextOf("message_notenoughdungeonkey"));
    ExitToTheStage();

    const int spirits = Spirits();
    OpenEnterPanel();
    // Either way in must end at the ticket popup, which opens on top of the enter panel. Closing
    // it uncovers the panel for the second button.
    for (const char* button : {"Button_Challenge", "Button_QuickClear"}) {
        Press(button);
        EXPECT_THAT(game.Popups(), ElementsAre("NoDungeonTicketPopup", "DungeonEnterPopup", "DungeonPopup"));
        game.Back();
    }
    EXPECT_TRUE(field().isNormalPlaying);
    EXPECT_EQ(Spirits(), spirits);
    EXPECT_EQ(Entries(), 1);
}

TEST_P(DungeonTest, AfterTheLastStageOnlyTheQuickClearIsLeft) {
    Start(kLastStage - 1, 5);
    Enter();
    Win();
    EXPECT_EQ(Cleared(), kLastStage);
    EXPECT_FALSE(game.Shown("Button_Next"));
    // Next is hidden by now, so the view's handler is called directly to show that it refuses a
    // further stage by itself.
    game.Require("Button_Exit").GetInParents<DungeonRunView>()->ButtonRetry();
    EXPECT_EQ(Toast(), TextOf("message_dungeonstagemax"));
    ExitToTheStage();
    OpenEnterPanel();
    EXPECT_FALSE(game.Shown("Button_Challenge"));

    const int gems = user().Gem();
    // With the hero disabled and the field empty no stray kill can add gold, which the exact
    // comparison below depends on.
    hero().SetEnabled(false);
    field().ClearMonsters();
    user().SetGold(0);
    game.Press("Button_QuickClear");
    EXPECT_EQ(game.Popups().front(), "RewardPopup");
    // One share from the run that was won and one from the quick clear. The first-clear gems are
    // not paid again, and of five tickets two are gone, hence "3/1" below.
    EXPECT_EQ(Spirits(), 2 * kind().row(kLastStage).rewardspirit);
    EXPECT_DOUBLE_EQ(user().Gold(), 6 * StageGold());
    EXPECT_EQ(user().Gem(), gems);
    EXPECT_EQ(Cleared(), kLastStage);
    EXPECT_EQ(game.Text("Label_QuickClearCost"), "3/1");
    EXPECT_EQ(Entries(), 2);
}

TEST_P(DungeonTest, OpensPastItsStageAndIsNewUntilLookedAt) {
    // A best stage equal to unlockStage is not enough; the dungeon opens one past it.
    Start(0, 1, kind().unlockStage);
    user().AddTempNoti(kind().notice);
    user().SetAchMaxStage(kind().unlockStage + 1);
    TutorialManager::Instance().LockButtonChecker();
    Press("Button_Dungeon");
    const std::string name = GetParam().name, panel = Format("ShowDungeonEnterPopup[{0}]", GetParam().panel);
    EXPECT_FALSE(game.Shown(name + "_Lock"));
    // Lowered again while the popup shows the dungeon as open, to prove that the press checks the
    // condition itself. The refused press must also leave the notice standing.
    user().SetAchMaxStage(kind().unlockStage);
    Press(panel);
    EXPECT_EQ(Toast(), TextOf("message_cannotenterdungeon"));
    EXPECT_TRUE(game.Shown("DungeonNoti_" + name));

    user().SetAchMaxStage(kind().unlockStage + 1);
    Press(panel);
    EXPECT_EQ(game.Text("Label_DungeonName"), TextOf(kind().NameKey()));
    EXPECT_FALSE(game.Shown("DungeonNoti_" + name));
    EXPECT_FALSE(game.Shown("LobbyNoti_Dungeon"));
}

// The start-up sequence, the boss clock and the restart after a defeat would each go on to change
// the field by themselves. Entering a dungeon has to end them all. One ticket is enough for the
// three rounds, because a lost run costs none.
TEST_P(DungeonTest, IsEnteredDuringTheStartUpABossFightAndADefeat) {
    Start(0, 1);
    const auto meetBoss = [this] {
        while (!first().isBoss) Smite(first());
        hero().specialBuff_Invincible = true;
        // Keeps the boss alive, as the invincibility keeps the hero, so the fight is still
        // undecided when the dungeon is entered.
        first().hp = first().maxHp = 1e30;
        game.WaitFor([] { return bool(hero().targetMonster); }, 5, "the boss");
    };
    const std::function<void()> moments[] = {
        [] { ASSERT_TRUE(field().InitSequence.IsRunning()); },
        meetBoss,
        [&] {
            meetBoss();
            field().SetNormalDefeatedAndNormalInit();
        },
    };
    for (const auto& reachMoment : moments) {
        // The panel is opened first, so that Challenge can be pressed at the very moment that is
        // reached.
        OpenEnterPanel();
        reachMoment();
        game.Press("Button_Challenge");
        AwaitRun();
        hero().specialBuff_Invincible = true;
        // As long as a whole boss clock: one left over from the stage would run out within this
        // wait and disturb the run.
        game.Wait(GameRule::StageClearTime);
        EXPECT_TRUE(run().isProceeding);
        EXPECT_FALSE(field().isNormalPlaying);
        // A second child would mean that the stage's hero was still there beside the dungeon's.
        EXPECT_EQ(field().CharacterObject->ChildCount(), 1);
        EXPECT_EQ(first().index, kind().row(1).monsterindex);
        EXPECT_FALSE(game.Shown("BossUI"));
        Lose();
        ExitToTheStage();
    }
}

TEST_P(DungeonTest, AHundredRunsLeaveNoNodesBehind) {
    Start(0, 1000);
    Enter();
    const auto play = [this](int runs) {
        for (int i = 0; i < runs; ++i) {
            // Keeps the fifty wins from carrying the stage up towards its limit, where Next is no
            // longer offered.
            game.Set(GetParam().storedStage, "0");
            i % 2 ? Win() : Lose();
            game.Press(i % 2 ? "Button_Next" : "Button_Retry");
            AwaitRun();
        }
        return Engine::Instance().CountNodes();
    };
    // The first four runs create whatever is made once and then kept. Both counts are taken after
    // an odd-numbered win and a press of Next, so they compare the same state.
    const int settled = play(4);
    EXPECT_EQ(play(100), settled);
}

// For the dungeons fought against a single boss. The tests of DungeonTest are not repeated here,
// because a parameterized test belongs to the suite it names.
class DungeonBossTest : public DungeonTest {};
INSTANTIATE_TEST_SUITE_P(In, DungeonBossTest, testing::Values(kRaid, kAttribute), kNameOf);

TEST_P(DungeonBossTest, TheHerosDeathFailsTheRunAndCalmsTheBoss) {
    Start(9, 1);
    Enter();
    game.WaitFor([] { return !run().isProceeding; }, 10, "the hero's death");
    // Noted after the death, so that five more seconds can show that neither another strike nor
    // recovery changes it.
    const double hp = hero().hp;
    EXPECT_LE(hp, 0);
    AwaitEnd();
    EXPECT_EQ(Toast(), TextOf("message_dungeonfail"));
    game.Wait(5);
    EXPECT_EQ(hero().hp, hp);
    EXPECT_EQ(user().DungeonCount(), 1);
    EXPECT_TRUE(game.Shown("Button_Retry"));
    ExitToTheStage();
}

TEST_P(DungeonBossTest, EachAttackDealsTheBossesDamageInOneBlowOrFive) {
    Start(9, 1);
    Enter();
    hero().hp = hero().maxHp = 1e9;
    // Dodging, recovery and drain would hide or offset a blow, so that the loss of health no
    // longer matched the boss's damage.
    hero().dodge = hero().hpRecovery = hero().drain = 0;
    hero().attributeReduce = {};
    game.WaitFor([] { return bool(hero().targetMonster); }, 5, "the hero's arrival");
    // The first interval after the hero's arrival passes without harm; the attack measured below
    // falls in the second.
    game.Wait(1 / first().attackSpeed);
    EXPECT_EQ(hero().hp, 1e9);
    int blows = 0;
    for (double time = 0; time < 1 / first().attackSpeed; time += kFrame) {
        const double before = hero().hp;
        game.Wait(kFrame);
        // Adds one for each frame in which health was lost, so five blows are told apart from one
        // of the same total.
        blows += hero().hp < before;
    }
    EXPECT_EQ(blows, &kind() == &kRaidDungeon ? 1 : 5);
    EXPECT_NEAR(1e9 - hero().hp, first().damage, 1e-3);
}

TEST_P(DungeonBossTest, ADeadBossStaysPaysOnceAndShowsNoHealth) {
    Start(0, 1);
    OpenEnterPanel();
    game.Press("Button_Challenge");
    game.Wait(2);
    EXPECT_EQ(game.Text("Label_RemainDamage"), "-");
    AwaitRun();
    // A handle tells whether the boss still exists: it must stay set after his death, unlike that
    // of a monster whose body is reused.
    const Handle<Monster> boss = first();
    game.Wait(kFrame);
    EXPECT_EQ(game.Text("Label_RemainDamage"), Format("{0:#,0}", boss->maxHp));
    if (&kind() == &kRaidDungeon) {
        EXPECT_EQ(game.Text("Label_AttributePenetrate_0"), Format("{0:p0}", boss->attributePenetrate[0]));
    } else {
        EXPECT_EQ(game.Text("Label_AttributeReduce_0"), Format("{0:p0}", boss->attributeReduce[0]));
    }

    Smite(*boss);
    EXPECT_EQ(game.Text("Label_RemainDamage"), "0");
    const double gold = user().Gold(), hp = boss->hp;
    Smite(*boss);
    EXPECT_EQ(user().Gold(), gold);
    EXPECT_EQ(boss->hp, hp);
    AwaitEnd();
    EXPECT_TRUE(boss);
}

class SpeedDungeonTest : public DungeonTest {};
INSTANTIATE_TEST_SUITE_P(In, SpeedDungeonTest, testing::Values(kSpeed), kNameOf);

TEST_P(SpeedDungeonTest, WaveFollowsWaveAndTheImpsDodgeByTheStage) {
    Start(19, 1);
    Enter();
    const float dodge = DataTables::Shared().SpeedDungeonTableDic[20].dodgeadd;
    EXPECT_FLOAT_EQ(first().dodge, DataTables::Shared().MonsterTableDic[first().index].basedodge + dodge);
    EXPECT_EQ(game.Text("Label_Dodge"), Format("{0:p2}", dodge));
    const int wave = first().spawnCount;
    game.Wait(2);
    // As the last of the wave falls, a full new one must already stand five units ahead of the
    // hero. The label follows a frame later: for a wave of five it would read "25/30".
    for (int i = 0; i < wave; ++i) Smite(first());
    EXPECT_EQ(std::ssize(field().monsterList), wave);
    EXPECT_DOUBLE_EQ(first().node().position.x, hero().node().position.x + 5);
    game.Wait(kFrame);
    EXPECT_EQ(game.Text("Label_MonsterKillCount"), Format("{0}/30", 30 - wave));
}

TEST_P(SpeedDungeonTest, TicketsAreSoldForGemsUpToTheDailyLimit) {
    Start(0, 10);
    const ShopTableData& product = DataTables::Shared().ShopTableDic[9009001];
    user().SetGem(product.costamount - 1);
    Press("Button_Dungeon");
    Press("ShowNoDungeonTicketPopup");
    game.Press("ButtonPurchase");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));

    // Exactly the price of the daily limit, so the gems reach zero with the last permitted
    // purchase.
    user().SetGem(product.costamount * product.maxcount);
    for (int left = product.maxcount; left > 0; --left) {
        EXPECT_EQ(game.Text("Label_DailyCount"), TextOf("dungeonticket_count", left, product.maxcount));
        Press("ButtonPurchase");
        EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup", "DungeonPopup"));
        game.Back();
        // A purchase closes the ticket popup, so it has to be opened again for the next one.
        Press("ShowNoDungeonTicketPopup");
    }
    EXPECT_EQ(user().Gem(), 0);
    // Gems and allowance are both used up here. The message shows that the daily limit is checked
    // before the price.
    game.Press("ButtonPurchase");
    EXPECT_EQ(Toast(), TextOf("message_noticketpurchasecount"));
    EXPECT_EQ(game.Text("Label_DungeonTicket"), std::to_string(10 + product.productamount * product.maxcount));
}

}  // namespace
}  // namespace mirelo
