// Offers up to three skills, and twice a new offer. However it closes, it grants exactly one: the first by default.
#pragma once

#include <array>
#include <vector>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class Reveal;
class SkillInventorySlot;

class ChestSelectPopup : public SimplePopup {
public:
    std::array<SkillInventorySlot*, 3> SkillSelectList{};
    Label *Label_OwnGem = nullptr, *Label_ReRollCost = nullptr;
    Node *GemCost = nullptr, *AdsCost = nullptr, *FreeCost = nullptr;

    // 0 leaves a card out.
    void Init(int skillindex0, int skillindex1, int skillindex2);
    // The same, for as many skills as a draw gave.
    void Init(std::vector<int> skills);
    void SelectComplete(int index);

    void ButtonAdsCost();
    void ButtonFreeCost();
    void ButtonGemCost();

    void Build() override;
    void OnDisable() override;

private:
    void ShowReRollButtons();
    void ReRoll();
    Sequence ReRollAfterAds();

    Reveal* reveal = nullptr;
    Node* OwnGem = nullptr;
    int tempIndex = 0;
    bool isThreeSkills = true, isAdsDoneStatus = false, isPurchaseDoneStatus = false;
    SequenceHandle adsSequence;
};

}  // namespace mirelo
