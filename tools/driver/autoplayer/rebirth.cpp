#include "driver/autoplayer/diary.h"
#include "driver/autoplayer/habits.h"
#include "meta/quests/quest_manager.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {
namespace {

constexpr int kLossesForNewGrade = 4, kLossesForSameGrade = 8;

// A boss that beats him once the day's buff has run out beats a hero a third weaker than he plays the rest of the day,
// so he waits for tomorrow's buff before he gives up this life.
bool IsBuffed() {
    return User().AdsBuffTime() > 0 || User().AdsRemoved();
}

bool IsStuck(const Diary& diary) {
    if (!IsBuffed()) return false;
    const int stage = User().LastStage(), grade = User().RebirthMaxGrade();
    if (stage < Tables().RebirthTableDic[grade].minrebirthstage) return false;
    const RebirthTableData* next = Tables().RebirthTableDic.Find(grade + 1);
    const bool isPromoted = next && stage >= next->conditionstage;
    if (isPromoted && stage == GameRule::maxStage) return true;
    return diary.LossesInARow() >= (isPromoted ? kLossesForNewGrade : kLossesForSameGrade);
}

}  // namespace

void BeRebornIfStuck(Hands& hands, const Diary& diary) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStageRebirth) || !IsStuck(diary)) return;
    if (User().RebirthDailyCount() >= GameRule::RebirthDailyMaxCount || QuestManager::QuestChecker()) return;
    MergeEveryItem(hands);  // what is merged does not wear out
    hands.Open(&Lobby::Button_Rebirth);
    hands.Press("ButtonRebirth");
    const Handle<MainScene> oldLife = MainScene::Instance();
    hands.Press("SetRebirth");
    hands.WaitUntil([&] { return !oldLife; }, 10, "the new life");
}

void TakeStartReward(Hands& hands) {
    if (User().RebirthRewardClaimable()) hands.Press(*MainScene::Instance().Lobby->RebirthRewardSlot);
}

}  // namespace mirelo::autoplay
