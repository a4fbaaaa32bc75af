// The panel of one seal: the pieces set so far, its effect, and the items that its next step takes.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/game_rule.h"
#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ItemSlot;
struct SealTableData;

class SealSlot : public Component {
public:
    int type = 0, index = 0;
    std::vector<int> MaterialItem;  // the uids that the next step takes, 0 for one that is missing
    bool materialChecker = false;   // none is
    Label *Label_Name = nullptr, *Label_Effect = nullptr;
    Image *Image_Grade = nullptr, *Image_Base = nullptr, *Image_Center = nullptr;
    std::array<Image*, GameRule::SealMaxProgress> SealPieceSlot_Side{};
    std::vector<ItemSlot*> MaterialSlot;
    Node *Button_Register = nullptr, *Button_ActivateNext = nullptr, *Button_Max = nullptr, *Materials = nullptr;
    ParticleSystem* SpecialChestGetEffect = nullptr;
    TweenAnimation* EmblemTween = nullptr;

    void Init(int sealType);
    void SetButtonRegister() { Advance("message_sealregistrationcomplete"); }
    void SetButtonUpgrade() { Advance("message_sealupgradecomplete"); }

    void Build() override;

private:
    Widget BuildEmblem();
    Widget BuildMaterials();

    void SetProgressData(const SealTableData& row);
    void SetMaterialData(const SealTableData& row);
    void Advance(std::string_view messageKey);
};

}  // namespace mirelo
