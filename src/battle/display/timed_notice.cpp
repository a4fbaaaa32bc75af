/*
 * Shows and hides a notice through the alpha of its canvas group, leaving the node active;
 * BuildNotice must run before Display or Hide, which use the group it adds.
 */
#include "battle/display/timed_notice.h"

#include "core/wait_cache.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/basics.h"

namespace mirelo {

void TimedNotice::BuildNotice(Widget content) {
    kit::Pop(std::move(content), FIELD(Animation)).Into(node());
    canvasGroup = &node().Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void TimedNotice::Hide() {
    _Sequence.Stop();
    canvasGroup->SetAlpha(0);
}

Sequence TimedNotice::Display(float seconds) {
    canvasGroup->SetAlpha(1);
    Animation->Restart();
    co_await WaitCache::WaitSeconds(seconds);
    canvasGroup->SetAlpha(0);
}

}  // namespace mirelo
