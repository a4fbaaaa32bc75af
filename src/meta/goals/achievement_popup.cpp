/*
 * Builds one slot per achievement series and claims everything that is ready in one press. Build
 * creates the slots, Init then points each at its series, and ClaimAll drives their RewardClaim.
 */
#include "meta/goals/achievement_popup.h"

#include "growth/common/toasts.h"
#include "meta/goals/achievement_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void AchievementPopup::Build() {
    auto slots = Repeat(kAchievementSeriesCount, [this](int i) { return Embed(FIELD(AchievmentSlot[i])); });
    kit::Dialog(
        node(), "achievement_header",
        Column(kit::List(Column(std::move(slots)).Gap(kit::kSmallGap)),
               kit::Entry(kit::Note("achievement_guide"),
                          kit::MainButton("common_claimall").Bind(FIELD(Button_ClaimAll)).OnPress(ACTION(ClaimAll)))),
        {.wide = true});
}

void AchievementPopup::Init() {
    for (int i = 0; i < kAchievementSeriesCount; ++i) AchievmentSlot[i]->Init(AchievementSeriesBase(i));
}

void AchievementPopup::ClaimAll() {
    const UserDataManager& user = UserDataManager::Instance();
    const int stonesBefore = user.Stone();
    bool claimedAny = false;
    // A series may have several reached targets waiting, so each slot is asked until it refuses. A
    // success raises the claim count, which moves the slot on to a later row and so brings the
    // loop to an end.
    for (AchievementSlot* slot : AchievmentSlot) {
        while (slot->RewardClaim(true)) claimedAny = true;
    }
    if (!claimedAny) return ToastRefusal("message_nomorereward");
    // The balance difference sums claims of differing sizes.
    PopupManager::Instance().Show_RewardPopup(ResType::Stone, user.Stone() - stonesBefore);
    AchievementManager::Instance().CheckAchievement();
}

}  // namespace mirelo
