/*
 * Builds a special chest with four item slots in a row, then fills the slots and plays the
 * opening. Build has to run before Init, which uses the slots and the animation that Build binds.
 */
#include "meta/rewards/chest_multiple_reward_popup.h"

#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "growth/slots/item_slot.h"
#include "meta/rewards/reveal.h"
#include "shell/kit/kit.h"

namespace mirelo {

void ChestMultipleRewardPopup::Build() {
    const auto slot = [this](int i) { return Embed(FIELD(ItemSlot[i])).Size(kit::kLargeCell); };
    ActiveAnimation = &node().Add<Reveal>(
        RevealParts{.vessel = Vessel::SpecialChest,
                    .header = kit::Title("chestreward_header"),
                    .prize = Row(Repeat(std::ssize(ItemSlot), slot)).Gap(kit::kLargeGap).Justify(0.5f),
                    .light = [this] { return ColorManager::SetGradeColor(bestGrade); }});
}

void ChestMultipleRewardPopup::Init(int rewardUid_1, int rewardUid_2, int rewardUid_3, int rewardUid_4) {
    const std::array uids{rewardUid_1, rewardUid_2, rewardUid_3, rewardUid_4};
    std::vector<Node*> cards;
    bestGrade = 0;
    for (size_t i = 0; i < uids.size(); ++i) {
        // The namespace is needed here, because the member array ItemSlot hides the class of that
        // name.
        mirelo::ItemSlot& slot = *ItemSlot[i];
        slot.Init(uids[i]);
        slot.Image_Use->SetActive(false);
        slot.Button_ItemSlot->RemoveAllListeners();
        // The light takes the colour of the highest grade: grades 2, 5, 3 and 1 give 5.
        bestGrade = std::max(bestGrade, DataTableManager::Instance().ItemTableDic[slot.index].grade);
        cards.push_back(&slot.node());
    }
    ActiveAnimation->Play(std::move(cards));
}

}  // namespace mirelo
