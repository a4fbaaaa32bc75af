/*
 * Checks how CharacterStats turns table rows and the player's state into stat values. The fixture
 * gives the hero a different base for each stat; a test then replaces more rows, equips the player
 * through user() and reads the shared stats object. Damage is its base at the current level × (1 +
 * the sum of the buffs), and the sources in the largest test are worth powers of two, so a missing
 * or doubled one shows in the total.
 */
#include "player/character_stats.h"

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "support/test_player.h"

namespace mirelo {
namespace {

using enum Stat;

// An effect column that a row here leaves out names `damage`, with the value 0.
class CharacterStatsTest : public testing::Test, public TestPlayer {
protected:
    // The base of each stat is its number + 1, and the rows that a new player reads add nothing.
    CharacterStatsTest() {
        UseRows(tables().CharacterTable, {{.index = kHeroIndex,
                                           .basehp = 2,
                                           .basedamage = 1,
                                           .baseattackspeed = 3,
                                           .basemovespeed = 4,
                                           .basehprecovery = 7,
                                           .basecriticalchance = 5,
                                           .basecriticaldamagerate = 6,
                                           .basedodge = 8,
                                           .baseaccuracy = 9,
                                           .baseattributedamage = {10, 11, 12, 13},
                                           .baseattributereduce = {14, 15, 16, 17},
                                           .baseattributepenetrate = {18, 19, 20, 21},
                                           .basegoldadd = 22,
                                           .basedrain = 23,
                                           .basebossdamageadd = 24,
                                           .baseinstantdeath = 25}});
        // The rates count once for each level above 1: at level 5 damage is 1 × (1 + 4 × 0.5) = 3
        // and maxHp is 2 × (1 + 4 × 0.25) = 4.
        UseRows(tables().CharacterLevelTable, {{.index = 1, .hpaddrate = 0.25f, .damageaddrate = 0.5f}});
        UseRows(tables().BookLevelTable, {{.index = 1}, {.index = 2, .rewardeffectvalue = 16}});
        UseRows(tables().RebirthTable, {{.index = 0}, {.index = 1, .rewardeffectvalue = 32}});
        // The 1000 in a speed column is there to be noticed: spirit 1 has to read its raid columns
        // instead.
        UseRows(tables().SpiritLevelTable, {{.index = 0},
                                            {.index = 1,
                                             .rewardeffectvalue_speed_0 = 1000,
                                             .rewardeffectvalue_raid_0 = 4,
                                             .rewardeffecttype_raid_1 = dodge,
                                             .rewardeffectvalue_raid_1 = 2}});
    }

    const CharacterStats& stats = CharacterStats::Instance();
};

TEST_F(CharacterStatsTest, ANewHeroHasTheBaseColumns) {
    const StatValues all = stats.CalculateAll(1);
    for (int i = 0; i < kStatCount; ++i) EXPECT_EQ(all.values[i], i + 1) << kStatNames[i];
}

TEST_F(CharacterStatsTest, EverySourceEntersTheFormula) {
    UseRows(tables().ItemTable, {{.index = 1, .baseeffectvalue = 0.25f}});
    UseRows(tables().OptionEffectTable, {{.index = 1, .effectvalue = 0.25f}});
    UseRows(tables().ArtifactTable, {{.index = 1, .equipeffectvalue_2 = 1, .owneffectvalue_1 = 2}});
    // Awakening level 2 takes the second value, 8; adding up the levels would bring in the 1000.
    UseRows(tables().SpiritAwakeningTable, {{.index = 1, .effectvalue = {1000, 8}}});
    UseRows(tables().CharacterAwakeningTable, {{.index = 3, .value_6001001 = 1000, .value_6001002 = 64}});
    // At level 2 marble 1 gives 28 + 100 = 128. Marble 2 has the same row but is equipped without
    // being owned, so it adds nothing.
    UseRows(tables().MarbleTable,
            {{.index = 1, .equipeffectvalue_0 = {28, 100}}, {.index = 2, .equipeffectvalue_0 = {28, 100}}});
    UseRows(tables().SealTable, {{.index = 1, .effectvalue = 256}});
    user().SetItemInventory({{.Index = 1, .Uid = 1, .Option = {1}}, {.Index = 1, .Uid = 2}});
    // Slots hold Uids: 1 is the item with an option, worth 0.25 + 0.25, 77 matches no owned item
    // and 0 is an empty slot. The item with Uid 2 is owned but not equipped and must not count.
    user().SetItemEquip({1, 77, 0, 0, 0});
    user().SetArtifactInventory({{.Index = 1}});
    user().SetArtifactEquip({1});
    user().SetSpiritInventory({{.Index = 1, .Level = 1, .Awakening = {{1, 2}, {1, 0}}}});
    user().SetBookTotalLevel(2);
    user().SetRebirthMaxGrade(1);
    user().SetAwakeningLevel({{6001002, 3}, {6001001, 3}});
    user().SetMarbleInventory({{.Index = 1, .Level = 2}});
    user().SetMarbleEquip({1, 2});
    user().SetSealInventory({{0, 1}});
    user().SetCharacterLevel(5);

    EXPECT_EQ(stats.Calculate_Item_Equip(damage), 0.5f);
    EXPECT_EQ(stats.Calculate_Artifact_Equip(damage), 1);
    EXPECT_EQ(stats.Calculate_Artifact_Own(damage), 2);
    EXPECT_EQ(stats.Calculate_SpiritBuff(damage), 4);
    EXPECT_EQ(stats.Calculate_SpiritAwakeningBuff(damage), 8);
    EXPECT_EQ(stats.Calculate_BookBuff(damage), 16);
    EXPECT_EQ(stats.Calculate_RebirthBuff(damage), 32);
    EXPECT_EQ(stats.Calculate_Awakening(damage), 64);
    EXPECT_EQ(stats.Calculate_MarbleBuff(damage), 128);
    EXPECT_EQ(stats.Calculate_SealBuff(damage), 256);
    EXPECT_EQ(stats.Calculate_BuffPercent(damage), 511.5f);
    EXPECT_EQ(stats.Calculate_BuffAmount(damage), 3 * 511.5f);
    EXPECT_EQ(stats.CalculateAll(0)[damage], 3 * 512.5f);
    EXPECT_EQ(stats.Calculate_Total(maxHp), 4);
    // Dodge takes its spirit bonus as points, 8 + 2, where damage would be multiplied.
    EXPECT_EQ(stats.Calculate_Total(dodge), 8 + 2);
}

TEST_F(CharacterStatsTest, ArtifactGrowthAndPackages) {
    UseRows(tables().ArtifactTable, {{.index = 4001021,
                                      .equipeffecttype_0 = dodge,
                                      .equipeffecttype_1 = dodge,
                                      .equipeffecttype_2 = dodge,
                                      .owneffectvalue_0 = 1,
                                      .owneffectvalue_1 = 2}});
    user().SetArtifactInventory({{.Index = 4001021, .UpgradeLevel = 30, .EvolutionLevel = 2}});
    user().SetArtifactEquip({4001021});
    // The row's equip columns name only dodge, with 0, so the 0.5 for damage and for maxHp comes
    // from the artifact's growth.
    EXPECT_FLOAT_EQ(stats.Calculate_Artifact_Equip(damage), 0.5f);
    EXPECT_FLOAT_EQ(stats.Calculate_Artifact_Equip(maxHp), 0.5f);
    EXPECT_EQ(stats.Calculate_Artifact_Equip(dodge), 0);

    // A product listed with 0 is not bought and must not raise the value.
    user().SetProductPurchaseList({{9005002, 1}, {9005003, 0}});
    EXPECT_FLOAT_EQ(stats.Calculate_Artifact_Own(damage), 4);
    user().SetProductPurchaseList({{9005003, 1}});
    EXPECT_FLOAT_EQ(stats.Calculate_Artifact_Own(damage), 8);
}

TEST_F(CharacterStatsTest, AnAbilityMultipliesDamageOnceEnoughOfItsSkillsAreEquipped) {
    // Ability level 2 picks 0.5 from the values, and 2 of the skills 5, 6 and 7 must be equipped:
    // {5, 8} has one, {5, 7} has two, which makes damage 1 × 1.5.
    UseRows(tables().AbilityTable,
            {{.index = 1, .conditionvalue_0 = {5, 6, 7}, .conditionvalue_1 = 2, .effectvalue = {9, 0.5f}}});
    user().SetAbilityInventory({{1, 2}});
    user().SetAbilityEquip({1});
    user().SetSkillEquip({5, 8});
    EXPECT_EQ(stats.Calculate_Total(damage), 1);
    user().SetSkillEquip({5, 7});
    EXPECT_EQ(stats.Calculate_Total(damage), 1.5f);
    EXPECT_EQ(stats.Calculate_Total(maxHp), 2);
}

TEST_F(CharacterStatsTest, TheAdvertisementBuffAndTheCombo) {
    // The factor is 1 + 0.05 × (combo - 1), kept between 1 and 10: combo 21 gives 1 + 20 × 0.05 =
    // 2, and 5000 reaches the cap.
    for (const auto& [combo, factor] : {std::pair{0, 1.0f}, {1, 1.0f}, {2, 1.05f}, {21, 2.0f}, {5000, 10.0f}}) {
        EXPECT_FLOAT_EQ(stats.CalculateAll(combo)[moveSpeed], 4 * factor) << combo;
    }
    user().SetAdsBuffTime(1);
    const StatValues buffed = stats.CalculateAll(21);
    // The combo leaves damage alone, so 1.5 is the buff by itself.
    EXPECT_EQ(buffed[damage], 1.5f);
    EXPECT_EQ(buffed[goldAdd], 44);
    EXPECT_EQ(buffed[moveSpeed], 4 * 3);
    EXPECT_EQ(buffed[maxHp], 2);
    EXPECT_EQ(stats.Calculate_Total(damage), 1);

    user().SetAdsBuffTime(0);
    // With no time left, the purchase alone keeps the buff on.
    user().SetProductPurchaseList({{9004001, 1}});
    EXPECT_EQ(stats.Calculate_Total_IncludeAdsBuff(damage, false, 0), 1.5f);
}

TEST_F(CharacterStatsTest, EveryStatHasItsLabelsAndNothingElseHas) {
    for (const std::string_view name : kStatNames) {
        EXPECT_FALSE(CharacterStats::StatsToNameSwitcher(*ParseStat(name)).starts_with("Stats/")) << name;
        EXPECT_NE(CharacterStats::StatsStringToEffectDescription(name).find("{0"), std::string::npos) << name;
    }
    // Stats run from 0 to 24, so 25 is the first number past the end.
    EXPECT_EQ(CharacterStats::StatsToStringSwitcher(static_cast<Stat>(25)), "");
    EXPECT_EQ(CharacterStats::StatsToNameSwitcher(static_cast<Stat>(25)), "");
    // Names are matched with their case; the stat is damage.
    EXPECT_EQ(CharacterStats::StatsStringToEffectDescription("Damage"), "");
}

}  // namespace
}  // namespace mirelo
