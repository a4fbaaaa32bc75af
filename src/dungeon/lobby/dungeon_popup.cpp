/*
 * Init fills the lobby's panels, and ShowDungeonEnterPopup fills the enter panel for one dungeon,
 * giving each of its two offers a button action bound to a stage. Those actions go through
 * `kEnter` and `kQuickClear` to EnterDungeon and QuickClearDungeon. Both turn to the ticket popup
 * when no ticket is held; the first then leaves the lobby for a run, while the second takes the
 * ticket and pays at once. `panels`, `kDungeons` and the two method arrays share one order, so one
 * index serves them all.
 */
#include "dungeon/lobby/dungeon_popup.h"

#include "battle/stage/game_manager.h"
#include "dungeon/lobby/no_dungeon_ticket_popup.h"
#include "engine/ui/canvas_group.h"
#include "growth/common/toasts.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/rewards/reward_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/buttons.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// In the order of `kDungeons`.
constexpr std::array kEnter{&DungeonPopup::EnterSpeedDungeon, &DungeonPopup::EnterRaidDungeon,
                            &DungeonPopup::EnterAttributeDungeon};
constexpr std::array kQuickClear{&DungeonPopup::QuickClearSpeedDungeon, &DungeonPopup::QuickClearRaidDungeon,
                                 &DungeonPopup::QuickClearAttributeDungeon};

// All zeros before the first stage and after the last.
DungeonRow RowOrNone(const DungeonKind& kind, int stage) {
    // Keeps stage 0 and the stage after the last away from the table lookup.
    return stage >= 1 && stage <= GameRule::SpiritDungeonMaxStage ? kind.row(stage) : DungeonRow{};
}

// The next stage to clear, held at the last one. If the maximum were 50, both 49 and 50 cleared
// stages would show 50.
int ShownStage(const DungeonKind& kind) {
    return std::min(kind.clearedStage() + 1, GameRule::SpiritDungeonMaxStage);
}

}  // namespace

void DungeonPopup::Init() {
    UpdateDungeonTicketData();
    CheckDungeonNoti();
    for (size_t i = 0; i < panels.size(); ++i) {
        const DungeonKind& kind = *kDungeons[i];
        const Panel& panel = panels[i];
        panel.Label_Stage->SetKey("dungeon_stage", ShownStage(kind));
        panel.Label_RecommendPower->SetKey("recommendpower", kind.row(ShownStage(kind)).recommendpower);
        panel.Label_Limit->SetKey("dungeon_levellimit", kind.unlockStage);
        panel.BaseInfo->SetActive(kind.IsUnlocked());
        panel.Lock->SetActive(!kind.IsUnlocked());
    }
}

// The count stands in three labels that are set as plain text, so this has to be called again
// whenever the number of tickets changes.
void DungeonPopup::UpdateDungeonTicketData() {
    Label_DungeonTicket->SetText(std::to_string(UserDataManager::Instance().DungeonCount()));
    for (const Offer* offer : {&quickClear, &challenge}) offer->Label_Cost->SetText(TicketCostText());
}

void DungeonPopup::CheckDungeonNoti() {
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i].Noti->SetActive(UserDataManager::Instance().HasTempNoti(kDungeons[i]->notice));
    NotiManager::Instance().NotiCheck_DungeonNoti();
}

void DungeonPopup::ShowDungeonEnterPopup(std::string_view dungeon) {
    const DungeonKind* kind = DungeonKind::Find(dungeon);
    if (!kind) return;
    if (!kind->IsUnlocked()) return ToastRefusal("message_cannotenterdungeon");
    DungeonEnterPopup->node().SetActive(true);
    PopupManager::Instance().AddOpenPopupStack(DungeonEnterPopup->node());
    Label_DungeonName->SetKey(kind->NameKey());
    Label_DungeonAdvice->SetKey("Dungeon/" + kind->row(ShownStage(*kind)).description);
    Image_Dungeon->SetSprite(FindSprite("Dungeon_" + std::string(kind->name)));

    // Find returns only pointers out of `kDungeons`, so the search succeeds and `place` is a valid
    // index.
    const auto place = std::ranges::find(kDungeons, kind) - kDungeons.begin();
    // With 4 stages cleared, the quick clear repeats stage 4 and the challenge is stage 5. With
    // none cleared the quick clear gets stage 0, and with all cleared the challenge gets one past
    // the last; Offer::Show marks either as unavailable.
    const int quickClearStage = kind->clearedStage(), enterStage = quickClearStage + 1;
    // The action keeps its own copy of the stage. A quick clear does not raise the cleared stage,
    // so the copy still holds when the button is pressed again.
    quickClear.Show(*kind, quickClearStage, [=, this] { (this->*kQuickClear[place])(quickClearStage); });
    quickClear.slots[1]->Init(ResType::Gold, DungeonBossGold());
    challenge.Show(*kind, enterStage, [=, this] { (this->*kEnter[place])(enterStage); });
    // Past the last stage this is 0, which hides the gem slot below.
    const int gems = RowOrNone(*kind, enterStage).firstcleargem;
    challenge.slots[1]->Init(ResType::Gem, gems);
    challenge.slots[1]->node().SetActive(gems > 0);
    UpdateDungeonTicketData();

    // The notice must go before the check, or the panel's dot would stay lit after the dungeon has
    // been opened.
    UserDataManager::Instance().RemoveTempNoti(kind->notice);
    CheckDungeonNoti();
}

void DungeonPopup::Offer::Show(const DungeonKind& kind, int stage, std::function<void()> take) const {
    const DungeonRow row = RowOrNone(kind, stage);
    // A `monsterindex` of 0 marks the empty row from RowOrNone, so a real stage needs another
    // value to be offered.
    const bool isOffered = row.monsterindex != 0;
    button->node().SetActive(isOffered);
    button->action = std::move(take);
    Unavailable->SetActive(!isOffered);
    Label_Stage->SetKey("dungeon_stage", stage);
    slots[0]->Init(kind.SpiritType(), row.rewardspirit);
}

void DungeonPopup::ShowNoDungeonTicketPopup() {
    // Set before opening, because a purchase calls back into this popup to refresh its tickets.
    NoDungeonTicketPopup->ParentPopup = this;
    NoDungeonTicketPopup->Open();
}

void DungeonPopup::EnterDungeon(const DungeonKind& kind, int stage) {
    if (!kind.IsUnlocked()) return ToastRefusal("message_cannotenterdungeon");
    if (UserDataManager::Instance().DungeonCount() <= 0) return ShowNoDungeonTicketPopup();
    (GameManager::Instance().*kind.leaveStageFor)(stage);
    Close();
    MainScene::Instance().LobbyObject->interactable = false;
    // The mission counts the entry, whatever the outcome of the run.
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionDungeon);
}

void DungeonPopup::QuickClearDungeon(const DungeonKind& kind, int stage) {
    if (UserDataManager::Instance().DungeonCount() <= 0) return ShowNoDungeonTicketPopup();
    // Spirits and gold are worked out once, so the payment and the reward popup use the same
    // figures. The gems of a first clear are not part of a quick clear.
    const int spirits = kind.row(stage).rewardspirit;
    const double gold = DungeonBossGold();
    RewardManager& rewards = RewardManager::Instance();
    rewards.ConsumeCost(ResType::DungeonTicket, 1);
    kind.GrantSpirits(spirits);
    rewards.GetGold(gold);
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionDungeon);
    PopupManager::Instance().Show_RewardPopup(kind.SpiritType(), spirits, ResType::Gold, gold);
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
    UpdateDungeonTicketData();
}

}  // namespace mirelo
