// Runs the idle battle: the hero's arrival, four waves and a boss, the next stage, the combo, and what stops it all.
// Its node stands in the world.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"

namespace mirelo {

class Camera;
class Character;
class Monster;

class GameManager : public SceneSingleton<GameManager> {
public:
    enum class GameState { Ready, Normal, Over, Raid };  // Raid is a dungeon run of any kind

    static constexpr int kStagesPerRegion = 25;
    static constexpr double kSpawnDistance = 5;  // ahead of the hero, just off the screen
    static constexpr double kMonsterDepth = -1;

    Node *CharacterObject = nullptr, *MonsterObject = nullptr;
    Camera* PlayCam = nullptr;
    Handle<Character> character;
    std::vector<Handle<Monster>> monsterList;      // the living ones; the hero goes for the first
    std::vector<Handle<Monster>> skillTargetList;  // those in the skills' range, in order of entry
    GameState curGameState = GameState::Ready;
    int comboCount = 0;
    int stage = 1;
    int monsterCount = 1;  // the wave within the stage; the last is the boss
    bool isNormalPlaying = true;
    SequenceHandle InitSequence, ComboSequence;

    // Character::SetCharacterStats, if there is a hero. Safe to call from anywhere.
    static void RefreshCharacterStats();

    void NormalInit();
    void SetNormalUserData();
    void SetNormalPlaying();
    void NormalMonsterSpawn();
    void NormalBossSpawn();
    void SetNormalNextMonster();
    void SetNormalNextStage();
    void ComboChecker();

    // The ways out of stage play. A dungeon entry or a rebirth cancels whatever start or restart is under way.
    void SetNormalDefeatedAndNormalInit();
    void SetNormalDefeatedAndSpeedDungeonInit(int dungeonStage);
    void SetNormalDefeatedAndRaidDungeonnit(int dungeonStage);
    void SetNormalDefeatedAndAttributeDungeonInit(int dungeonStage);
    void SetNormalRebirth();

    // The steps of setting a field, which the dungeons share.
    void ClearField();     // hero, monsters, bars, skills and companions
    void ClearMonsters();  // both lists, the monsters, and all health bars
    void SpawnCharacter();
    Vec3 SpawnPosition() const;

    // For those whom the fight does not know.
    sigc::signal<void()> monsterKilled;                     // counted in `AchMonsterKillCount`
    sigc::signal<void()> bestStageRaised;                   // `AchMaxStage` is stored
    sigc::signal<void()> unlocksChanged;                    // after that, once its badges are checked
    sigc::signal<void()> stageCleared;                      // a new best or not
    sigc::signal<void(std::string_view name)> tutorialDue;  // may come again for one that has been seen

    void Build() override;
    void Awake() override;
    void Start() override;

private:
    bool IsStageRunning() const { return curGameState == GameState::Normal && isNormalPlaying; }
    Sequence StartUp();
    Sequence RestartSoon();
    Sequence RunComboWindow();
    void EnterDungeon(std::function<void()> startRun);
    Sequence HandOverSoon(std::function<void()> startRun);
    void StopStagePlay();
    void EmptyLists();
    void DismissHelpers();
    void PayRegionReward();
    void RecordBestStage();
    void AnnounceUnlocks();

    SequenceHandle leaving;  // the wait after a defeat or before a dungeon
};

}  // namespace mirelo
