/*
 * Sets a target of 50 frames a second, then runs one endless sequence that wakes once a second to
 * update the label and sometimes trim the heap.
 */
#include "core/frame_checker.h"

#include <malloc.h>

#include "core/wait_cache.h"

namespace mirelo {

// Adds the blocks that malloc mapped separately, which the first figure leaves out.
size_t HeapBytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void FrameChecker::Awake() {
    Time::Instance().targetFrameRate = 50;
}

void FrameChecker::Start() {
    const bool isLabelOn = isDevModeOn();
    Label_Gc->node().SetActive(isLabelOn);
    StartSequence(UpdateFrameLabel(isLabelOn));
}

Sequence FrameChecker::UpdateFrameLabel(bool isLabelOn) {
    for (;;) {
        if (isLabelOn) Label_Gc->SetText(Format("GC {0}", HeapBytesInUse()));
        // Tested once a second, not each frame, so a trim happens when a wake-up falls on a
        // multiple of 30. It runs with the label off too.
        if (Time::FrameCount() % 30 == 0) malloc_trim(0);
        co_await WaitCache::WaitSeconds(1);
    }
}

}  // namespace mirelo
