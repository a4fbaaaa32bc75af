/*
 * Lays out one pill for each of four consecutive materials and fills them from an array of counts.
 * Index i means Material_1001 + i in both methods, so the two must keep the same order.
 */
#include "growth/common/awakening_material_list.h"

#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void AwakeningMaterialList::Build() {
    Row(Repeat(kKinds, [this](int i) {
        const auto type = static_cast<ResType>(static_cast<int>(ResType::Material_1001) + i);
        return kit::Pill(kit::Amount(type, FIELD(Label_AwakeningMaterialCount[i])))
            .Pad(kit::kSmallGap)
            .Bind(FIELD(AwakeningMaterialSlot[i]));
    })).Into(node());
}

// With counts {0, 2, 0, 0} and spirit awakening unlocked, one pill is left, reading "x2".
void AwakeningMaterialList::Init(const std::array<int, kKinds>& counts) {
    for (int i = 0; i < kKinds; ++i) {
        AwakeningMaterialSlot[i]->SetActive(counts[i] > 0);
        Label_AwakeningMaterialCount[i]->SetText(Format("x{0}", counts[i]));
    }
    node().SetActive(std::ranges::max(counts) > 0 &&
                     UserDataManager::Instance().IsUnlocked(GameRule::ContentsUnlockSpiritAwakening));
}

}  // namespace mirelo
