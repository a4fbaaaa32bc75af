// The sixteen skills: four kinds in each of four attributes. Skill 700g00k is kind k of group g.
#pragma once

namespace mirelo {

class Node;
class SkillBehaviour;

SkillBehaviour& AddSkillBehaviour(Node& skillObject, int skillIndex);

}  // namespace mirelo
