// A timed run of a dungeon, from the setting of its field to the end buttons. Each dungeon's manager is one.
#pragma once

#include "dungeon/dungeon_kind.h"
#include "engine/scene/node.h"

namespace mirelo {

class DungeonBoss;

class DungeonRun {
public:
    const DungeonKind& kind;
    int stage = 1;
    float timer = 0;            // seconds left
    bool isProceeding = false;  // from the first spawn to the end

    void Begin(int enterStage);
    // Does nothing unless the run is proceeding, so whatever ends it first decides the result.
    void End(bool isClear);
    DungeonRow Row() const { return kind.row(stage); }

protected:
    DungeonRun(Component& manager, const DungeonKind& kind) : kind(kind), manager(manager) {}
    ~DungeonRun() = default;

    // The steps that the dungeons share.
    void ResetClock();
    DungeonBoss& SpawnBoss();
    void Proceed();    // once the monsters stand
    void CountDown();  // each frame

    // What each does at the turns of a run, in their order.
    virtual void Prepare() = 0;
    virtual void Play() = 0;
    virtual void ShowStatus() = 0;
    virtual void StopMonsters() {}
    virtual void ShowOutcome(bool isClear) = 0;

private:
    Sequence SetUp();
    Sequence WindDown(bool isClear);

    Component& manager;
    SequenceHandle phase;
};

}  // namespace mirelo
