// The row of one line of the hero's awakening. Its button repeats while it is held.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class AwakeningSlot : public Component {
public:
    explicit AwakeningSlot(int index) : index(index) {}

    int index;
    int level = 0;
    Label *Label_Level = nullptr, *Label_Description = nullptr, *Label_Probability = nullptr;
    Graphic* Image_Gauge = nullptr;
    Button* Button_Awakening = nullptr;
    TweenAnimation* AwakeningAnimation = nullptr;
    ParticleSystem* AwakeningEffect = nullptr;

    void Init();
    void ButtonAction() { CharacterAwakening(); }
    // One attempt. False when it is refused; an attempt that fails by chance has been made.
    bool CharacterAwakening();

    void Build() override;

private:
    bool IsAtMaxLevel() const;
    std::string Description() const;
    void Succeed();
    void Fail(int cost);
};

}  // namespace mirelo
