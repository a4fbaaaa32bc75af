// The hero's screen, with its five tabs. It is always in the scene and only switched on.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class CharacterView_Ability;
class CharacterView_Awakening;
class CharacterView_Item;
class CharacterView_Skill;
class CharacterView_Summary;

class CharacterPopup : public SimplePopupDisableOnly {
public:
    enum Tab { kSummary, kItem, kSkill, kAwakening, kAbility, kTabCount };

    std::array<Node*, kTabCount> CharacterView{};
    std::array<Button*, kTabCount> Button_Tab{};
    Button* Button_Close = nullptr;
    Label* Label_Title = nullptr;
    mirelo::CharacterView_Summary* CharacterView_Summary = nullptr;
    mirelo::CharacterView_Item* CharacterView_Item = nullptr;
    mirelo::CharacterView_Skill* CharacterView_Skill = nullptr;
    mirelo::CharacterView_Awakening* CharacterView_Awakening = nullptr;
    mirelo::CharacterView_Ability* CharacterView_Ability = nullptr;

    void ShowCharacterView(int index);
    // Refills the tab that is showing; nothing while the popup is closed.
    void UpdateViewData();

    void Build() override;

private:
    Widget TabButton(int index);
};

}  // namespace mirelo
