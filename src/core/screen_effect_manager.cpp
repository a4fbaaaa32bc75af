/*
 * Builds four hidden full-screen effects and shows them on request. Requests pass through one
 * gate, the background canvas being shown, except the loading scene's focus, which skips it.
 */
#include "core/screen_effect_manager.h"

#include "engine/motion/screen_effect.h"
#include "engine/ui/widget.h"

namespace mirelo {

void ScreenEffectManager::Build() {
    const auto add = [this](Field<Node> field, ScreenEffect::Kind kind) {
        Make<ScreenEffect>(kind).Bind(field).Hidden().Into(node());
    };
    add(FIELD(SCE_Damage), ScreenEffect::Kind::Damage);
    add(FIELD(SCE_Shake), ScreenEffect::Kind::Shake);
    add(FIELD(SCE_Landing), ScreenEffect::Kind::Landing);
    add(FIELD(SCE_Focus), ScreenEffect::Kind::Focus);
}

void ScreenEffectManager::SetSCE_Landing() {
    PlayInBattle(*SCE_Landing);
    PlayInBattle(*SCE_Shake);
}

void ScreenEffectManager::PlayInBattle(Node& effect) const {
    // Until Start sets CheckCanvas a request is dropped, not kept for later.
    if (CheckCanvas && CheckCanvas->shown) effect.SetActive(true);
}

}  // namespace mirelo
