// The first tab of the character popup: the hero, what it wears, and its stats.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class CharacterUI;
class ItemSlot;
class StatsPopup;

class CharacterView_Summary : public Component {
public:
    CharacterUI* character = nullptr;
    mirelo::StatsPopup* StatsPopup = nullptr;
    std::array<ItemSlot*, 5> EquipItemSlot{};
    Label *Label_Name = nullptr, *Label_RebirthCount = nullptr, *Label_Power = nullptr, *Label_LifeTime = nullptr;

    void Init();
    void EquipItemSlotUpdate();
    void ButtonPlayTimeReward();

    void Build() override;
    void OnEnable() override { Init(); }
    void Update() override { ShowLifeTime(); }

private:
    Widget Profile();
    Widget EquipCell(int part);
    void ShowLifeTime();
};

}  // namespace mirelo
