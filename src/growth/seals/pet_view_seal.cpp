/*
 * Puts the seal tabs over a single SealSlot panel, which SetSealData refills for the chosen type.
 */
#include "growth/seals/pet_view_seal.h"

#include "growth/seals/seal_slot.h"
#include "player/seal_rules.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"

namespace mirelo {

void PetView_Seal::Build() {
    // Indexed by seal type, so it needs an entry for each of the kTypeCount types, in their order.
    static constexpr Badge kDots[] = {Badge::PetNoti_Seal_Sub0, Badge::PetNoti_Seal_Sub1, Badge::PetNoti_Seal_Sub2};
    auto types = Repeat(seals::kTypeCount, [this](int type) {
        return kit::Tab(Format("seal{0}", type), Format("Icon_seal_{0}", type),
                        [this, type] { return openType == type; })
            .Bind(FIELD(Button_SealType[type]))
            .OnPress(ACTION(SetSealData, type))
            .Add(kit::BadgeDot(kDots[type]));
    });
    Column(kit::TabBar(std::move(types)), Embed(FIELD(SealSlot)).Grow()).Into(node());
    // Read only after Embed has supplied SealSlot.
    SelectTween = SealSlot->EmblemTween;
}

void PetView_Seal::SetSealData(int sealType) {
    // Remembered so that OnEnable reopens the same tab.
    openType = sealType;
    SealSlot->Init(sealType);
    SelectTween->Restart();
}

}  // namespace mirelo
