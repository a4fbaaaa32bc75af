// Grants and shows the skills and items with which a new life begins, once after each rebirth.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class Reveal;

class RebirthStartRewardPopup : public SimplePopup {
public:
    Node *SkillList = nullptr, *ItemList = nullptr;

    void Init();

    void Build() override;
    void Start() override { Init(); }

private:
    Node& GrantSkill(int index);
    Node& GrantItem(int index);

    Reveal* reveal = nullptr;
};

}  // namespace mirelo
