// The easing curves of tweens and keyframes.
#pragma once

namespace mirelo {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack, OutBounce };

// Maps progress from 0 to 1 onto the curve; both ends stay where they are.
float Eased(Ease ease, float t);

}  // namespace mirelo
