// The skill tab of the character popup: the skills that the hero knows, equipped ones first.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class CharacterView_Skill : public Component {
public:
    Node *SkillInventoryTr = nullptr, *Label_Empty = nullptr;
    Label *Label_Count = nullptr, *Label_EquipGuide = nullptr;

    void Init();
    void SetSkillData();
    void ButtonSkillCombinationEffect();

    void Build() override;
    void OnEnable() override { Init(); }
};

}  // namespace mirelo
