/*
 * Tests the skill bar and the skills on it, from the layout of the slots to cooldowns, attacks,
 * passives and specials. Equip and UnEquip change the user's list and the bar together, and Run
 * replaces the figures of a skill so that the expected frames and damages can be worked out by
 * hand. Attack tests read the recorded hits, the others the hero's buffs or the gauges. Times are
 * exact to the frame in several places, so a change to the order of updates can show up here.
 */
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_behaviour.h"
#include "battle/skills/skill_manager.h"
#include "battle/training_ground.h"
#include "engine/ui/image.h"
#include "player/reward_manager.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SkillManager& Bar() {
    return SkillManager::Instance();
}

class SkillsTest : public TrainingGround {
protected:
    static Skill_Base& Equip(int index) {
        user().EditSkillEquip().push_back(index);
        Bar().SetSkillEquip(index);
        return *Bar().SetSkillObject(index);
    }

    static void UnEquip(int index) {
        std::erase(user().EditSkillEquip(), index);
        Bar().SetSkillUnEquip(index);
    }

    // Equips a skill with figures of the test's own.
    static Skill_Base& Run(int index, float coolTime, float p0, float p1 = 0) {
        Skill_Base& skill = Equip(index);
        // Whatever equipping has started is stopped first, so that just the run with the test's
        // figures remains.
        skill.SetStopSkillAction();
        skill.node().Get<SkillBehaviour>()->SkillAction(
            {.CoolTime = coolTime, .SkillParameter0 = p0, .SkillParameter1 = p1, .Index = index, .Level = 1});
        return skill;
    }

    // The bar from left to right: a skill's index, "+" for an empty slot ("!" with the hint), "#" for a locked one.
    static std::string Slots() {
        std::string text;
        for (const Node* slot : Bar().SkillObject->Children()) {
            if (const auto* skill = slot->Get<Skill_Base>()) {
                text += std::to_string(skill->index) + " ";
            } else if (const Node* helper = slot->FindDescendant("Helper")) {
                text += helper->IsActive() ? "!" : "+";
            } else {
                text += "#";
            }
        }
        return text;
    }
};

TEST_F(SkillsTest, TheBarShowsSkillsThenEmptySlotsThenLocks) {
    user().SetAchMaxStage(5);
    Bar().Init();
    EXPECT_EQ(Slots(), "########");
    game.Press("ShowUnLockInfo");
    EXPECT_EQ(Toast(), TextOf("skill_nextunlockcondition", 5));

    // Stage 16 opens three of the eight slots, where stage 5 opened none.
    user().SetAchMaxStage(16);
    user().SetSkillInventory({{7003001, 1}});
    Equip(7003001);
    EXPECT_EQ(Slots(), "7003001 ++#####");
    // The skill is now owned but not equipped, which switches on the hint in the first empty slot.
    // Equipping it takes the hint away, and taking it off brings the hint back.
    RewardManager::Instance().GetSkill(7001001);
    EXPECT_EQ(Slots(), "7003001 !+#####");
    Equip(7001001);
    EXPECT_EQ(Slots(), "7003001 7001001 +#####");
    // Equipping put 7001001 behind the skill that was there; Init lays the bar out anew and puts
    // it first.
    Bar().Init();
    EXPECT_EQ(Slots(), "7001001 7003001 +#####");
    UnEquip(7001001);
    EXPECT_EQ(Slots(), "7003001 !+#####");
}

TEST_F(SkillsTest, AnEmptySlotOpensTheSkillsOnlyDuringStagePlay) {
    fight().isNormalPlaying = false;
    game.Press("GoCharacterSkillView");
    EXPECT_THAT(game.Popups(), IsEmpty());
    fight().isNormalPlaying = true;
    game.Press("GoCharacterSkillView");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shown("CharacterPopup/SkillInventorySlot"));
}

TEST_F(SkillsTest, ASkillEquippedBetweenTwoRunsJoinsTheNextOnce) {
    fight().NormalInit();
    // The bar stays empty until the next run begins. The skill must then appear once, not once for
    // the equipping and again for the new run.
    Equip(7001003);
    EXPECT_EQ(Slots(), "");
    game.Wait(2.1);
    EXPECT_EQ(Slots(), "7001003 !++++++");
    // The buff shows that the skill is running and not merely drawn in its slot.
    EXPECT_GT(hero().attributeDamage_Buff[1], 0);
}

TEST_F(SkillsTest, ANewLevelRestartsTheCooldownOfThatSkillOnly) {
    user().SetSkillInventory({{7001001, 1}, {7002001, 1}});
    const Skill_Base &raised = Equip(7001001), &other = Equip(7002001);
    game.Wait(3);
    RewardManager::Instance().GetSkill(7001001);
    // A gauge falls from 1 while its cooldown runs. Shortly after the restart the raised skill is
    // still above 0.95, while the other has gone on falling from the start.
    game.Wait(0.1);
    EXPECT_EQ(raised.level, 2);
    EXPECT_GT(raised.Image_CooltimeGauge->fillAmount, 0.95);
    EXPECT_LT(other.Image_CooltimeGauge->fillAmount, 0.9);
}

TEST_F(SkillsTest, CooldownsCountInSinglePrecisionSteps) {
    constexpr int kFramesPerStep = 3;
    // One second takes 20 steps of three frames, 60 in all. Two seconds take 41 and not 40,
    // because the rounded steps leave a small rest after the fortieth.
    for (const auto& [coolTime, steps] : {std::pair(1.f, 20), {2.f, 41}, {5.f, 100}}) {
        const std::int64_t start = Time::FrameCount();
        Run(7002004, coolTime, 0);
        // The shield needs no target, so it comes as soon as the cooldown ends and marks that
        // frame.
        game.WaitFor([] { return hero().specialBuff_Shield; }, 10, "the shield");
        EXPECT_EQ(Time::FrameCount() - start, steps * kFramesPerStep);
        UnEquip(7002004);
    }
}

TEST_F(SkillsTest, EachAttackHitsItsTargetsWithItsElementInItsRhythm) {
    struct Case {
        int index, type;
        std::vector<int> frames;  // of each hit, from the cast
    };
    // Three equal frames are hits on three targets at once; 20, 25, 30 is a volley that takes one
    // target every five frames.
    const Case cases[] = {{7001001, 1, {0}},        {7002001, 2, {0}},         {7003001, 3, {0}},
                          {7004001, 0, {0}},        {7001002, 1, {0, 0, 0}},   {7002002, 2, {20, 25, 30}},
                          {7003002, 3, {0, 5, 10}}, {7004002, 0, {15, 20, 25}}};
    // Four dummies stand ahead, but no case has more than three hits: the targets are numbered 0
    // to 2, and the one at 9 is left out.
    for (const double ahead : {2.0, 2.5, 3.0, 9.0}) AddDummy(ahead);
    hero().damage = 101;
    for (const Case& it : cases) {
        SCOPED_TRACE(it.index);
        hits.clear();
        // The cooldown of one second takes 60 frames, and the cast follows in the next one.
        const std::int64_t cast = Time::FrameCount() + 61;
        Run(it.index, 1, 1.5f);
        game.Wait(2);
        UnEquip(it.index);
        ASSERT_EQ(hits.size(), it.frames.size());
        for (int i = 0; i < std::ssize(hits); ++i) {
            // The damage is 101 * 1.5 = 151.5, cut to 151.
            EXPECT_THAT(hits[i], testing::FieldsAre(i, cast + it.frames[i], 151, it.type, it.type == 0 ? 1 : 0, 0));
        }
    }
}

TEST_F(SkillsTest, AnAttackWaitsForATargetAndItsHitStopsAtTheLargestInteger) {
    hero().damage = 1e12;
    const Skill_Base& skill = Run(7001001, 1, 2);
    // Without a target the cooldown runs out and the skill stays ready, so the hit comes within
    // 0.04 seconds once a dummy appears.
    game.Wait(5);
    EXPECT_LE(skill.Image_CooltimeGauge->fillAmount, 0);
    AddDummy();
    game.Wait(0.04);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].damage, 2'147'483'647);
}

TEST_F(SkillsTest, AVolleyEndsAtTheFirstTargetThatHasDied) {
    AddDummy();
    Monster& second = AddDummy();
    AddDummy();
    Run(7002002, 1, 1);
    WaitForHits(1);
    // The volley has hit the first target and would reach the second five frames later. The third
    // is still alive, but the volley ends before it.
    second.SetKilled();
    game.Wait(0.5);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(SkillsTest, AVolleyNeverHitsTheReusedCopyOfATargetThatDied) {
    AddDummy();
    game.Wait(0.1);
    Monster& fallen = SpawnPooled(2.5);
    AddDummy();
    Run(7002002, 1, 1);
    WaitForHits(1);
    fallen.SetKilled();
    // The new monster is the same object in the same place, so neither its address nor its
    // position tells it from the dead one.
    ASSERT_EQ(&SpawnPooled(2.5), &fallen);
    game.Wait(0.5);
    EXPECT_EQ(fallen.hp, fallen.maxHp);
    // One hit also means that the volley did not go on to the dummy behind it.
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(SkillsTest, TheRangeListsAMonsterOnceAndOnlyDuringPlay) {
    fight().curGameState = GameManager::GameState::Ready;
    Monster& dummy = AddDummy();
    game.Wait(0.1);
    EXPECT_THAT(fight().skillTargetList, IsEmpty());
    fight().curGameState = GameManager::GameState::Raid;
    // The monster leaves the range and returns twice, ending where it started. A return that added
    // it again, or a leave that did not take it out, would show as a second entry.
    for (const double step : {9, -9, 9, -9}) {
        dummy.node().position.x += step;
        game.Wait(0.1);
    }
    EXPECT_THAT(fight().skillTargetList, ElementsAre(&dummy));
}

TEST_F(SkillsTest, PassivesLastFromTheirStartToTheirStop) {
    Run(7001003, 1, 0.25f);
    Run(7004003, 1, 0.5f);
    EXPECT_THAT(hero().attributeDamage_Buff, ElementsAre(0.5f, 0.25f, 0, 0));
    // Stopping one passive takes back its own buff and effect and leaves the other's 0.5 in place.
    UnEquip(7001003);
    EXPECT_THAT(hero().attributeDamage_Buff, ElementsAre(0.5f, 0, 0, 0));
    EXPECT_TRUE(hero().PassiveSkillEffect[0]->IsActive());
    EXPECT_FALSE(hero().PassiveSkillEffect[1]->IsActive());
}

TEST_F(SkillsTest, SpecialsNeedNoTargetAndAreUndoneByTimeOrByAStop) {
    hero().maxHp = 1001;
    hero().hp = 1;
    Run(7001004, 1, 0.25f, 2);
    Run(7002004, 1, 0);
    Run(7003004, 1, 0.25f);
    Run(7004004, 1, 0.5f);
    game.Wait(1.3);
    EXPECT_EQ(hero().specialBuff_Drain, 0.25f);
    EXPECT_TRUE(hero().specialBuff_Invincible);
    // A quarter of 1001 is 250.25, cut to 250, on top of the 1 the hero had.
    EXPECT_EQ(hero().hp, 251);
    // The invincibility lasts 0.5 seconds from its cast after the cooldown, so it is over 1.8
    // seconds after the start.
    game.Wait(0.5);
    EXPECT_FALSE(hero().specialBuff_Invincible);

    game.Wait(1.2);
    // By now the invincibility has come round again. All three buffs have to be on here, or the
    // stop below would have nothing to undo.
    ASSERT_TRUE(hero().specialBuff_Invincible && hero().specialBuff_Shield && hero().specialBuff_Drain > 0);
    EXPECT_EQ(game.FindAll("SkillEffect_WaterShield").size(), 1u);
    Bar().StopActiveSkills();
    EXPECT_FALSE(hero().specialBuff_Invincible || hero().specialBuff_Shield || hero().specialBuff_Drain > 0);
    EXPECT_FALSE(game.Shown("SkillEffect_WaterShield") || game.Shown("SkillEffect_LightHeal"));
}

TEST_F(SkillsTest, TheHealSkillHealsTheShareItsSheetWrites) {
    hero().maxHp = 100;
    hero().hp = 1;
    Run(7003004, 1, 0.29f);  // as a float a little below 0.29, whose plain product with 100 is 28.99...
    game.Wait(1.3);
    // 1 + 29 = 30; the plain product, cut to 28, would have left the hero at 29.
    EXPECT_EQ(hero().hp, 30);
}

}  // namespace
}  // namespace mirelo
