// The contents that start locked: which buttons lead to each, what opens it, and what its lock says.
#pragma once

#include <string_view>
#include <vector>

namespace mirelo {

class ButtonUnlockGuide;

struct LockedContent {
    std::string_view nameKey;
    int unlockStage = 0;
    // In place of a stage.
    bool (*isOpen)() = nullptr;
    std::string_view conditionKey;

    bool IsLocked() const;
};

// Lays an overlay over every such button of the main scene.
std::vector<ButtonUnlockGuide*> CoverLockedButtons();

}  // namespace mirelo
