/*
 * Builds a scrim with a ring of beads turning over a caption, and ties the holds on game time and
 * the back key to being enabled.
 */
#include "shell/kit/wait_overlay.h"

#include <numbers>

#include "shell/kit/kit.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {
namespace {

constexpr int kBeads = 8;

Widget Bead(int i) {
    // Beads grow and brighten around the ring: the first has share 1/8, alpha 0.3 and size 23, the
    // last share 1, alpha 1 and size 44.
    const float share = static_cast<float>(i + 1) / kBeads, angle = 2 * std::numbers::pi_v<float> * share;
    return kit::Rounded(kit::kMain.WithAlpha(0.2f + 0.8f * share), Box::kRound)
        .Size(20 + 24 * share)
        .Offset(Vec2(std::cos(angle), std::sin(angle)) * 76.f);
}

}  // namespace

void WaitOverlay::Build() {
    kit::Scrim()
        .Add(Column(kit::Spinning(Layer().Add(Repeat(kBeads, Bead)).Size(kit::kLargeIcon), 1),
                    kit::Heading("serverloading")))
        .Into(node());
}

void WaitOverlay::Hold(bool on) {
    time.Set(on);
    // There may be no popup stack at the moment, and then only time is held.
    if (PopupStack* popups = PopupStack::Current()) popups->ignoresBackKey = on;
}

}  // namespace mirelo
