// The ribbons that sweep over the field. Each plays when its node is shown, and hides it again.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class Splash : public Component {
public:
    TweenAnimation* Animation = nullptr;

    void OnEnable() override;

protected:
    void BuildRibbon(std::string_view sprite, std::string_view key);

private:
    Sequence HideSoon();
};

class StageClearSplash : public Splash {
public:
    void Build() override { BuildRibbon("Splash_clear", "splash_stageclear"); }
};

class RegionClearSplash : public Splash {
public:
    ParticleSystem* Particle = nullptr;

    void Build() override;
};

class SplashBossWarning : public Splash {
public:
    void Build() override { BuildRibbon("Splash_boss", "splash_boss"); }
};

class DefeatSplash : public Splash {
public:
    void Build() override { BuildRibbon("Splash_defeat", "splash_defeated"); }
};

}  // namespace mirelo
