// The seventeen tutorials, each as a list of steps for TutorialManager to run.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "meta/guidance/tutorial_targets.h"

namespace mirelo {

struct TutorialStep {
    enum Kind {
        // These never wait for another tutorial.
        kWait,  // `amount` seconds of game time
        kRecord,
        kSave,
        kGrantBlueCoins,  // `amount` of them
        kCheckLocks,
        // These need the screen.
        kPress,   // the finger points at `target` until that is pressed
        kFollow,  // does what a press of `target` would, for the page that has just said so
        kDim,
        kTalk,  // `amount` pages, with the game paused behind the dim layer
        kAwaitNoPopup,
        kShowDraws,  // the shop's tab
    };

    Kind kind;
    float amount = 0;
    const TutorialTarget* target = nullptr;

    bool NeedsScreen() const { return kind >= kPress; }
};

struct Tutorial {
    std::string_view key;
    // Whether the moment that brings it has come; one that has come and gone unseen is shown at the next start.
    bool (*isDue)();
    int reportedStep;
    std::vector<TutorialStep> steps;
    // A parting suggestion, which the player may turn down by leaving its screen.
    const TutorialTarget* lastFinger = nullptr;
    // Its pages speak of the battle field, so they stand over the dock and leave the field in sight.
    bool talksOverDock = false;
    // The pages that read otherwise ("Tutorial/tutorial_skill_3_opened") when what its finger was to press had been
    // done before the finger came: a chest that was opened before its pages, and cannot be opened again.
    std::vector<int> pagesOnceDone = {};

    // Whether every button that it points at can appear.
    bool CanShow() const;
};

std::span<const Tutorial> AllTutorials();

}  // namespace mirelo
