// One artifact: its effects, and the buttons that equip, upgrade and evolve it.
#pragma once

#include "growth/common/growth_widgets.h"
#include "player/records.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ArtifactSlot;
class ConfirmPanel;
struct ArtifactTableData;

// Build has to bind the widget pointers before Init is called, as Init writes through them without
// null checks. Init must then run before any button handler, because the handlers act on the index
// it stores.
class ArtifactPopup : public SimplePopupDisableOnly, public EquipButtons {
public:
    // 0 means that no artifact has been set yet; IsShortOfDust tests for it before touching the
    // table.
    int index = 0;
    // Copies taken by Init. Upgrades and evolutions change the stored record, so these are out of
    // date until Init runs again.
    int upgradeLevel = 0, evolutionLevel = 0;  // both 0 for one that is not owned
    // The type is qualified because the member has the same name and hides the class inside this
    // scope.
    mirelo::ArtifactSlot* ArtifactSlot = nullptr;
    Label *Label_Name = nullptr, *Label_Grade = nullptr;
    Label *Label_EquipEffect_0 = nullptr, *Label_EquipEffect_1 = nullptr, *Label_EquipEffect_2 = nullptr;
    Label *Label_OwnEffect_0 = nullptr, *Label_OwnEffect_1 = nullptr;
    Label *Label_UpgradeLevel0 = nullptr, *Label_UpgradeEffect = nullptr, *Label_CostDust = nullptr;
    Label *Label_EvolutionLevel0 = nullptr, *Label_EvolutionEffect = nullptr, *Label_CostGem = nullptr;
    Label* Label_Condition = nullptr;
    Node *PackageBuffEffect = nullptr, *BookGuide = nullptr, *OwnGuide = nullptr;
    Node *Upgrade = nullptr, *Evolution = nullptr, *EvolutionCondition = nullptr, *DustGuide = nullptr;

    ConfirmPanel* EvolutionPopup = nullptr;
    Label *Label_EvolutionGuide = nullptr, *Label_CurEffect = nullptr, *Label_NextEffect = nullptr;
    Label *Label_EvolutionGemCost = nullptr, *Label_EvolutionLevel = nullptr;

    void Init(int artifactIndex, bool isBook);
    void EquipArtifact();
    void UnEquipArtifact();
    void ButtonUpgrade();
    void ShowEvolutionPopup();
    void ButtonEvolution();

    void Build() override;
    void OnDisable() override;

private:
    Widget BuildEffects();
    Widget BuildGrowth();
    Widget BuildEvolutionPopup();

    const ArtifactTableData& TableRow() const;
    // Returned by value, so changing the result does not touch the player's data.
    Artifact Record() const;
    int UpgradeCost() const;
    bool IsShortOfDust() const;  // the next upgrade is open, but not paid for
    void UpdateUpgrade();
    void UpdateEvolution();
    void UpdateEffects();
    void FinishEquipping(bool isUse);
    void FinishGrowing(std::string_view messageKey);
};

}  // namespace mirelo
