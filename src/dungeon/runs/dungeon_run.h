// A timed run of a dungeon, from the setting of its field to the end buttons. Each dungeon's manager is one.
#pragma once

#include "dungeon/dungeon_kind.h"
#include "engine/scene/node.h"

namespace mirelo {

class DungeonBoss;
class DungeonRunView;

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

    void CountDown();  // the manager calls it each frame

    virtual void ResetProgress() {}
    virtual DungeonRunView& ShowView() = 0;
    virtual void Spawn() = 0;
    virtual void StopMonsters() {}

    DungeonRunView* view = nullptr;

private:
    Sequence SetUp();
    Sequence WindDown(bool isClear);

    Component& manager;
    SequenceHandle phase;
};

// A run that is won by felling one boss.
class BossRun : public DungeonRun {
public:
    Handle<DungeonBoss> boss;

protected:
    using DungeonRun::DungeonRun;
    ~BossRun() = default;

    void Spawn() override;
    void StopMonsters() override;
};

}  // namespace mirelo
