// The views of the three dungeons, and the part of the main screen that holds them.
#pragma once

#include "battle/stage/hit_rule.h"
#include "dungeon/views/dungeon_run_view.h"

namespace mirelo {

// Naming these two classes is enough here, as the header uses them only through a pointer to
// member and a plain pointer.
class Combatant;
class DungeonBoss;

class DungeonView_SpeedDungeon : public DungeonRunView {
public:
    DungeonView_SpeedDungeon() : DungeonRunView(kSpeedDungeon) {}

    Label *Label_MonsterKillCount = nullptr, *Label_Dodge = nullptr;

    // Opens the protected UpdateStatus to the manager, which calls it each frame of a run and once
    // more at its end.
    void UpdateSpeedDungeonStatus() { UpdateStatus(); }
    void SetSpeedDungeonOverStatus(bool isClear) { SetOverStatus(isClear); }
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
    // Indexed by attribute number. The entries are null until Build has bound the labels, so
    // values can be written only after that.
    std::array<Label*, kAttributeCount> Label_Attribute{};

    // Called by Init, when there may be no boss, and by the manager once the boss has spawned.
    void UpdateAttributeMonsterInfo() override;

protected:
    using DungeonRunView::DungeonRunView;

    struct ShownValues {
        // Says which table of a Combatant to read without needing one at hand, so it can be given
        // before the boss exists.
        AttributeValues Combatant::*values;
        // These do not own their text, so an override must return literals or other strings that
        // outlive the call.
        std::string_view titleKey, labelName;
    };
    // Used while the widgets are built and again at each update of the values, so it must not
    // depend on a boss being there.
    virtual ShownValues Shown() const = 0;
    virtual const DungeonBoss* Boss() const = 0;  // null until it has come

private:
    Widget MakeProgress() override;
    Widget MakeMonsterInfo() override;
    void UpdateProgress() override;
};

class DungeonView_RaidDungeon : public BossDungeonView {
public:
    DungeonView_RaidDungeon() : BossDungeonView(kRaidDungeon) {}

    void UpdateRaidDungeonStatus() { UpdateStatus(); }
    void SetRaidDungeonOverStatus(bool isClear) { SetOverStatus(isClear); }
    void ButtonRaidProceeding() { ButtonProceeding(); }
    void ButtonExitRaidDungeon() { ButtonExit(); }

    // Points the proceeding and exit buttons at the two raid methods above. The attribute view
    // keeps the actions it inherits.
    void Build() override;

private:
    ShownValues Shown() const override;
    const DungeonBoss* Boss() const override;
};

class DungeonView_AttributeDungeon : public BossDungeonView {
public:
    DungeonView_AttributeDungeon() : BossDungeonView(kAttributeDungeon) {}

    // The manager's ShowStatus ends up here, so clock and boss health are refreshed together.
    void UpdateAttributeDungeonStatus() { UpdateStatus(); }
    void SetAttributeDungeonOverStatus(bool isClear) { SetOverStatus(isClear); }

private:
    ShownValues Shown() const override;
    const DungeonBoss* Boss() const override;
};

class DungeonView : public Component {
public:
    // The members bear the names of their types, and inside this class the plain name means the
    // member. The types therefore need the namespace in front.
    mirelo::DungeonView_SpeedDungeon* DungeonView_SpeedDungeon = nullptr;
    mirelo::DungeonView_RaidDungeon* DungeonView_RaidDungeon = nullptr;
    mirelo::DungeonView_AttributeDungeon* DungeonView_AttributeDungeon = nullptr;

    // The manager keeps the returned pointer for the rest of the run and sends its updates through
    // it.
    mirelo::DungeonView_SpeedDungeon* ShowSpeedDungeonView() { return Show(DungeonView_SpeedDungeon); }
    mirelo::DungeonView_RaidDungeon* ShowRaidDungeonView() { return Show(DungeonView_RaidDungeon); }
    mirelo::DungeonView_AttributeDungeon* ShowAttributeDungeonDungeonView() {
        return Show(DungeonView_AttributeDungeon);
    }

    void Build() override;

private:
    template <class View>
    static View* Show(View* view) {
        // The view must have been embedded by Build, as the pointer is not tested. On a retry it
        // is already active, and Init alone readies it for the new run.
        view->node().SetActive(true);
        view->Init();
        return view;
    }
};

}  // namespace mirelo
