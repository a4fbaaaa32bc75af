// The four passes, one to a tab: each a ladder of gem rewards, or the conditions that will open it.
#pragma once

#include <string>
#include <vector>

#include "player/grade_passes.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class PassLockedSlot;
class PassRewardSlot;
class ShopPassSlot;

class PassPopup : public SimplePopupDisableOnly {
public:
    std::vector<mirelo::PassRewardSlot*> PassRewardSlot;
    Node *Contents = nullptr, *PassBackground = nullptr;
    mirelo::PassLockedSlot* PassLockedSlot = nullptr;
    TweenAnimation* PassLockedSlotAnimation = nullptr;
    std::array<mirelo::ShopPassSlot*, kGradePasses.size()> ShopPassSlot{};
    std::string tempType{kGradePasses.front().key};

    // An unknown key leaves the popup empty.
    void Init(std::string type);
    // Counted from 1. The level before it stays in sight.
    void ScrollToLevel(int level);

    void Build() override;
    void OnEnable() override { Init(tempType); }

private:
    Widget Ladder();

    ScrollList* levels = nullptr;
};

}  // namespace mirelo
