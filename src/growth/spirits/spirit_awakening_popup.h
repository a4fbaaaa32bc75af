// The awakening of one spirit: each step pays materials and raises one of its effects at random.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/game_rule.h"
#include "player/spirit_rules.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;
class SpiritAwakeningEffectPopup;
class SpiritAwakeningEffectSlot;

// State and widgets of the popup. The numbers below are copies made by Init and go stale when the
// spirit changes by another route.
class SpiritAwakeningPopup : public SimplePopupDisableOnly {
public:
    using MaterialLabels = std::array<Label*, spirits::kMaterialKinds>;
    static constexpr int costGem = GameRule::SpiritAwakeningResetGemCost;

    std::string type;
    // The target's index, its cap and the sum of its awakening levels; -1 means that no spirit has
    // been set yet.
    int targetIndex = -1, maxLevel = 1, totalLevel = 0;
    spirits::MaterialCounts refund{};  // as the reset panel shows it
    // Filled by Build and unchanged afterwards, so that targetPool stays valid.
    std::vector<SpiritAwakeningTableData> AwakeningEffectList_Wolf, AwakeningEffectList_Death,
        AwakeningEffectList_Dragon;
    // A view of one of the three lists, chosen by targetIndex; it owns nothing.
    std::span<const SpiritAwakeningTableData> targetPool;
    Label *Label_Header = nullptr, *Label_RemainCount = nullptr, *Label_CostGem = nullptr;
    Image* Image_Spirit = nullptr;
    // As many slots as the longest list has effects; the surplus is hidden for the other spirits.
    std::vector<mirelo::SpiritAwakeningEffectSlot*> SpiritAwakeningEffectSlot;
    MaterialLabels Label_MaterialCount{}, Label_ResetMaterialCount{};
    mirelo::SpiritAwakeningEffectPopup* SpiritAwakeningEffectPopup = nullptr;
    ConfirmPanel *SpiritAwakeningGuidePopup = nullptr, *SpiritAwakeningResetPopup = nullptr;

    // Only for a spirit that the player has.
    void Init(const std::string& spiritType);
    void ButtonAwakening();
    // Returns the index of the drawn effect, or 0 if none can be raised.
    int GetRandomAwakeninEffect(int spiritIndex) const;
    void ShowSpiritAwakeningEffectPopup(int awakeningIndex);
    void ShowSpiritAwakeningGuidePopup();
    void ShowSpiritAwakeningResetPopup();
    void ButtonSpiritAwakeningReset();

    void Build() override;

private:
    Widget BuildHeading();
    Widget BuildEffects();
    Widget BuildGuidePopup();
    Widget BuildResetPopup();

    void SpiritAwakeningDataUpdate();
    void MaterialDataUpdate();
    // Call it after the player's data has changed, with the key of the toast to show.
    void FinishChange(std::string_view messageKey);
};

}  // namespace mirelo
