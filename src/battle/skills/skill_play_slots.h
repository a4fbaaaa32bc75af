// The two placeholders of the skill bar: a slot that waits for a skill, and one that is still locked.
#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class SkillPlayEmptySlot : public Component {
public:
    Node* Helper = nullptr;

    void GoCharacterSkillView();

    void Build() override;
};

class SkillPlayLockSlot : public Component {
public:
    void ShowUnLockInfo();

    void Build() override;
};

}  // namespace mirelo
