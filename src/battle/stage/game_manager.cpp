/*
 * Drives a stage from start-up through its waves and boss to defeat, a dungeon or rebirth.
 * NormalInit clears the field and starts StartUp, which spawns the hero and, after two waits,
 * calls SetNormalPlaying to bring in the first wave and the skills. SetNormalNextMonster then
 * counts the waves, and a defeat leads back to NormalInit after a short delay. The skills and the
 * range trigger share the target list, the hero and the state kept here, so StopStagePlay must
 * halt the skills and pending sequences before the field is handed on.
 */
#include "battle/stage/game_manager.h"

#include "battle/companions/pet_manager.h"
#include "battle/display/hpbar.h"
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/monsters/monster.h"
#include "battle/skills/skill_manager.h"
#include "battle/stage/stage_clear_time.h"
#include "core/common_class.h"
#include "core/pooling_manager.h"
#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/runs/dungeon_managers.h"
#include "engine/motion/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/analytics_manager.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr float kLeaveSeconds = 1.5f;
constexpr float kComboStep = 0.1f;
constexpr int kComboOfAcceleration = 10;

Monster& CopyMonster(int index, Node& parent) {
    return *Instantiate(ResourceManager::Instance().LoadMonsterAsset(std::to_string(index)), parent).Get<Monster>();
}

Monster& TakeWaveMonster(int index, Node& parent) {
    const PoolingManager& pools = PoolingManager::Instance();
    if (index == 2001001) return pools.Pool_Monster_2001001->GetObject<Monster>(parent);
    if (index == 2001002) return pools.Pool_Monster_2001002->GetObject<Monster>(parent);
    return CopyMonster(index, parent);
}

}  // namespace

void GameManager::Build() {
    MonsterObject = &node().AddChild("MonsterObject");
    CharacterObject = &node().AddChild("CharacterObject");
}

void GameManager::Awake() {
    PlayCam = node().GetInParents<Camera>();
    stage = UserDataManager::Instance().LastStage();  // others show it when they start
}

void GameManager::Start() {
    NormalInit();
    // The start-up sequence places the map only after its first wait, and the scene must not open on nothing.
    BackgroundController::Instance().Init(true);
}

void GameManager::RefreshCharacterStats() {
    // Find may give no manager and the hero may not have spawned, in which case there is nothing
    // to refresh.
    if (const GameManager* game = Find(); game && game->character) game->character->SetCharacterStats();
}

void GameManager::NormalInit() {
    ClearField();
    // Back to the first wave, so after a defeat at the boss the stage is replayed from its start.
    monsterCount = 1;
    SetNormalUserData();
    RestartSequence(InitSequence, StartUp());
}

void GameManager::ClearField() {
    CommonClass::ClearChildTransform(*CharacterObject);
    ClearMonsters();
    DismissHelpers();
    SkillManager::Instance().Label_SkillWait->node().SetActive(true);
}

void GameManager::ClearMonsters() {
    const MainScene& scene = MainScene::Instance();
    const PoolingManager& pools = PoolingManager::Instance();
    // The lists are emptied before the nodes go, so that no skill picks a target that is being
    // removed.
    EmptyLists();
    CommonClass::ClearChildTransform(*MonsterObject);
    // The bars hang in layers of MainScene and not under the fighters, so they have to be returned
    // separately.
    CommonClass::ReturnChildTransform(*scene.HpbarCharacter, *pools.Pool_Hpbar_Character);
    CommonClass::ReturnChildTransform(*scene.HpbarMonster, *pools.Pool_Hpbar_Monster);
}

void GameManager::EmptyLists() {
    monsterList.clear();
    skillTargetList.clear();
}

void GameManager::DismissHelpers() {
    SkillManager::Instance().SetSkillAllCear();
    PetManager& pets = PetManager::Instance();
    CommonClass::ClearChildTransform(*pets.PetObject);
    CommonClass::ClearChildTransform(*pets.SpiritObject);
    pets.MarbleOver(true);
}

void GameManager::SetNormalUserData() {
    stage = UserDataManager::Instance().LastStage();
    MainScene& scene = MainScene::Instance();
    scene.UpdateResourceStatus(0);
    scene.UpdateStageStatus();
    scene.CheckRebirhtGuide();
}

void GameManager::SpawnCharacter() {
    character = Instantiate(ResourceManager::Instance().Character.at(0), *CharacterObject).Get<Character>();
    character->Init(kHeroIndex);
}

Sequence GameManager::StartUp() {
    curGameState = GameState::Ready;
    SpawnCharacter();
    PetManager::Instance().Init();
    co_await WaitCache::WaitSeconds(0.5f);
    BackgroundController::Instance().isBackMoveSequence = false;
    BackgroundController::Instance().Init(true);
    co_await WaitCache::WaitSeconds(1.5f);
    SetNormalPlaying();
}

void GameManager::SetNormalPlaying() {
    curGameState = GameState::Normal;
    // Set before SkillManager::Init, which reads it to decide whether an empty slot shows its
    // hint.
    isNormalPlaying = true;
    NormalMonsterSpawn();
    character->SetCharacterAction(Character::CharacterState::Move);
    SkillManager::Instance().Init();
}

Vec3 GameManager::SpawnPosition() const {
    return {character->node().position.x + kSpawnDistance, 0, kMonsterDepth};
}

void GameManager::NormalMonsterSpawn() {
    if (!IsStageRunning()) return;
    const DataTables& tables = DataTableManager::Instance();
    const MonsterTableData& row = tables.MonsterTableDic[tables.StageTableDic[stage].monsterindex];
    for (int i = 0; i < row.spawncount; ++i) {
        Monster& monster = TakeWaveMonster(row.index, *MonsterObject);
        // Monsters line up away from the hero: with a gap of 0.5, the third stands 1 beyond the
        // first.
        monster.Init(row.index, SpawnPosition() + Vec3(i * row.spawnpositiongap, 0, 0));
        monsterList.emplace_back(monster);
    }
    character->SetCharacterStats();
    character->ShowHpbar(false);
    if (monsterCount == 1) {
        MainScene& scene = MainScene::Instance();
        scene.UpdateStageStatus();
        scene.BossUI->SetActive(false);
        CommonClass::ClearChildTransform(*scene.StageClearTime);
    }
    AnalyticsManager::Instance().ReportStageStart(stage);
}

void GameManager::NormalBossSpawn() {
    if (!IsStageRunning()) return;
    const int bossIndex = DataTableManager::Instance().StageTableDic[stage].bossindex;
    Monster& boss = CopyMonster(bossIndex, *MonsterObject);
    boss.isBoss = true;
    boss.Init(bossIndex, SpawnPosition());
    monsterList.emplace_back(boss);

    character->SetCharacterStats();
    // The boss fight begins at full health, taken from maxHp after the stats have been refreshed.
    character->hp = character->maxHp;
    character->ShowHpbar(true);

    MainScene& scene = MainScene::Instance();
    scene.ShowBossBattleUI();
    Instantiate(scene.StageClearTIme, *scene.StageClearTime).Get<StageClearTime>()->Init(GameRule::StageClearTime);
    scene.BossUI->SetActive(true);
    scene.Combo->SetActive(false);
}

void GameManager::SetNormalNextMonster() {
    if (!IsStageRunning()) return;
    // If StageMonsterCount were 5, waves 1 to 4 would be ordinary and wave 5 the boss; the call
    // after the boss raises the count to 6, resets it to 1 and moves to the next stage.
    if (++monsterCount > GameRule::StageMonsterCount) {
        monsterCount = 1;
        SetNormalNextStage();
        return;
    }
    MainScene::Instance().UpdateStageStatus();
    if (monsterCount == GameRule::StageMonsterCount) {
        NormalBossSpawn();
    } else {
        NormalMonsterSpawn();
    }
}

void GameManager::ComboChecker() {
    const bool isFirstKill = ComboSequence == SequenceHandle();
    ++comboCount;
    UserDataManager& user = UserDataManager::Instance();
    if (!isFirstKill && comboCount > user.AchMaxComboCount()) user.SetAchMaxComboCount(comboCount);
    // The count is changed first, here and when the combo runs out, so that the stats are worked
    // out with the new value.
    character->SetCharacterStats();
    if (comboCount >= kComboOfAcceleration) character->RunAccelEffect->SetActive(true);
    MainScene::Instance().UpdateComboCount();
    // A kill restarts the window, so the combo lasts as long as each kill falls within ComboTime
    // of the last.
    RestartSequence(ComboSequence, RunComboWindow());
}

Sequence GameManager::RunComboWindow() {
    for (float time = GameRule::ComboTime; time > 0; time -= kComboStep) {
        MainScene::Instance().Image_ComboTimeGauge->fillAmount = time / GameRule::ComboTime;
        co_await WaitCache::WaitSeconds(kComboStep);
    }
    comboCount = 0;
    MainScene::Instance().UpdateComboCount();
    character->SetCharacterStats();
    character->RunAccelEffect->SetActive(false);
}

void GameManager::StopStagePlay() {
    // A start-up or departure still waiting would otherwise finish later and spawn a wave or
    // restart the stage.
    InitSequence.Stop();
    leaving.Stop();
    BackgroundController::Instance().isBackMoveSequence = false;
    SkillManager::Instance().StopActiveSkills();
    isNormalPlaying = false;
    // Only the lists go here; the monsters' nodes stay until ClearMonsters removes them.
    EmptyLists();
}

void GameManager::SetNormalDefeatedAndNormalInit() {
    if (!IsStageRunning()) return;
    AnalyticsManager::Instance().ReportStageFail(stage);
    StopStagePlay();
    MainScene::Instance().SetStageDefeatedStatus();
    character->SetCharacterAction(Character::CharacterState::Over);
    // The defeated hero stays on the field during the delay, until NormalInit clears it.
    leaving = StartSequence(RestartSoon());
}

Sequence GameManager::RestartSoon() {
    co_await WaitCache::WaitSeconds(kLeaveSeconds);
    NormalInit();
    // Holds only until StartUp switches it off after its first half second.
    BackgroundController::Instance().isBackMoveSequence = true;
}

void GameManager::SetNormalDefeatedAndSpeedDungeonInit(int dungeonStage) {
    EnterDungeon([=] { SpeedDungeonManager::Instance().SpeedDungeonInit(dungeonStage); });
}

void GameManager::SetNormalDefeatedAndRaidDungeonnit(int dungeonStage) {
    EnterDungeon([=] { RaidDungeonManager::Instance().RaidDungeonInit(dungeonStage); });
}

void GameManager::SetNormalDefeatedAndAttributeDungeonInit(int dungeonStage) {
    EnterDungeon([=] { AttributeDungeonManager::Instance().AttributeDungeonInit(dungeonStage); });
}

// The three dungeon entries share this path and differ only in startRun. StopStagePlay comes first
// because it stops leaving, which is then given the new departure.
void GameManager::EnterDungeon(std::function<void()> startRun) {
    StopStagePlay();
    MainScene::Instance().SetDungeonStartStatus();
    character->SetCharacterAction(Character::CharacterState::DungeonStart);
    leaving = StartSequence(HandOverSoon(std::move(startRun)));
}

// startRun is taken by value, so the sequence owns it across the wait; a reference could be left
// dangling once EnterDungeon returns.
Sequence GameManager::HandOverSoon(std::function<void()> startRun) {
    co_await WaitCache::WaitSeconds(kLeaveSeconds);
    startRun();
}

// Clears the field for a rebirth but starts no new run. The state becomes Over first, so
// SkillRange takes no more targets while things are removed.
void GameManager::SetNormalRebirth() {
    curGameState = GameState::Over;
    SetNormalUserData();
    StopStagePlay();
    ClearMonsters();
    DismissHelpers();
    CommonClass::ClearChildTransform(*MainScene::Instance().StageClearTime);
}

}  // namespace mirelo
