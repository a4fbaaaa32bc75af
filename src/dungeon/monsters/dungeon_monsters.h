// The monsters of the dungeons. Their strength follows the stage of the run, and their deaths decide it.
#pragma once

#include "battle/monsters/monster.h"
#include "dungeon/dungeon_kind.h"

namespace mirelo {

class DungeonMonster : public Monster {
public:
    DungeonMonster(std::string model, const DungeonKind& kind) : Monster(std::move(model)), kind(kind) {}

    void SetMonsterStats(int monsterIndex) override;

protected:
    void Fall(double gold);  // what every death here begins with

    const DungeonKind& kind;
};

class SpeedDungeonMonster : public DungeonMonster {
public:
    explicit SpeedDungeonMonster(std::string model) : DungeonMonster(std::move(model), kSpeedDungeon) {}

    void SetMonsterStats(int monsterIndex) override;
    void SetHpbar() override;
    void SetKilled() override;
};

// Its health is shown by the dungeon's view, and its body stays on the field.
class DungeonBoss : public DungeonMonster {
public:
    DungeonBoss(std::string model, const DungeonKind& kind);

    void SetHpbar() override { hp = maxHp; }
    void SetAttack() override { RestartSequence(strikes, Rage()); }
    void SetKilled() override;

protected:
    // One attack, from the moment its animation begins.
    virtual Sequence Attack() = 0;

private:
    Sequence Rage();
};

class RaidDungeonMonster : public DungeonBoss {
public:
    explicit RaidDungeonMonster(std::string model) : DungeonBoss(std::move(model), kRaidDungeon) {}

    void SetKilled() override;

private:
    Sequence Attack() override;
};

class AttributeDungeonMonster : public DungeonBoss {
public:
    explicit AttributeDungeonMonster(std::string model) : DungeonBoss(std::move(model), kAttributeDungeon) {}

    Template SpitEffect;
    Vec3 attackEffectOffset{0, 0.5, 0};  // where the spit lands, from the hero's feet

    void SetMonsterStats(int monsterIndex) override;

private:
    Sequence Attack() override;

    Template spitFlight;
};

}  // namespace mirelo
