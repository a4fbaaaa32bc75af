// The row of a skill in its tab, in the book and among the choices of a chest.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ChestSelectPopup;
class SkillSlot;

class SkillInventorySlot : public Component {
public:
    int index = 0;
    Button *Button_SkillInventorySlot = nullptr, *Button_SkillSelect = nullptr;
    mirelo::SkillSlot* SkillSlot = nullptr;
    Label *Label_Name = nullptr, *Label_Select = nullptr;
    Handle<ChestSelectPopup> ParentPopup;
    TweenAnimation* SelectTween = nullptr;

    void Init(int skillIndex);
    void SkillSelectInit(int skillIndex);
    void SelectSkill();
    void BookInit(int skillIndex);
    void RegisterBook();

    void Build() override;

private:
    void ShowRow(int skillIndex, bool isBook, bool isSkillSelect);
};

}  // namespace mirelo
