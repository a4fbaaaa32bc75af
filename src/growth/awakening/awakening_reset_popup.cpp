/*
 * Offers to undo the awakening levels for gems and gives stones back. Init receives the refund
 * from its caller and stores it with the price, so ResetAwakening pays out and charges exactly
 * what was shown. When the popup is disabled, the awakening view that opened it is told to update.
 */
#include "growth/awakening/awakening_reset_popup.h"

#include "battle/stage/game_manager.h"
#include "growth/awakening/character_view_awakening.h"
#include "growth/common/toasts.h"
#include "meta/rewards/reward_slot.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void AwakeningResetPopup::Build() {
    kit::Dialog(node(), "spiritawakening_reset_header",
                Column(kit::Body("awakeningreset_description"),
                       kit::Well(Column(Embed(FIELD(RewardSlot)).Size(kit::kLargeCell),
                                        kit::Note().Bind(FIELD(Label_FailCount)))),
                       kit::PriceButton("spiritawakening_reset", ResType::Gem, FIELD(Label_CostGem), kit::kDanger)
                           .OnPress(ACTION(ResetAwakening)))
                    .Gap(kit::kLargeGap));
}

void AwakeningResetPopup::Init(int refundStone) {
    stone = refundStone;
    costGem = GameRule::AwakeningResetGemCost;
    Label_CostGem->SetText(std::to_string(costGem));
    Label_FailCount->SetKey("awakeningreset_failcount", UserDataManager::Instance().AwakeningFailCount());
    RewardSlot->Init(ResType::Stone, stone);
}

void AwakeningResetPopup::ResetAwakening() {
    // Payment comes first: if it is refused, levels, fail count and stones stay untouched and the
    // popup remains open.
    if (!PayOrRefuse(ResType::Gem, costGem)) return;
    UserDataManager& user = UserDataManager::Instance();
    user.SetAwakeningLevel({});
    user.SetAwakeningFailCount(0);
    RewardManager::Instance().GetStone(stone);
    // Saved after the levels, the fail count and the stones have all changed, so no save from here
    // holds cleared levels without the refund.
    user.SaveToServerData(false, false, false);
    PopupManager::Instance().Show_RewardPopup(ResType::Stone, stone);
    GameManager::RefreshCharacterStats();
    MainScene::Instance().UpdateCharacterPopupViewData();
    Close();
}

void AwakeningResetPopup::OnDisable() {
    // The handle is tested because the view may not be set or may be gone by the time the popup is
    // disabled.
    if (ParentObject) ParentObject->UpdateAwakeningData();
    SimplePopup::OnDisable();
}

}  // namespace mirelo
