// The managers of the three dungeons: what each adds to a run.
#pragma once

#include "core/scene_singleton.h"
#include "dungeon/runs/dungeon_run.h"

namespace mirelo {

// Endless waves, of which enough must fall in time.
class SpeedDungeonManager : public SceneSingleton<SpeedDungeonManager>, public DungeonRun {
public:
    SpeedDungeonManager() : DungeonRun(*this, kSpeedDungeon) {}

    int monsterKillCount = 0;

    void SpeedDungeonInit(int enterStage) { Begin(enterStage); }
    void SpeedDungeonMonsterSpawn();
    void SetSpeedDungeonOver(bool isClear) { End(isClear); }

    void Update() override { CountDown(); }

private:
    void ResetProgress() override { monsterKillCount = 0; }
    DungeonRunView& ShowView() override;
    void Spawn() override { SpeedDungeonMonsterSpawn(); }
};

class RaidDungeonManager : public SceneSingleton<RaidDungeonManager>, public BossRun {
public:
    RaidDungeonManager() : BossRun(*this, kRaidDungeon) {}

    void RaidDungeonInit(int enterStage) { Begin(enterStage); }
    void SetRaidDungeonOver(bool isClear) { End(isClear); }

    void Update() override { CountDown(); }

private:
    DungeonRunView& ShowView() override;
    void StopMonsters() override;
};

class AttributeDungeonManager : public SceneSingleton<AttributeDungeonManager>, public BossRun {
public:
    AttributeDungeonManager() : BossRun(*this, kAttributeDungeon) {}

    void AttributeDungeonInit(int enterStage) { Begin(enterStage); }
    void SetAttributeDungeonOver(bool isClear) { End(isClear); }

    void Update() override { CountDown(); }

private:
    DungeonRunView& ShowView() override;
};

}  // namespace mirelo
