// The companion screen, with its four tabs.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

// Declares the companion popup, in which one View value selects a tab, its node and its title.
class PetView_Artifact;
class PetView_Marble;
class PetView_Seal;
class PetView_Spirit;

class PetPopup : public SimplePopupDisableOnly {
public:
    // The values index PetView, so they start at 0 without gaps, and kViewCount must stay last to
    // give the array its size.
    enum View { kArtifacts, kSpirits, kSeals, kMarbles, kViewCount };

    // These are the nodes to switch on and off; the pointers below reach the components that are
    // refreshed.
    std::array<Node*, kViewCount> PetView{};
    mirelo::PetView_Artifact* PetView_Artifact = nullptr;
    mirelo::PetView_Spirit* PetView_Spirit = nullptr;
    mirelo::PetView_Seal* PetView_Seal = nullptr;
    mirelo::PetView_Marble* PetView_Marble = nullptr;
    Button *Button_Artifact = nullptr, *Button_Spirit = nullptr, *Button_Seal = nullptr, *Button_Marble = nullptr;
    Button* Button_Back = nullptr;
    Label* Label_Header = nullptr;
    TweenAnimation* OpenAnimation = nullptr;

    void ShowPetView(int index);
    void UpdateViewData();

    void Build() override;
};

}  // namespace mirelo
