// The short notices of the battle: a change of power, the way left to the region's end, a skill being cast.
#pragma once

#include "battle/display/timed_notice.h"

namespace mirelo {

class PowerDeltaNoti : public TimedNotice {
public:
    Label *Label_Power = nullptr, *Label_Delta = nullptr;
    Node *Image_Increase = nullptr, *Image_Decrease = nullptr;

    void Init(double curPower, double lastPower);

    void Build() override;
};

class RegionClearInfo : public TimedNotice {
public:
    Label* Label_RemainStage = nullptr;

    void Init();

    void Build() override;
};

class SkillActiveSplash : public TimedNotice {
public:
    int index = 0, level = 0;
    Label* Label_Name = nullptr;
    Image *Image_Icon = nullptr, *Image_StarGrade = nullptr;

    void Init(int skillIndex);

    void Build() override;
};

}  // namespace mirelo
