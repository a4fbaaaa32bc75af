// How much the hero's recovery restores at a time.
#pragma once

namespace mirelo {

// The whole hit points that `rate` of `maxHp` comes to, the rest dropped. The rate is a decimal of the sheets held in
// single precision, where 0.01 is a shade below a hundredth; it is taken as the decimal of six significant digits
// that it stands for, so that 1% of 100 is 1 and not 0.99999998. Every share that is not whole comes out as before.
int RecoveryAmount(double maxHp, float rate);

}  // namespace mirelo
