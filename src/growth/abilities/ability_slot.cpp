/*
 * Shows one ability as a pressable card with its icon, stars, name and short description. Build
 * creates the widgets and binds them to the fields, so it has to run before Init, which writes
 * through those pointers. Init keeps the ability's index, and the press handler later uses it to
 * open the matching popup.
 */
#include "growth/abilities/ability_slot.h"

#include "core/resource_manager.h"
#include "growth/common/equip_slots.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

int AbilityLevel(int index) {
    const Ability* owned = UserDataManager::Instance().FindAbility(index);
    return owned ? owned->Level : 0;
}

void AbilitySlot::Build() {
    Widget cell =
        kit::Cell({.icon = FIELD(Image_Icon), .stars = FIELD(Image_Grade)})
            .Size(kit::kLargeIcon)
            .Add(kit::Rounded(kit::kScrim).Add(kit::Icon("Kit_lock", kit::kSmallIcon)).Bind(FIELD(NotPurchased)),
                 kit::EquippedMark().Bind(FIELD(Using)));
    Widget words = Column(kit::Heading().Bind(FIELD(Label_Name)).TextAlign(0),
                          kit::Note().Bind(FIELD(Label_Description)).TextAlign(0));
    kit::Card(Row(std::move(cell), words.Gap(0).Grow(), kit::Icon("Kit_right", kit::kTinyIcon)).Gap(kit::kLargeGap))
        .Pad(kit::kGap)
        .OnPress(ACTION(ButtonAbilitySlot))
        .Into(node());
}

void AbilitySlot::Init(int abilityIndex) {
    index = abilityIndex;
    const int level = AbilityLevel(index);
    // A stored record at level 0 counts the same as no record at all: both show the lock. Level 1
    // is the first that hides it.
    const bool isPurchased = level > 0;
    Label_Name->SetKey(Format("Ability/ability_name_{0}", index));
    Label_Description->SetKey(Format("Ability/ability_simpledesc_{0}", index));
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
    Image_Grade->SetSprite(kit::StarGrade(level));
    Using->SetActive(kAbilitySlots.Holds(index));
    NotPurchased->SetActive(!isPurchased);
}

void AbilitySlot::ButtonAbilitySlot() {
    PopupManager::Instance().Show_AbilityPopup(index);
}

}  // namespace mirelo
