/*
 * Plays the normal stages, from a new player's first wins down to single blows, and checks gold,
 * timing, movement and the map. StartAt brings a player without belongings to the first wave,
 * SkipToBoss kills up to the boss, and Spar sets up a duel in which each hit is worth exactly the
 * hero's damage. Tests overwrite fields of the hero or monster to isolate one effect, then let the
 * game run for a measured time. The suites at the end leave a stage by defeat, dungeon or rebirth
 * and check that nothing of it carries on.
 */
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/map/map.h"
#include "battle/map/map_scrolling.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/runs/dungeon_managers.h"
#include "engine/motion/physics.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using State = Character::CharacterState;
constexpr double kFrame = 1.0 / kFramesPerSecond;

class FightTest : public GameTest {
protected:
    static GameManager& field() { return GameManager::Instance(); }
    static Character& hero() { return *field().character; }
    static Monster& first() { return *field().monsterList.at(0); }
    static const StageTableData& Stage(int stage) { return DataTableManager::Instance().StageTableDic[stage]; }
    static void Smite(Monster& monster) { monster.SetDamaged(1e300, 1, 0, 1000, false, 0); }

    // A player who is past the tutorials and owns nothing, as the first wave appears.
    void StartAt(int stage) {
        game.Login();
        user().SetLastStage(stage);
        user().SetAchMaxStage(stage);
        // A round starting value, so that a first kill shows as 101.
        user().SetAchMonsterKillCount(100);
        game.Start();
        // The hero and the wave come some time after the start, and first() throws on an empty
        // field.
        game.WaitFor([] { return !field().monsterList.empty(); }, 3, "the first wave");
    }
    // Counts on the next wave being in the field as soon as the last monster of the previous one
    // falls.
    static void SkipToBoss() {
        while (!first().isBoss) Smite(first());
    }
    // The hero meets a first monster that he cannot fell, and hits it for exactly his damage.
    void Spar() {
        // Applies to whichever monster is first, so after SkipToBoss it is the boss who gets this
        // health. A test that needs another amount sets it after this call.
        first().hp = first().maxHp = 1e6;
        hero().criticalChance = -1;
        game.WaitFor([] { return bool(hero().targetMonster); }, 5, "the hero's arrival");
    }
    // Searches the tables for the lowest stage whose monsters come three or more at a time, so the
    // tests don't depend on a fixed stage number.
    static int StageWithAWaveOfSeveral() {
        int stage = 1;
        while (DataTables::Shared().MonsterTableDic[DataTables::Shared().StageTableDic[stage].monsterindex].spawncount <
               3)
            ++stage;
        return stage;
    }
};

TEST_F(FightTest, ANewPlayerWinsStagesLosesToABossAndLevelsUpPastIt) {
    game.Start();
    // Looks once per game second, for at most 900. The ASSERT leaves just this lambda, so after a
    // failure the test itself goes on.
    const auto playUntil = [&](const std::function<bool()>& done, bool levelsUp) {
        for (int second = 0; second < 900 && !done(); ++second) {
            if (levelsUp && field().isNormalPlaying && !game.Shown("LockButton_LevelUp")) game.Press("Button_LevelUp");
            game.Wait(1);
        }
        ASSERT_TRUE(done());
    };
    playUntil([] { return field().stage == 3; }, true);
    EXPECT_GT(user().CharacterLevel(), 1);
    EXPECT_EQ(game.Text("Label_Stage"), TextOf("stage", 3));

    // Without further levels the hero must sooner or later meet a boss he can't beat, which shows
    // as the end of normal play.
    playUntil([] { return !field().isNormalPlaying; }, false);
    const int wall = field().stage;
    playUntil([] { return field().isNormalPlaying; }, false);
    EXPECT_EQ(field().stage, wall);
    EXPECT_EQ(field().monsterCount, 1);
    EXPECT_EQ(hero().hp, hero().maxHp);

    playUntil([=] { return field().stage > wall; }, true);
    EXPECT_EQ(user().AchMaxStage(), wall + 1);
    // The new best stage has to survive a restart of the game, so it must have been saved by then.
    game.Relaunch();
    game.Start();
    EXPECT_EQ(field().stage, wall + 1);
}

TEST_F(FightTest, AWavePaysItsStagesGoldAndABossCountsTheBonusTwice) {
    const int stage = StageWithAWaveOfSeveral();
    StartAt(stage);
    const auto goldOfKill = [] {
        user().SetGold(0);
        // Set anew before each measured kill, as the hero's stats are recomputed during play and
        // would drop the value.
        hero().goldAdd = 1.5f;
        Smite(first());
        return user().Gold();
    };
    const int waveSize = static_cast<int>(field().monsterList.size());
    EXPECT_DOUBLE_EQ(goldOfKill(), Stage(stage).rewardgold / waveSize * 1.5);
    SkipToBoss();
    // Four full waves come before the boss: for waves of three the count would be 112.
    EXPECT_EQ(user().AchMonsterKillCount(), 100 + 4 * waveSize);
    // The boss pays ten times the stage's gold, and the bonus of 1.5 enters twice: 10 * 1.5 * 1.5
    // = 22.5 times the reward.
    EXPECT_DOUBLE_EQ(goldOfKill(), Stage(stage).rewardgold * 1.5 * 10 * 1.5);
    EXPECT_EQ(user().LastStage(), stage + 1);
}

TEST_F(FightTest, ARegionsEndPaysItsRewardChangesTheMapAndStartsTheCountAgain) {
    StartAt(25);
    SkipToBoss();
    user().SetGold(0);
    const size_t items = user().ItemInventory().size();
    Smite(first());
    // The boss of stage 25 pays tenfold as usual. The region's reward comes on top and is reckoned
    // from the following stage: fifty times the gold of stage 26.
    EXPECT_DOUBLE_EQ(user().Gold(), Stage(25).rewardgold * 10 + Stage(26).rewardgold * 50);
    EXPECT_EQ(user().ItemInventory().size(), items + 5);
    EXPECT_EQ(BackgroundController::Instance()._Map->Index, Stage(26).mapindex);
    EXPECT_TRUE(game.Shown("SplashRegionClear"));
    EXPECT_FALSE(game.Shown("Label_RemainStage"));

    SkipToBoss();
    Smite(first());
    EXPECT_TRUE(game.Shown("SplashStageClear"));
    // Stage 26 has just been cleared, so 24 more lead to the next region's end at stage 50.
    EXPECT_EQ(game.Text("Label_RemainStage"), TextOf("regionclear_remainstage", 24));
}

TEST_F(FightTest, TheLastStageIsReplayed) {
    StartAt(GameRule::maxStage);
    SkipToBoss();
    Smite(first());
    EXPECT_EQ(field().stage, GameRule::maxStage);
    EXPECT_FALSE(first().isBoss);
}

TEST_F(FightTest, TheBossClockLosesTheStage) {
    StartAt(1);
    SkipToBoss();
    // Neither side can win now: the boss does no harm and has too much health, which leaves the
    // decision to the clock.
    first().damage = 0;
    first().hp = 1e9;
    game.Wait(GameRule::StageClearTime - 0.1);
    EXPECT_EQ(game.Text("Label_RemainTime"), "0.1s");
    game.Wait(0.2);
    EXPECT_TRUE(game.Shown("SplashDefeated"));
    // Time for the defeat to play out and the stage to start over from its first wave.
    game.Wait(3.5);
    EXPECT_TRUE(field().isNormalPlaying);
    EXPECT_EQ(field().monsterCount, 1);
}

TEST_F(FightTest, OnlyABossStrikesBackAndItsLastBlowLosesTheStage) {
    StartAt(1);
    first().damage = 1;
    Spar();
    game.Wait(3);
    EXPECT_EQ(hero().hp, hero().maxHp);

    SkipToBoss();
    // One blow leaves the hero 40 percent of his health and a second one fells him, so the two
    // checks below can tell the blows apart.
    first().damage = hero().maxHp * 0.6;
    const double betweenStrikes = 1 / first().attackSpeed;
    Spar();
    // Half an interval after the meeting the first strike has landed. One more interval then
    // brings exactly the second.
    game.Wait(betweenStrikes / 2);
    EXPECT_LT(hero().hp, hero().maxHp / 2);
    EXPECT_TRUE(field().isNormalPlaying);
    game.Wait(betweenStrikes);
    EXPECT_FALSE(field().isNormalPlaying);
    EXPECT_TRUE(game.Shown("_MonsterTalkBubble/Label_Talk"));
}

TEST_F(FightTest, ANewHeroRecoversOnePercentASecondInBossFightsOnly) {
    StartAt(1);
    // With 100 hit points one percent is one point a second, so two seconds of a boss fight lift
    // him from 50 to 52.
    ASSERT_EQ(hero().maxHp, 100);
    first().damage = 0;
    Spar();
    hero().hp = 50;
    game.Wait(2.1);
    EXPECT_EQ(hero().hp, 50);

    SkipToBoss();
    first().damage = 0;
    Spar();
    hero().hp = 50;
    game.Wait(2);
    EXPECT_EQ(hero().hp, 52);
}

TEST_F(FightTest, AComboGrowsWhileKillsComeInTimeAndSpeedsTheHeroUp) {
    StartAt(StageWithAWaveOfSeveral());
    const float speed = hero().moveSpeed;
    for (int kill = 0; kill < 10; ++kill) {
        // Only the Smite below may kill, or the hero's own blows would add to the combo.
        for (const auto& monster : field().monsterList) monster->hp = 1e9;
        game.Wait(1.4);
        Smite(first());
    }
    EXPECT_EQ(user().AchMaxComboCount(), 10);
    EXPECT_FLOAT_EQ(hero().moveSpeed, speed * 1.45f);
    EXPECT_TRUE(hero().RunAccelEffect->IsActive());
    first().hp = 1e9;
    // A gap of 1.4 seconds between kills kept the combo going; 1.7 seconds without one end it and
    // take the extra speed away.
    game.Wait(1.7);
    EXPECT_EQ(field().comboCount, 0);
    EXPECT_EQ(hero().moveSpeed, speed);
}

TEST_F(FightTest, ASwingLandsAfterAFifthOfItsTimeWithItsAttributesAndDrain) {
    StartAt(1);
    hero().attackSpeed = 2;
    hero().attributeDamage = {0.25f, 0, 0.5f, 0};
    hero().attributeDamage_Buff[3] = 1;
    hero().drain = 0.125f;
    // Nearly empty, so that what the drain gives back is not cut off at his maximum.
    hero().hp = 1;
    Spar();
    game.Wait(0.16);
    EXPECT_EQ(first().hp, 1e6);
    game.Wait(0.06);
    // The attributes add up with the buff on top of the plain blow: 1 + 0.25 + 0.5 + 1 = 2.75.
    EXPECT_EQ(first().hp, 1e6 - hero().damage * 2.75);
    // The drain of 0.125 is a share of the hero's own maximum health and not of the damage dealt:
    // 12.5 points for a maximum of 100.
    EXPECT_EQ(hero().hp, 1 + hero().maxHp / 8);
    // At two swings a second the next hit follows half a second after the first.
    game.Wait(0.5);
    EXPECT_EQ(first().hp, 1e6 - hero().damage * 2.75 * 2);
}

TEST_F(FightTest, InstantDeathFellsMonstersButNoBoss) {
    StartAt(1);
    hero().instantDeath = 1;
    Spar();
    game.Wait(0.4);
    EXPECT_EQ(user().AchMonsterKillCount(), 101);

    SkipToBoss();
    game.Wait(1.7);  // the end of the combo recomputes his stats
    // An instant death would empty the boss's health. Instead he loses twice the damage, because a
    // bossDamageAdd of 1 adds one further blow's worth.
    hero().instantDeath = hero().bossDamageAdd = 1;
    Spar();
    first().hp = 1e6;
    game.WaitFor([] { return first().hp < 1e6; }, 2, "a hit");
    EXPECT_EQ(first().hp, 1e6 - hero().damage * 2);
}

TEST_F(FightTest, InvincibilitySparesTheShieldWhichTakesOneHit) {
    StartAt(1);
    const auto lossFromHit = [&] {
        hero().hp = 50;
        hero().SetDamaged(8, 0.04f, 2, 0, 0.25f, 0);
        // The hit takes effect a little after the call, so health is read after a short wait.
        game.Wait(0.06);
        return 50 - hero().hp;
    };
    hero().dodge = 5;
    hero().attributeReduce[2] = 0.5f;
    // Both are on for the first hit. Had that used up the shield too, the second hit would already
    // hurt.
    hero().specialBuff_Invincible = hero().specialBuff_Shield = true;
    EXPECT_EQ(lossFromHit(), 0);
    hero().specialBuff_Invincible = false;
    EXPECT_EQ(lossFromHit(), 0);
    // The attack's 0.25 comes off the hero's reduction of 0.5, leaving a quarter: 8 * 0.75 = 6.
    EXPECT_EQ(lossFromHit(), 6);
}

TEST_F(FightTest, ADeathFurtherBackDoesNotDoubleTheHerosSwings) {
    StartAt(StageWithAWaveOfSeveral());
    hero().attackSpeed = 1;
    Spar();
    game.Wait(0.5);
    // The hero is in the middle of fighting the front monster. This death must not start a second
    // round of swings beside the first.
    Smite(*field().monsterList.back());
    hero().criticalChance = -1;
    first().hp = 1e6;
    // One second at an attack speed of 1 holds a single swing, so a doubled rhythm would show as
    // twice the damage.
    game.Wait(1);
    EXPECT_EQ(first().hp, 1e6 - hero().damage);
}

TEST_F(FightTest, AMonsterDiesOnceAndItsReusedCopyIsAnotherMonster) {
    StartAt(1);
    // The handle stands for this one life of the monster, while the reference below keeps to the
    // body, which is used again for later monsters.
    const Handle<Monster> aimedAt = first();
    Monster& body = first();
    Smite(body);
    const double gold = user().Gold();
    Smite(body);
    body.SetKilled();
    EXPECT_EQ(user().Gold(), gold);
    EXPECT_EQ(user().AchMonsterKillCount(), 101);

    while (&first() != &body && !first().isBoss) Smite(first());
    ASSERT_EQ(&first(), &body);
    // The body is alive again, but a handle from its earlier life must not take the new monster
    // for the old one.
    EXPECT_FALSE(aimedAt);
    EXPECT_EQ(body.hp, body.maxHp);
}

TEST_F(FightTest, TheHeroStopsInFrontOfHisTargetAtAnySpeedAndTheGroundKeepsPace) {
    StartAt(1);
    const MapStrip& ground = *BackgroundController::Instance()._Map->Ground;
    // At the highest speeds a single frame would carry him far past the monster, so the stop can't
    // depend on his happening to be near it at a frame's end.
    for (const float speed : {2.5f, 27.5f, 130.f, 1e6f}) {
        game.WaitFor([] { return hero().charRigidbody->velocity.x > 0; }, 3, "the run");
        hero().moveSpeed = speed;
        hero().SetCharacterAction(State::Move);
        Spar();
        game.Wait(kFrame);
        const double x = hero().node().position.x;
        EXPECT_NEAR(first().node().position.x - x, 1.1, 0.01) << speed;
        // The remainder is the signed distance to the nearest whole tile. Ground that has jumped
        // back by complete tiles therefore counts as being in step.
        const double slip = std::remainder(ground.offset - x * kCanvasUnitsPerWorldUnit, ground.TileBounds().Size().x);
        EXPECT_NEAR(slip, 0, 1e-6) << speed;
        Smite(first());
    }
}

TEST_F(FightTest, AHeroWhoseRunHasEndedTakesNoNewTarget) {
    StartAt(StageWithAWaveOfSeveral());
    Spar();
    hero().SetCharacterAction(State::DungeonOver);
    // A death in the wave is an occasion to look for a target again; the front monster's untouched
    // health shows that he didn't take it.
    Smite(*field().monsterList.back());
    game.Wait(2);
    EXPECT_EQ(first().hp, 1e6);
}

TEST_F(FightTest, AnInstantKillThatEndsARunLeavesTheHeroStanding) {
    StartAt(1);
    SpeedDungeonManager& run = SpeedDungeonManager::Instance();
    field().SetNormalDefeatedAndSpeedDungeonInit(1);
    game.WaitFor([&] { return run.isProceeding; }, 5, "the run");
    // One kill short of the goal, so the hero's first hit, which kills for certain, also ends the
    // run.
    run.monsterKillCount = GameRule::SpeedDungeonMonsterCount - 1;
    hero().instantDeath = 1;
    game.WaitFor([&] { return !run.isProceeding; }, 5, "the last kill");
    // Makes sure that the kill ended the run and not the clock.
    ASSERT_EQ(run.monsterKillCount, GameRule::SpeedDungeonMonsterCount);
    const double x = hero().node().position.x;
    game.Wait(1);
    EXPECT_EQ(hero().node().position.x, x);
}

TEST_F(FightTest, TheHeroCarriesHisSwordDrawsItToFightAndPutsItAwayToLeave) {
    StartAt(1);
    const auto swords = [] { return std::pair(hero().WeaponRun->IsActive(), hero().Weapon->IsActive()); };
    EXPECT_EQ(swords(), std::pair(true, false));
    Spar();
    EXPECT_EQ(swords(), std::pair(false, true));
    field().SetNormalDefeatedAndNormalInit();
    EXPECT_EQ(swords(), std::pair(false, false));
}

TEST_F(FightTest, TheSceneOpensOnTheMapOfItsStage) {
    game.Login();
    user().SetLastStage(26);
    game.Start();
    // Guards the check that follows: the map must be right while the hero is still in the air, not
    // just once he has landed.
    ASSERT_FALSE(hero().Shadow->IsActive()) << "he has landed already";
    ASSERT_TRUE(BackgroundController::Instance()._Map);
    EXPECT_EQ(BackgroundController::Instance()._Map->Index, Stage(26).mapindex);
}

TEST_F(FightTest, ALayerFollowsTheRunRestsInAFightAndRushesBackAfterADefeat) {
    StartAt(1);
    BackgroundController& background = BackgroundController::Instance();
    // Gives the layer's movement per second divided by its own multiplier, so layers of any depth
    // compare alike: 1 is the normal run, and a negative value runs backwards.
    const auto paceOfLayer = [&] {
        const MapScrolling& layer = *background._Map->ScrollObjects.back();
        const double before = layer.offset;
        game.Wait(0.1);
        return (layer.offset - before) / 0.1 / layer.speedMultiplier;
    };
    hero().moveSpeed *= 2;
    hero().SetCharacterAction(State::Move);
    EXPECT_NEAR(paceOfLayer(), 2, 1e-4);
    Spar();
    EXPECT_EQ(paceOfLayer(), 0);
    field().SetNormalDefeatedAndNormalInit();
    game.WaitFor([&] { return background.isBackMoveSequence; }, 2, "the rewind");
    EXPECT_NEAR(paceOfLayer(), -50, 1e-4);
}

TEST_F(FightTest, ALostItemIsUnequippedAndOnlyARiseInPowerIsAnnounced) {
    StartAt(1);
    // An item the player doesn't own. The refresh must empty the slot, and as that is no gain in
    // power, no change is announced.
    user().EditItemEquip()[0] = 777;
    GameManager::RefreshCharacterStats();
    EXPECT_EQ(user().ItemEquip()[0], 0);
    EXPECT_FALSE(game.Shown("Label_Delta"));
    user().SetCharacterLevel(50);
    GameManager::RefreshCharacterStats();
    game.Wait(0.3);
    EXPECT_TRUE(game.Shown("Label_Delta"));
}

struct WayOut {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing. That also lets
    // the entries be constexpr.
    void (*take)(GameManager&);
};
constexpr WayOut kDefeat{"Defeat", [](GameManager& field) { field.SetNormalDefeatedAndNormalInit(); }};
constexpr WayOut kDungeon{"Dungeon", [](GameManager& field) { field.SetNormalDefeatedAndRaidDungeonnit(1); }};
constexpr WayOut kRebirth{"Rebirth", [](GameManager& field) { field.SetNormalRebirth(); }};
const auto kNameOfWay = [](const auto& info) { return info.param.name; };

class LateKillTest : public FightTest, public testing::WithParamInterface<WayOut> {};
INSTANTIATE_TEST_SUITE_P(After, LateKillTest, testing::Values(kDefeat, kDungeon, kRebirth), kNameOfWay);

TEST_P(LateKillTest, AdvancesNothing) {
    StartAt(1);
    SkipToBoss();
    // Taken before the stage is left, because the field is cleared and first() would no longer
    // find the boss.
    Monster& boss = first();
    GetParam().take(field());
    Smite(boss);
    EXPECT_EQ(user().LastStage(), 1);
    EXPECT_EQ(user().AchMaxStage(), 1);
    EXPECT_THAT(field().monsterList, testing::IsEmpty());
}

// Leaves out the defeat, which rightly starts the stage again. A dungeon or a rebirth has to
// cancel that restart.
class CancelledRestartTest : public LateKillTest {};
INSTANTIATE_TEST_SUITE_P(By, CancelledRestartTest, testing::Values(kDungeon, kRebirth), kNameOfWay);

TEST_P(CancelledRestartTest, NeverResumesTheStage) {
    StartAt(1);
    field().SetNormalDefeatedAndNormalInit();
    // The defeat is under way but its restart is still to come. The four seconds below are more
    // than the restart needs, so one left uncancelled would show as normal play.
    game.Wait(1);
    GetParam().take(field());
    game.Wait(4);
    EXPECT_FALSE(field().isNormalPlaying);
}

TEST_P(CancelledRestartTest, EndsTheBossClock) {
    StartAt(1);
    SkipToBoss();
    GetParam().take(field());
    EXPECT_FALSE(game.Shown("Label_RemainTime"));
    // Outlasts the whole boss clock and the restart that a defeat by it would bring.
    game.Wait(GameRule::StageClearTime + 4);
    EXPECT_FALSE(field().isNormalPlaying);
}

TEST_P(CancelledRestartTest, StopsTheRewindOfTheMap) {
    StartAt(1);
    field().SetNormalDefeatedAndNormalInit();
    // Waits until the map is really running back, so that the way out interrupts the rewind
    // instead of coming before it.
    game.WaitFor([] { return BackgroundController::Instance().isBackMoveSequence; }, 2, "the rewind");
    GetParam().take(field());
    game.Wait(3);
    EXPECT_FALSE(BackgroundController::Instance().isBackMoveSequence);
    EXPECT_FALSE(field().isNormalPlaying);
}

}  // namespace
}  // namespace mirelo
