// Limits that tuning must respect, tried on a hero who has more than anyone can: the best of every source at once.
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "data/data_tables.h"
#include "data/game_rule.h"

namespace mirelo {
namespace {

// The sum of the `count` highest values of the rows.
double Best(const auto& table, std::size_t count, auto value) {
    std::vector<double> values;
    for (const auto& row : table.dataArray) values.push_back(value(row));
    std::ranges::sort(values, std::greater());
    values.resize(std::min(count, values.size()));
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double CeilingOfSources(Stat stat) {
    using namespace GameRule;
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    constexpr int kParts = 5;
    const DataTables& t = DataTables::Shared();
    const auto of = [stat](Stat type, double value) { return type == stat ? value : 0; };
    const auto grown = [](const ArtifactTableData& r) {
        return ArtifactUpgradeEffect_Own * ArtifactMaxUpgrade[r.grade] + ArtifactEvolutionEffect_Own[r.grade];
    };
    const auto& spirit = t.SpiritLevelTable.dataArray.back();
    const auto& awakening = t.CharacterAwakeningTable.dataArray.back();
    return Best(t.ItemTable, 1, [&](auto& r) { return of(r.baseeffecttype, r.baseeffectvalue); }) +
           Best(t.OptionEffectTable, 1, [&](auto& r) { return of(r.effecttype, r.effectvalue); }) * kParts +
           Best(t.ArtifactTable, ArtifactSlotUnlockStage.size(),
                [&](auto& r) {
                    return of(r.equipeffecttype_0, r.equipeffectvalue_0 + grown(r)) +
                           of(r.equipeffecttype_1, r.equipeffectvalue_1 + grown(r)) +
                           of(r.equipeffecttype_2, r.equipeffectvalue_2);
                }) +
           Best(t.ArtifactTable, kAll,
                [&](auto& r) {
                    return PackageEffect * (of(r.owneffecttype_0, r.owneffectvalue_0 + grown(r)) +
                                            of(r.owneffecttype_1, r.owneffectvalue_1 + grown(r)));
                }) +
           of(spirit.rewardeffecttype_speed_0, spirit.rewardeffectvalue_speed_0) +
           of(spirit.rewardeffecttype_speed_1, spirit.rewardeffectvalue_speed_1) +
           of(spirit.rewardeffecttype_raid_0, spirit.rewardeffectvalue_raid_0) +
           of(spirit.rewardeffecttype_raid_1, spirit.rewardeffectvalue_raid_1) +
           of(spirit.rewardeffecttype_attribute_0, spirit.rewardeffectvalue_attribute_0) +
           of(spirit.rewardeffecttype_attribute_1, spirit.rewardeffectvalue_attribute_1) +
           Best(t.SpiritAwakeningTable, kAll, [&](auto& r) { return of(r.effecttype, r.effectvalue.back()); }) +
           Best(t.BookLevelTable, 1, [&](auto& r) { return of(r.rewardeffecttype, r.rewardeffectvalue); }) +
           Best(t.RebirthTable, 1, [&](auto& r) { return of(r.rewardeffecttype, r.rewardeffectvalue); }) +
           of(awakening.type_6001001, awakening.value_6001001) + of(awakening.type_6001002, awakening.value_6001002) +
           of(awakening.type_6001003, awakening.value_6001003) + of(awakening.type_6001004, awakening.value_6001004) +
           of(awakening.type_6001005, awakening.value_6001005) +
           Best(t.MarbleTable, MarbleSlotUnlockStage.size(),
                [&](auto& r) { return of(r.equipeffecttype_0, r.equipeffectvalue_0.back()); }) +
           Best(t.SealTable, 1, [&](auto& r) { return of(r.effecttype, r.effectvalue); });
}

TEST(Balance, NoSkillOrMarbleHitReachesTheIntegerCap) {
    constexpr double kAdvertisementBuff = 1.5;
    const DataTables& t = DataTables::Shared();
    const auto& hero = t.CharacterTableDic[kHeroIndex];
    const double level = 1 + t.CharacterLevelTableDic[kHeroLevelRowIndex].damageaddrate * (hero.maxlevel - 1);
    const double abilities =
        1 + Best(t.AbilityTable, GameRule::AbilitySlotUnlockStage.size(), [](auto& r) { return r.effectvalue.back(); });
    const double factor = std::max(Best(t.SkillTable, 1, [](auto& r) { return r.parameter0.back(); }),
                                   Best(t.MarbleTable, 1, [](auto& r) { return r.attackdamage.back(); }));
    const double damage =
        kAdvertisementBuff * abilities * hero.basedamage * level * (1 + CeilingOfSources(Stat::damage));
    EXPECT_LT(damage * factor, std::numeric_limits<int>::max());
}

// At 1 a hero could not be hurt, and a resistance above it would turn a boss's blows into healing.
TEST(Balance, DodgeAndResistancesStayBelowOne) {
    for (const Stat stat : {Stat::dodge, Stat::attributeReduce_0, Stat::attributeReduce_1, Stat::attributeReduce_2,
                            Stat::attributeReduce_3}) {
        EXPECT_LT(CeilingOfSources(stat), 1) << StatName(stat);
    }
}

TEST(Balance, EveryStatHasASource) {
    for (int stat = 0; stat < kStatCount; ++stat) {
        EXPECT_GT(CeilingOfSources(static_cast<Stat>(stat)), 0) << kStatNames[stat];
    }
}

// A region meets more than one boss, and each fights as the boss of the region's last stage, so that the pacing holds
// whichever of them stands at a stage.
// Alike but for their health, which is firmer at the walls of the first day.
TEST(Balance, EachRegionMeetsSeveralBossesThatFightAlike) {
    const DataTables& t = DataTables::Shared();
    const auto fight = [&](int boss) {
        const MonsterTableData& m = t.MonsterTableDic[boss];
        return std::tuple(m.spawncount, m.basedamage, m.baseattackspeed, m.basemovespeed, m.basehprecovery,
                          m.basecriticalchance, m.basecriticaldamagerate, m.basedodge, m.baseaccuracy,
                          m.baseattributedamage, m.baseattributereduce, m.baseattributepenetrate, m.basedrain,
                          m.attribute);
    };
    const auto& stages = t.StageTable.dataArray;
    for (auto first = stages.begin(); first != stages.end();) {
        const auto end = std::find_if(first, stages.end(), [&](auto& s) { return s.mapindex != first->mapindex; });
        std::set<int> bosses;
        for (auto stage = first; stage != end; ++stage) bosses.insert(stage->bossindex);
        EXPECT_GE(bosses.size(), 2u) << "the region from stage " << first->index;
        for (const int boss : bosses) {
            EXPECT_EQ(fight(boss), fight(std::prev(end)->bossindex)) << boss << " from stage " << first->index;
        }
        first = end;
    }
}

// Every gold amount that scales with the stage (kills, region clear, time away, gold packs, dungeons) is built on its
// gold, so no stage may pay much more than the one before: a stage that did would pay its treasure to a player who
// only parks there.
TEST(Balance, EveryStagesGoldLiesOnItsCurve) {
    const auto& stages = DataTables::Shared().StageTable.dataArray;
    for (std::size_t i = 1; i < stages.size(); ++i) {
        const double rise = stages[i].rewardgold / stages[i - 1].rewardgold;
        EXPECT_GE(rise, 0.9) << "stage " << stages[i].index;
        EXPECT_LE(rise, 1.3) << "stage " << stages[i].index;
    }
}

// The walls of the first day hold with what pays nothing elsewhere: a boss much firmer than the one before, and waves
// in hordes, whose many kills earn the stones of the kill goals with every lost try.
TEST(Balance, TheWallsOfTheFirstDayHoldWithTheirBossAndTheirHordes) {
    const DataTables& t = DataTables::Shared();
    const auto boss = [&](int stage) {
        const StageTableData& s = t.StageTableDic[stage];
        return t.MonsterTableDic[s.bossindex].basehp * s.hpmultiplier;
    };
    const auto kills = [&](int stage) { return t.MonsterTableDic[t.StageTableDic[stage].monsterindex].spawncount; };
    EXPECT_GE(boss(50), 2.5 * boss(49));
    EXPECT_GE(boss(75), 1.5 * boss(74));
    for (const int wall : {50, 75, 100}) {
        EXPECT_GT(boss(wall), boss(wall - 1)) << wall;
        EXPECT_GE(kills(wall), 2.5 * kills(wall - 1)) << wall;
    }
}

// Early power comes from what every player earns alike; a lucky draw may help, but must not outgrow the rest.
TEST(Balance, EarlyDrawsSeldomBeatTheDrawLevelRewards) {
    constexpr int kEarlyDraws = 50;
    const DataTables& t = DataTables::Shared();
    int floor = 0;  // the best grade that the draw-level rewards have given by then
    for (const auto& level : t.GachaLevelTable.dataArray) {
        if (level.gachacount <= kEarlyDraws)
            floor = std::max(floor, t.ArtifactTableDic[level.rewardartifactindex].grade);
    }
    double all = 0, above = 0;
    for (const auto& row : t.ArtifactTable.dataArray) {
        all += row.weight;
        if (row.grade > floor) above += row.weight;
    }
    EXPECT_GE(floor, 4);
    EXPECT_LT(1 - std::pow(1 - above / all, kEarlyDraws), 0.1)
        << "the chance that one of the first draws beats grade " << floor;
}

TEST(Balance, NoDamageOrHpOptionOutweighsTheWeakestItem) {
    const DataTables& t = DataTables::Shared();
    for (const Stat stat : {Stat::damage, Stat::maxHp}) {
        const double option =
            Best(t.OptionEffectTable, 1, [&](auto& r) { return r.effecttype == stat ? r.effectvalue : 0; });
        const double weakest = -Best(t.ItemTable, 1, [&](auto& r) {
            return r.baseeffecttype == stat ? -r.baseeffectvalue : -std::numeric_limits<double>::infinity();
        });
        EXPECT_LE(option, weakest) << StatName(stat);
    }
}

// A boss that holds a player stops every reward that comes from new stages; kills go on, so through the first hour of
// play (about 30 kills a minute in the throngs before the rebirth, fewer while held) they keep paying stones for the
// awakening every minute or so.
TEST(Balance, KillsKeepPayingStonesThroughTheFirstHour) {
    constexpr int kKillsOfTheFirstHour = 2000, kMostKillsForAStone = 20;
    int before = 0;
    for (const auto& row : DataTables::Shared().AchievementTable.dataArray) {
        if (row.type != "monsterKillCount" || before >= kKillsOfTheFirstHour) continue;
        EXPECT_LE(row.parameter0 - before, kMostKillsForAStone) << row.index;
        EXPECT_GE(row.rewardstone, 1) << row.index;
        before = row.parameter0;
    }
    EXPECT_GE(before, kKillsOfTheFirstHour);
}

// The first regions send larger groups (throngs before the rebirth), and the later ones the same creatures in thinner
// groups.
TEST(Balance, LaterRegionsMeetTheSameMonstersInThinnerGroups) {
    const DataTables& t = DataTables::Shared();
    const auto waves = [&](int stage) { return t.MonsterTableDic[t.StageTableDic[stage].monsterindex]; };
    for (int stage = 1; stage + 125 <= GameRule::maxStage; ++stage) {
        const MonsterTableData &now = waves(stage), &later = waves(stage + 125);
        EXPECT_EQ(now.modeltemplate, later.modeltemplate) << stage;
        if (later.index == now.index) continue;
        EXPECT_LT(later.spawncount, now.spawncount) << stage;
    }
    EXPECT_LT(waves(226).spawncount + waves(227).spawncount, waves(101).spawncount + waves(102).spawncount);
}

}  // namespace
}  // namespace mirelo
