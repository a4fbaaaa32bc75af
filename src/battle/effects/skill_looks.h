// The looks of the attack skills, each around a point on the ground. A tier shows all that the weaker ones do, larger,
// and adds to it. Skills hit as they are cast, so whatever falls must land within a few frames.
#pragma once

namespace mirelo {

struct EffectLook;

namespace looks {

extern const EffectLook kFlamePillar, kMeteorShower;
extern const EffectLook kIceSpike, kTidalWave;
extern const EffectLook kGaleSlash, kTornado;
extern const EffectLook kHeavyStrike, kSwordWave;

}  // namespace looks
}  // namespace mirelo
