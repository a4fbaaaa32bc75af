/*
 * Fills the dungeon screen with what each dungeon has to show. The speed dungeon shows the
 * monsters left and the stage's added dodge, both read from the manager and the tables. The two
 * boss dungeons share one layout and differ in where they find the boss and which of its values
 * they list. DungeonView embeds all three hidden, and a manager brings up its own when a run is
 * prepared.
 */
#include "dungeon/views/dungeon_view.h"

#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/monsters/dungeon_monsters.h"
#include "dungeon/runs/dungeon_managers.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Stands in for the boss's health and values while there is no boss.
constexpr char kNoValue[] = "-";

Widget Value(std::string_view sprite, Widget label) {
    return Row(kit::Icon(sprite, kit::kSmallIcon), std::move(label)).Gap(kit::kSmallGap);
}

Widget InfoTitle(std::string_view key) {
    return kit::Line(key).Colored(kit::kMuted).TextAlign(0);
}

}  // namespace

Widget DungeonView_SpeedDungeon::MakeProgress() {
    return kit::Pill(Row(kit::Icon("Menu_skull", kit::kSmallIcon), kit::Line("dungeon_monstersleft"),
                         kit::Title().Colored(kit::kMain).Bind(FIELD(Label_MonsterKillCount))))
        .AlignX(0.5f)
        .Margin(kit::kSmallGap);
}

Widget DungeonView_SpeedDungeon::MakeMonsterInfo() {
    return Row(InfoTitle("dungeon_dodge").Grow(), Value("Icon_stat_dodge", kit::Heading().Bind(FIELD(Label_Dodge))));
}

void DungeonView_SpeedDungeon::UpdateProgress() {
    constexpr int kGoal = GameRule::SpeedDungeonMonsterCount;
    // Counts down to zero: with a goal of 50 and 12 killed it reads 38/50.
    Label_MonsterKillCount->SetText(Format("{0}/{1}", kGoal - SpeedDungeonManager::Instance().monsterKillCount, kGoal));
}

void DungeonView_SpeedDungeon::UpdateAttributeMonsterInfo() {
    // The same number that SpeedDungeonMonster adds to its dodge, so the label leaves out what a
    // monster has by itself.
    const float dodge = DataTableManager::Instance().SpeedDungeonTableDic[kind.run().stage].dodgeadd;
    Label_Dodge->SetText(Format("{0:p2}", dodge));
}

Widget BossDungeonView::MakeProgress() {
    return Meter("Menu_skull", kit::Gauge(FIELD(Image_RemainDamageGauge), kit::kDanger, FIELD(Label_RemainDamage)));
}

Widget BossDungeonView::MakeMonsterInfo() {
    const ShownValues shown = Shown();
    return Row(InfoTitle(shown.titleKey).Grow(1.7f), Repeat(kAttributeCount, [&](int i) {
                   const std::string number = std::to_string(i);
                   // The label's slot, its name and its icon all use the same number i, which is
                   // also the index of the value shown in it.
                   Widget label = kit::Heading().Bind(FIELD(Label_Attribute[i]));
                   label.Named(std::string(shown.labelName) + number).TextAlign(0).Grow();
                   return Value("Icon_attribute_" + number, std::move(label)).Grow();
               }));
}

void BossDungeonView::UpdateProgress() {
    const DungeonBoss* boss = Boss();
    // A killing blow may leave health below zero, so -5 is shown as 0.
    const double hp = boss ? std::max(boss->hp, 0.0) : 0;
    // Before the boss comes the gauge stands full. After that, 250 health of 1000 gives 0.25.
    Image_RemainDamageGauge->fillAmount = boss ? static_cast<float>(hp) / static_cast<float>(boss->maxHp) : 1;
    Label_RemainDamage->SetText(boss ? Format("{0:#,0}", hp) : kNoValue);
}

void BossDungeonView::UpdateAttributeMonsterInfo() {
    const DungeonBoss* boss = Boss();
    // Shown names a member of Combatant and the boss supplies the object, so one loop serves both
    // kinds of values. A value of 0.3 shows as 30 percent.
    for (int i = 0; i < kAttributeCount; ++i)
        Label_Attribute[i]->SetText(boss ? Format("{0:p0}", (boss->*Shown().values)[i]) : kNoValue);
}

void DungeonView_RaidDungeon::Build() {
    // Must run first, as it creates the two buttons whose name and actions are changed below.
    BossDungeonView::Build();
    Button_Proceeding->name = "Button_RaidProceeding";
    // Replaces the action set by the base, though the new one leads to the same ButtonProceeding.
    Button_Proceeding->Get<Button>()->action = [this] { ButtonRaidProceeding(); };
    Button_Exit->Get<Button>()->action = [this] { ButtonExitRaidDungeon(); };
}

const DungeonBoss* DungeonView_RaidDungeon::Boss() const {
    // Asked for anew at each call and not kept, since the next run puts another boss in the
    // handle.
    return RaidDungeonManager::Instance().raidDungeonMonster.Get();
}

BossDungeonView::ShownValues DungeonView_RaidDungeon::Shown() const {
    return {&Combatant::attributePenetrate, "dungeon_penetration", "Label_AttributePenetrate_"};
}

const DungeonBoss* DungeonView_AttributeDungeon::Boss() const {
    return AttributeDungeonManager::Instance().attributeDungeonMonster.Get();
}

BossDungeonView::ShownValues DungeonView_AttributeDungeon::Shown() const {
    return {&Combatant::attributeReduce, "dungeon_reduce", "Label_AttributeReduce_"};
}

void DungeonView::Build() {
    // Hidden at first, so the lobby is not faded until Show switches a view on and its OnEnable
    // runs.
    Embed(FIELD(DungeonView_SpeedDungeon)).Hidden().Into(node());
    Embed(FIELD(DungeonView_RaidDungeon)).Hidden().Into(node());
    Embed(FIELD(DungeonView_AttributeDungeon)).Hidden().Into(node());
}

}  // namespace mirelo
