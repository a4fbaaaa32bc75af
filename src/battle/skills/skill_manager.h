// The skill bar: the equipped skills, then the empty slots, then the locked ones. Only skills in the bar run, and
// they run on its nodes, so it must stay live for as long as there is a fight.
#pragma once

#include <vector>

#include "core/scene_singleton.h"

namespace mirelo {

class Label;
class Skill_Base;

class SkillManager : public SceneSingleton<SkillManager> {
public:
    Node* SkillObject = nullptr;
    Label* Label_SkillWait = nullptr;
    Node* SkillDim = nullptr;
    std::vector<Skill_Base*> ActiveSkillList;
    std::vector<Node*> EmptySlotList, LockSlotList;

    void Init();
    void SetSkillAllCear();
    // For the end of play: the bar keeps its slots.
    void StopActiveSkills();
    // The caller has already changed `SkillEquip`.
    void SetSkillEquip(int index);
    void SetSkillUnEquip(int index);
    void SetSkillLevelUp(int index);
    void SetSkillSlotUpdate();
    Skill_Base* SetSkillObject(int skillIndex) const;
    void SetSkillDim();

    void Build() override;

private:
    bool IsWaiting() const;
    void AddToBar(int index);
    void ReturnPlaceholders();
    void AddPlaceholders();
    Sequence FlashDim();

    Node* resting = nullptr;  // holds the skills that are not in the bar
    std::vector<Skill_Base*> skills;
};

}  // namespace mirelo
