// The speech bubbles of the hero and of the monsters. Their nodes stand between the hero's feet.
#pragma once

#include <string>

#include "battle/display/timed_notice.h"

namespace mirelo {

class CharacterTalkBubble : public TimedNotice {
public:
    Node *TalkFrame = nullptr, *TipFrame = nullptr;
    Label *Label_Talk = nullptr, *Label_Tip = nullptr;

    // What is not forced is dropped while a bubble shows. What is no talk is a tip.
    void Init(std::string talkKey, bool isForce, bool isTalk);

    void Build() override;
    void LateUpdate() override;
};

class MonsterTalkBubble : public TimedNotice {
public:
    Node* TalkFrame = nullptr;
    Label* Label_Talk = nullptr;

    void Init(std::string talkKey);

    void Build() override;
};

}  // namespace mirelo
