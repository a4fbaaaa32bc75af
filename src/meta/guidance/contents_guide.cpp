/*
 * Shows the lobby hint for the nearest stage in its list, and hides it when none is left.
 */
#include "meta/guidance/contents_guide.h"

#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Must stay in ascending order for the binary search in Init.
constexpr int kGuideStages[] = {5,   6,   10,  12,  15,  20,  30,  35,  40,  50,  60,  75,  85,  100, 120, 125, 135,
                                145, 160, 175, 185, 200, 225, 265, 325, 375, 420, 475, 525, 570, 625, 675, 725};

}  // namespace

void ContentsGuide::Build() {
    Row(kit::Pulsing(kit::Icon("Kit_unlocked", kit::kTinyIcon)), kit::Note().Wrapped(false).Bind(FIELD(Label_Guide)))
        .Gap(kit::kSmallGap)
        .Align(kCentre)
        .Into(node());
}

void ContentsGuide::Init() {
    // A stage equal to the player's highest still counts: 12 gives 12, 13 gives 15, and 726 gives
    // the end, which must not be dereferenced.
    const int* next = std::ranges::lower_bound(kGuideStages, UserDataManager::Instance().AchMaxStage());
    node().SetActive(next != std::end(kGuideStages));
    if (node().IsActive()) Label_Guide->SetKey(Format("contentsguide_{0}", *next));
}

}  // namespace mirelo
