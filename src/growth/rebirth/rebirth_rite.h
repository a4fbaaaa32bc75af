// The spectacle of a rebirth: night falls, the hero rises in a pillar of light, his emblem bursts out over him, and
// he leaps away to land in his new life. It fills its node.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class Figure;
struct RebirthTableData;

class RebirthRite : public Component {
public:
    Node *StartParticle = nullptr, *EndParticle = nullptr;

    // The two acts, each for the time it is given.
    void Gather(float seconds, int weaponGrade);
    void Bloom(float seconds, const RebirthTableData& grade);
    // The light in which the rite ends outlasts the scene, and clears over the next.
    static void Dawn();

    void Build() override;

private:
    Widget BuildGathering();
    Widget BuildBloom();

    Figure* hero = nullptr;
    Image* Image_Grade = nullptr;
    Label* Label_Name = nullptr;
    Node *Hero = nullptr, *Circles = nullptr, *Pillar = nullptr, *Core = nullptr, *Flash = nullptr;
    Node *Sunrise = nullptr, *Halo = nullptr, *Ring = nullptr, *Ribbon = nullptr;
};

}  // namespace mirelo
