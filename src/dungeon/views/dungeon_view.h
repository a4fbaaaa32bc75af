// The views of the three dungeons, and the part of the main screen that holds them.
#pragma once

#include "battle/stage/hit_rule.h"
#include "dungeon/views/dungeon_run_view.h"

namespace mirelo {

class Combatant;
class DungeonBoss;

class DungeonView_SpeedDungeon : public DungeonRunView {
public:
    DungeonView_SpeedDungeon() : DungeonRunView(kSpeedDungeon) {}

    Label *Label_MonsterKillCount = nullptr, *Label_Dodge = nullptr;

    void UpdateAttributeMonsterInfo() override;

private:
    Widget MakeProgress() override;
    Widget MakeMonsterInfo() override;
    void UpdateProgress() override;
};

// Shows the boss's health, and one of its values for each attribute.
class BossDungeonView : public DungeonRunView {
public:
    Graphic* Image_RemainDamageGauge = nullptr;
    Label* Label_RemainDamage = nullptr;
    std::array<Label*, kAttributeCount> Label_Attribute{};

    void UpdateAttributeMonsterInfo() override;

protected:
    using DungeonRunView::DungeonRunView;

    struct ShownValues {
        AttributeValues Combatant::*values;
        std::string_view titleKey, labelName;
    };
    virtual ShownValues Shown() const = 0;

private:
    const DungeonBoss* Boss() const;
    Widget MakeProgress() override;
    Widget MakeMonsterInfo() override;
    void UpdateProgress() override;
};

class DungeonView_RaidDungeon : public BossDungeonView {
public:
    DungeonView_RaidDungeon() : BossDungeonView(kRaidDungeon, "Button_RaidProceeding") {}

private:
    ShownValues Shown() const override;
};

class DungeonView_AttributeDungeon : public BossDungeonView {
public:
    DungeonView_AttributeDungeon() : BossDungeonView(kAttributeDungeon) {}

private:
    ShownValues Shown() const override;
};

class DungeonView : public Component {
public:
    mirelo::DungeonView_SpeedDungeon* DungeonView_SpeedDungeon = nullptr;
    mirelo::DungeonView_RaidDungeon* DungeonView_RaidDungeon = nullptr;
    mirelo::DungeonView_AttributeDungeon* DungeonView_AttributeDungeon = nullptr;

    DungeonRunView& ShowSpeedDungeonView() { return Show(*DungeonView_SpeedDungeon); }
    DungeonRunView& ShowRaidDungeonView() { return Show(*DungeonView_RaidDungeon); }
    DungeonRunView& ShowAttributeDungeonDungeonView() { return Show(*DungeonView_AttributeDungeon); }

    void Build() override;

private:
    static DungeonRunView& Show(DungeonRunView& view);
};

}  // namespace mirelo
