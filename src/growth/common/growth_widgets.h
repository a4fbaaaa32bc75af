// The pieces that the growth screens have in common.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace mirelo {

// The two lines at the head of a tab that EquipSlots::ShowGuide fills. It takes what its row has left.
Widget SlotGuideLines(Field<Label> count, Field<Label> guide);

// Floats in the middle of an empty list: a picture of where its things come from, and how to get them.
Widget EmptyListHint(std::string_view sprite, std::string_view key);

// What something does at one level, under a coloured heading.
Widget EffectBlock(std::string_view headingKey, Color color, Field<Label> effect);

// The foot of a detail popup: equip, unequip, or only a way out where the thing is just being looked at.
struct EquipButtons {
    Button *Button_Equip = nullptr, *Button_UnEquip = nullptr, *Button_Confirm = nullptr;

    Widget MakeEquipButtons(Node& popup, Action equip, Action unEquip);
    void ShowEquipButtons(bool canChange, bool isEquipped) const;
};

}  // namespace mirelo
