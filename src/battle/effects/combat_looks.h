// The looks of the small effects of every fight.
#pragma once

namespace mirelo {

struct EffectLook;

namespace looks {

// Around their centre.
extern const EffectLook kHit, kDeath, kLootFlash, kMarbleStart;
// Around the hero's feet.
extern const EffectLook kSlash, kHeal, kLanding, kLevelUp, kWaterShield, kLightHeal;

}  // namespace looks
}  // namespace mirelo
