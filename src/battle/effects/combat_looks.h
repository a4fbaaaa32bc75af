// The looks of the small effects of every fight.
#pragma once

namespace mirelo {

struct EffectLook;

namespace looks {

// Around the point that was struck.
extern const EffectLook kHit, kDeath, kLootFlash;
// Around the hero's feet.
extern const EffectLook kSlash, kHeal, kLanding, kLevelUp, kWaterShield, kLightHeal;

}  // namespace looks
}  // namespace mirelo
