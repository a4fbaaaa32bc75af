// The shop's tab of draws, blue coins and gold, with the artifacts that reward every so many draws.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ArtifactSlot;
class ShopChestSlot;
class ShopResourceSlot;

class ShopView_Item : public Component {
public:
    std::array<mirelo::ShopChestSlot*, 2> ShopChestSlot{}, ShopMarbleChestSlot{};
    std::array<mirelo::ShopResourceSlot*, 3> ShopResourceSlot{}, ShopBlueCoinSlot{};
    Label *Label_GachaCount = nullptr, *Label_MarbleAmount = nullptr;
    Graphic* Image_GachaGauge = nullptr;
    mirelo::ArtifactSlot* ArtifactSlot = nullptr;
    // For the tutorials: one artifact and one marble, the draws that a player who has just reached them can pay for.
    Button *ShopGachaMultipleButton = nullptr, *ShopMarbleGachaButton = nullptr;

    void Init();
    void UpdateChestData();
    void UpdateMarbleChestData();
    void UpdateResourceData();
    void UpdateBlueCoinData();
    void UpdateChestSpecialRewardData();

    void ButtonChestSpecialReward();
    void ButtonGachaInfo();
    void ButtonMarbleGachaInfo();

    void Build() override;
    void OnEnable() override;

private:
    Widget BuildArtifactShelf();
    Widget BuildDrawLevel();
    Widget BuildMarbleShelf();

    Graphic* claimFace = nullptr;
};

}  // namespace mirelo
