// One marble: what it does now and at its next level, and the buttons that equip and evolve it.
#pragma once

#include "growth/common/growth_widgets.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;
class MarbleSlot;

class MarblePopup : public SimplePopupDisableOnly, public EquipButtons {
public:
    int index = 0;
    int level = 0;  // 0 for one that is not owned
    int count = 0;
    mirelo::MarbleSlot* MarbleSlot = nullptr;
    Label *Label_Name = nullptr, *Label_Grade = nullptr;
    Label *Label_ActiveEffect_Cur = nullptr, *Label_PassiveEffect_Cur = nullptr;
    Label *Label_ActiveEffect_Next = nullptr, *Label_PassiveEffect_Next = nullptr;
    Node *PassiveFrame_Cur = nullptr, *PassiveFrame_Next = nullptr, *BookGuide = nullptr, *Evolution = nullptr;
    Label *Label_Level = nullptr, *Label_PieceCount = nullptr, *Label_CostGem = nullptr;

    ConfirmPanel* EvolutionPopup = nullptr;
    mirelo::MarbleSlot *MarbleSlot_Cur = nullptr, *MarbleSlot_Next = nullptr;
    Label *Label_EvolutionGuide = nullptr, *Label_EvolutionGemCost = nullptr, *Label_EvolutionLevel = nullptr;
    Label* Label_AfterMarbleCount = nullptr;

    void Init(int marbleIndex, bool isBook);
    void EquipMarble();
    void UnEquipMarble();
    void ShowMarbleEvolutionPopup();
    void ButtonMarbleEvolution();

    void Build() override;
    void OnDisable() override;

private:
    Widget BuildEvolutionPopup();

    bool IsAtMaxLevel() const;
    int PiecesNeeded() const;
    int GemCost() const;
    bool IsShortForEvolution() const;  // the next evolution is open, but its pieces or gems are short
    void UpdateEffects();
    void UpdateEvolution();
    void FinishEquipping();
};

}  // namespace mirelo
