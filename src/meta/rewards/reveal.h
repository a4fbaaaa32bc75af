// The stage on which every reward is presented: a vessel trembles, bursts in light, and the prize springs out of it.
// It is all show, in real time: what it presents has been granted already.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/ui/widget.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

inline constexpr float kPrizeSide = 400;  // of a cell that stands in the light

// The cell of an item, an artifact or a marble at that size, with stars to match.
Widget PrizeCell(Widget cell);

enum class Vessel { None, Chest, SpecialChest, Egg, Orb };

struct RevealParts {
    Vessel vessel = Vessel::None;
    Widget header;                 // the text on the ribbon
    Widget prize;                  // stands in the light
    Widget details = Widget();     // fades in below
    std::function<Color()> light;  // gold without one
    bool closable = true;          // otherwise the prize or the details have the only way out
};

// Add it to the node of a popup, which it fills. A press beside the prize cuts the suspense short, or else closes.
class Reveal : public Component {
public:
    explicit Reveal(RevealParts parts) : parts(std::move(parts)) {}

    Button* DimButton = nullptr;
    Node* CloseLabel = nullptr;

    // From the beginning. The cards pop out one after the other.
    void Play(std::vector<Node*> cards = {});
    bool IsInSuspense() const { return suspense.IsPlaying(); }

    void Build() override;

private:
    Widget BuildVessel();
    Widget BuildLight();
    Widget BuildBurst();
    Widget Lit(Widget widget);
    bool IsChest() const { return parts.vessel == Vessel::Chest || parts.vessel == Vessel::SpecialChest; }
    void PlaySuspense();
    void Burst();
    void PressBeside();

    RevealParts parts;
    std::vector<Node*> cardsToPop;
    TweenHandle suspense;
    Node *Ribbon = nullptr, *Prize = nullptr, *Details = nullptr, *Halo = nullptr, *Flash = nullptr;
    Node* ActiveParticle = nullptr;
    Node *Ring = nullptr, *Holder = nullptr, *Shut = nullptr, *Opened = nullptr, *Gleam = nullptr;
};

}  // namespace mirelo
