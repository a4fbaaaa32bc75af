// Plays the full-screen effects. They are drawn where its node stands in the tree.
#pragma once

#include "core/scene_singleton.h"
#include "engine/ui/canvas_group.h"

namespace mirelo {

class ScreenEffectManager : public SceneSingleton<ScreenEffectManager> {
public:
    // `background` is the canvas behind the battle; without one, only the loading scene's effect plays.
    explicit ScreenEffectManager(Canvas* background = nullptr) : background(background) {}

    Node *SCE_Damage = nullptr, *SCE_Shake = nullptr, *SCE_Landing = nullptr, *SCE_Focus = nullptr;
    Handle<Canvas> CheckCanvas;

    void SetSCE_Damage() { PlayInBattle(*SCE_Damage); }
    void SetSCE_Shake() { PlayInBattle(*SCE_Shake); }
    void SetSCE_Focus() { PlayInBattle(*SCE_Focus); }
    void SetSCE_Landing();
    void SetSCE_LoadingSceneFocus() { SCE_Focus->SetActive(true); }

    void Build() override;
    void Start() override { CheckCanvas = background; }

private:
    void PlayInBattle(Node& effect) const;

    Canvas* background;
};

}  // namespace mirelo
