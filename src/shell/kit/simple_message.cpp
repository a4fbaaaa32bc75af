/*
 * Shows a toast for one second, at a height where it hides as little as possible. Init restarts
 * the sequence Show, which sets the text, lets Place find a spot, and then fades nothing but flips
 * the alpha on and off. Place collects the marked rects that are on screen, and ToastTop chooses
 * among positions that differ only in height.
 */
#include "shell/kit/simple_message.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/wait_cache.h"
#include "engine/draw/view.h"
#include "shell/kit/basics.h"

namespace mirelo {
namespace {

constexpr float kMargin = 70, kGap = 24;

bool Overlap(const Rect& a, const Rect& b) {
    // Candidate places put the toast's band edge to edge with a kept rect, so bare contact has to
    // count as clear.
    return !a.Intersect(b).Empty();
}

}  // namespace

namespace {

// The nearest place clear of all of `avoided`, if there is one.
std::optional<float> NearestClear(const Rect& room, const Rect& usual, const std::vector<Rect>& avoided, float gap) {
    const float height = usual.Size().y;
    const auto isClear = [&](float top) {
        // The gap is asked for above and below only; what stands beside the toast does not matter.
        // The room is tested without the gap.
        const Rect band{{usual.min.x, top - gap}, {usual.max.x, top + height + gap}};
        if (top < room.min.y || top + height > room.max.y) return false;
        return std::none_of(avoided.begin(), avoided.end(), [&](const Rect& kept) { return Overlap(band, kept); });
    };
    if (isClear(usual.min.y)) return usual.min.y;
    std::optional<float> best;
    for (const Rect& kept : avoided) {
        // The nearest clear place must border on one of the rects, so trying just above and just
        // below each is enough. With height 100, gap 24, a rect from 400 to 500 and the usual top
        // at 420, the candidates are 276 and 524; 524 wins, being 104 away against 144.
        for (const float top : {kept.min.y - gap - height, kept.max.y + gap}) {
            if (isClear(top) && (!best || std::abs(top - usual.min.y) < std::abs(*best - usual.min.y))) best = top;
        }
    }
    return best;
}

}  // namespace

float ToastTop(const Rect& room, const Rect& usual, std::span<const Rect> keepClear, std::span<const Rect> ratherClear,
               float gap) {
    // The rects of keepClear go first, so that the resize below can drop the optional ones for the
    // second attempt.
    std::vector<Rect> avoided(keepClear.begin(), keepClear.end());
    avoided.insert(avoided.end(), ratherClear.begin(), ratherClear.end());
    if (const auto top = NearestClear(room, usual, avoided, gap)) return *top;
    avoided.resize(keepClear.size());
    return NearestClear(room, usual, avoided, gap).value_or(usual.min.y);
}

void SimpleMessage::Build() {
    Widget band = Widget().With<Box>(kit::kInk, 48, 4, kit::kRaised).Pad(56, 30).MinSize(640, 0);
    band.Add(kit::Text({.size = 48, .wraps = true}).Bind(FIELD(Label_Message)));
    kit::Pop(band.Align({0.5f, 0.3f}).Margin(kMargin), FIELD(Animation)).Into(node());
    canvasGroup = &node().Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void SimpleMessage::Init(std::string message, Color color) {
    // Restarting, rather than running a second sequence beside the first, keeps the old one's last
    // SetAlpha(0) from hiding the new toast early.
    RestartSequence(_Sequence, Show(std::move(message), color));
}

// Measured unscaled, from the layout, since the pop may be halfway.
void SimpleMessage::Place() {
    Node& band = Animation->node();
    // Takes back the shift of the previous toast; otherwise the usual place would be measured from
    // there.
    band.position = Vec3(0, 0, band.position.z);
    const Rect room = node().CanvasRect().Inset(kMargin);
    const Rect usual = band.Parent()->ToCanvas().Apply(band.RectInParent());
    // Of the windows only the top one, the last drawn: a sheet below it may fill the screen.
    std::vector<Rect> keepClear, ratherClear(1, Rect{});
    View::ForEachShown([&](Node& shown) {
        if (shown.Get<KeptClearOfToasts>()) keepClear.push_back(shown.CanvasRect());
        // Each marked window overwrites the one before, which leaves the last drawn. With none,
        // the empty rect stays and overlaps nothing.
        if (shown.Get<RatherClearOfToasts>()) ratherClear[0] = shown.CanvasRect();
    });
    const float top = ToastTop(room, usual, keepClear, ratherClear, kGap);
    if (top != usual.min.y) band.SetCanvasPosition(usual.Centre() + Vec2(0, top - usual.min.y));
}

Sequence SimpleMessage::Show(std::string message, Color color) {
    // The text goes in before Place, because the band's height depends on how it wraps.
    Label_Message->SetText(std::move(message));
    Label_Message->color = color;
    Place();
    canvasGroup->SetAlpha(1);
    Animation->Restart();
    co_await WaitCache::WaitSeconds(1);
    canvasGroup->SetAlpha(0);
}

}  // namespace mirelo
