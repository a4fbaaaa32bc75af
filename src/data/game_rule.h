// The fixed rules: whatever is one number or one short list for the whole game. Values per row are in the tables.
// A content or slot is open when its unlock stage is strictly below the best stage reached.
#pragma once

#include <array>
#include <string_view>

namespace mirelo::GameRule {

// Stage battle
inline constexpr float StageClearTime = 15.0f;  // Seconds a boss fight may last.
inline constexpr int maxStage = 1700;
inline constexpr int maxQuest = 1699;
inline constexpr int StageMonsterCount = 5;  // Spawns of a stage; the last is the boss.
inline constexpr float BossStageGoldMultiplier = 10.0f;
inline constexpr float ComboTime = 1.5f;  // Seconds a combo outlives its last kill.
inline constexpr float ComboMovementBuffValuePerCount = 0.05f;
inline constexpr float ComboMovementBuffValueMax = 9.0f;
inline constexpr float TipTalkProbability = 0.2f;

// Dungeons
inline constexpr int DailyDungeonFreeCount = 10;
inline constexpr float SpeedDungeonTime = 30.0f;
inline constexpr int SpeedDungeonMonsterCount = 30;
inline constexpr int SpeedDungeonUnlockStage = 50;
inline constexpr float RaidDungeonTime = 30.0f;
inline constexpr int RaidDungeonUnlockStage = 120;
inline constexpr float AttributeDungeonTime = 30.0f;
inline constexpr int AttributeDungeonUnlockStage = 200;
inline constexpr int SpiritDungeonMaxStage = 30;

// Items
// By item grade.
inline constexpr std::array<float, 8> ItemMergeProbability = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr float ItemMergeFailUpProbability = 0.25f;  // Added per failed merge of the grade.
inline constexpr int DurabilityUpCostGem = 100;
inline constexpr int ItemMaxInventoryCount = 200;

// Books
inline constexpr int BookMaxLevel = 85;
inline constexpr std::array<int, 8> BookItemRewardGem = {0, 50, 100, 200, 300, 500, 700, 1000};  // By grade.
// By next book level.
inline constexpr std::array<int, 8> BookSkillRewardGem = {0, 50, 100, 200, 300, 500, 700, 1000};
// By grade.
inline constexpr std::array<int, 8> BookArtifactRewardGem = {0, 50, 100, 200, 300, 500, 700, 1000};
// By next book level.
inline constexpr std::array<int, 8> BookMarbleRewardGem = {0, 50, 100, 200, 300, 500, 700, 1000};

// Time, offline and saving
inline constexpr int OfflineRewardMinSec = 300;
inline constexpr int OfflineRewardMaxSec = 21600;
inline constexpr int OfflineRewardMonsterKillSec = 10;  // Seconds that count as one kill's gold.
inline constexpr int LifeTimeRewardTimeSeconds = 1800;
inline constexpr float DataSaveTimeSecond = 600.0f;
inline constexpr int RankingRefreshTime = 300;  // Seconds.

// Advertisement buff and free gems
inline constexpr int AdsBuffDailyMaxCount = 10;
// By the day's purchase number.
inline constexpr std::array<int, 12> AdsBuffGemCost = {50, 100, 150, 200, 250, 300, 300, 300, 300, 300, 300, 300};
inline constexpr int AdsBuffDailyAdsMaxCount = 10;
inline constexpr int DailyMaxFreeGemCount = 10;
inline constexpr int DailyFreeGemAmount = 60;

// Hero awakening
inline constexpr int AwakeningResetGemCost = 100;

// Artifacts
inline constexpr std::array<int, 4> ArtifactSlotUnlockStage = {0, 125, 325, 625};
inline constexpr float ArtifactUpgradeEffect_Own = 0.01f;  // Per upgrade level.
inline constexpr float ArtifactUpgradeEffect_Equip = 0.01f;
inline constexpr std::array<int, 8> ArtifactMaxUpgrade = {0, 10, 20, 30, 40, 50, 60, 70};  // By grade.
// By evolution level.
inline constexpr std::array<float, 8> ArtifactEvolutionEffect_Own = {0.0f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f, 3.2f, 6.4f};
inline constexpr std::array<float, 8> ArtifactEvolutionEffect_Equip = {0.0f, 0.1f, 0.2f, 0.4f, 0.8f, 1.6f, 3.2f, 6.4f};
// Upgrade level needed, by the evolution level to reach.
inline constexpr std::array<int, 8> ArtifactEvolutionCondition = {0, 10, 20, 30, 40, 50, 60, 70};
inline constexpr std::array<int, 8> ArtifactEvolutionGemCost = {0, 300, 500, 700, 1000, 1500, 2000, 3000};
inline constexpr std::array<int, 8> ArtifactEvolutionMaxLevel = {0, 1, 2, 3, 4, 5, 6, 7};  // By grade.
// Multiplies the own effects of an artifact whose package was bought.
inline constexpr float PackageEffect = 2.0f;

// Skills
inline constexpr std::array<int, 8> SkillSlockUnlockStage = {5, 10, 15, 35, 75, 225, 375, 525};
inline constexpr std::array<float, 5> SkillCombinationEffect = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
// By owned level; 0 is not owned.
inline constexpr std::array<int, 8> SkillWeightMultiplier = {128, 64, 32, 16, 8, 4, 2, 1};
inline constexpr int SkillReRollCostGem = 50;

// Rebirth
// Dust per worn-out item, by grade.
inline constexpr std::array<int, 8> RebirthItemPoint = {0, 0, 0, 0, 1, 5, 25, 125};
// Dust per skill, by level.
inline constexpr std::array<int, 8> RebirthSkillPoint = {0, 0, 0, 0, 1, 5, 25, 125};
inline constexpr int RebirthDailyMaxCount = 10;
inline constexpr int RebirthMaxGrade = 19;

// Guide quest
// One entry is picked uniformly.
inline constexpr std::array<std::string_view, 3> SpecialQuestChestProbability_0 = {"skill", "item", "item"};

// Spirits
inline constexpr int SpiritMaxLevel = 75;
// Materials 1001 to 1004, times the number of the step.
inline constexpr std::array<int, 4> SpiritAwakeningBaseMaterials = {6, 4, 2, 1};
inline constexpr int SpiritAwakeningResetGemCost = 100;
inline constexpr float SpiritAwakeningMaterialsResetRatio = 0.8f;

// Marbles
inline constexpr std::array<int, 4> MarbleSlotUnlockStage = {0, 185, 475, 725};
// Copies for the next evolution, at level - grade + 1.
inline constexpr std::array<int, 8> MarblePieceCount = {1, 4, 10, 35, 100, 250, 400, 9999};
// By level.
inline constexpr std::array<int, 8> MarbleEvolutionGemCost = {0, 100, 300, 500, 700, 1000, 2000, 9999};
inline constexpr int MarbleMaxLevel = 7;

// Abilities
inline constexpr std::array<int, 4> AbilitySlotUnlockStage = {0, 160, 420, 570};
inline constexpr int AbilityMaxLevel = 7;

// Seals
inline constexpr int SealMaxGrade = 7;
inline constexpr int SealMaxProgress = 10;

// Daily missions
inline constexpr int DailyMissionAllClearRewardGem = 150;

// Content unlock stages
inline constexpr int ContentsUnlockStageAdsBuff = 6;
inline constexpr int ContentsUnlockStageNotice = 10;
inline constexpr int ContentsUnlockStageRanking = 10;
inline constexpr int ContentsUnlockStageBook = 12;
inline constexpr int ContentsUnlockStageShop = 20;
inline constexpr int ContentsUnlockStagePet = 20;
inline constexpr int ContentsUnlockStageDailyMission = 30;
inline constexpr int ContentsUnlockStageAchievement = 40;
inline constexpr int ContentsUnlockStageAwakening = 40;
inline constexpr int ContentsUnlockStageDungeon = 50;
inline constexpr int ContentsUnlockStageSpirit = 50;
inline constexpr int ContentsUnlockStageRebirth = 100;
inline constexpr int ContentsUnlockSpiritAwakening = 175;
inline constexpr int ContentsUnlockMarble = 85;
inline constexpr int ContentsUnlockPiggyBank = 135;
inline constexpr int ContentsUnlockAbility = 60;
inline constexpr int ContentsUnlockSeal = 145;
inline constexpr int ContentsUnlockSeal1 = 265;
inline constexpr int ContentsUnlockSeal2 = 675;

// Grade pass conditions
inline constexpr int PassConditionBronzeRebirthGrade = 5;
inline constexpr int PassConditionBronzeBookItemGrade = 5;
inline constexpr int PassConditionBronzeBookItemCount = 5;
inline constexpr int PassConditionBronzeBookSkillGrade = 5;
inline constexpr int PassConditionBronzeBookSkillCount = 4;
inline constexpr int PassConditionBronzeBookArtifactGrade = 4;
inline constexpr int PassConditionBronzeBookArtifactCount = 4;
inline constexpr int PassConditionBronzeBookMarbleStarCount = 60;
inline constexpr int PassConditionSilverRebirthGrade = 10;
inline constexpr int PassConditionSilverBookItemGrade = 6;
inline constexpr int PassConditionSilverBookItemCount = 5;
inline constexpr int PassConditionSilverBookSkillGrade = 6;
inline constexpr int PassConditionSilverBookSkillCount = 4;
inline constexpr int PassConditionSilverBookArtifactGrade = 5;
inline constexpr int PassConditionSilverBookArtifactCount = 4;
inline constexpr int PassConditionSilverBookMarbleStarCount = 80;
inline constexpr int PassConditionGoldRebirthGrade = 15;
inline constexpr int PassConditionGoldBookItemGrade = 7;
inline constexpr int PassConditionGoldBookItemCount = 5;
inline constexpr int PassConditionGoldBookSkillGrade = 7;
inline constexpr int PassConditionGoldBookSkillCount = 4;
inline constexpr int PassConditionGoldBookArtifactGrade = 6;
inline constexpr int PassConditionGoldBookArtifactCount = 4;
inline constexpr int PassConditionGoldBookMarbleStarCount = 100;

// Piggy bank
inline constexpr int PiggyBankDepositGem = 100;
inline constexpr int PiggyBankWithdrawNormalGem = 1000;
inline constexpr int PiggyBankWithdrawCashGem = 2500;
inline constexpr int PiggyBankDepositMaxCount = 3;

}  // namespace mirelo::GameRule
