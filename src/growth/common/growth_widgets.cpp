/*
 * Builds small widget groups for the growth screens and binds their labels and buttons to fields
 * of the caller, which fills them later.
 */
#include "growth/common/growth_widgets.h"

#include "shell/kit/kit.h"

namespace mirelo {

Widget SlotGuideLines(Field<Label> count, Field<Label> guide) {
    return Column(kit::Heading().Bind(count).TextAlign(0), kit::Note().Bind(guide).TextAlign(0)).Gap(0).Grow();
}

Widget EmptyListHint(std::string_view sprite, std::string_view key) {
    // The offset is the icon's size plus a gap, which keeps the picture clear of the hint's text.
    return kit::EmptyHint(key).Add(
        kit::Bobbing(kit::Icon(sprite, kit::kLargeIcon)).Float(kTop, {0, -kit::kLargeIcon - kit::kGap}));
}

Widget EffectBlock(std::string_view headingKey, Color color, Field<Label> effect) {
    return kit::Well(Column(kit::Caption(headingKey).Colored(color), kit::Body().Bind(effect)).Gap(kit::kSmallGap));
}

Widget EquipButtons::MakeEquipButtons(Node& popup, Action equip, Action unEquip) {
    // The three share one place, so ShowEquipButtons has to choose between them.
    return Stack(kit::MainButton("common_equip").Bind(FIELD(Button_Equip)).OnPress(std::move(equip)),
                 kit::DangerButton("common_unequip").Bind(FIELD(Button_UnEquip)).OnPress(std::move(unEquip)),
                 kit::ConfirmButton("common_ok").Bind(FIELD(Button_Confirm)).OnPress(kit::Closing(popup)));
}

// Leaves exactly one button active. Without canChange that is the confirm button, whatever
// isEquipped says.
void EquipButtons::ShowEquipButtons(bool canChange, bool isEquipped) const {
    Button_Equip->node().SetActive(canChange && !isEquipped);
    Button_UnEquip->node().SetActive(canChange && isEquipped);
    Button_Confirm->node().SetActive(!canChange);
}

}  // namespace mirelo
