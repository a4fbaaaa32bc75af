// The five leaderboards, one for each bracket of rebirths, and the player's own place on them.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class RankingSlot;

class RankingPopup : public SimplePopupDisableOnly {
public:
    Label* Label_Header = nullptr;
    std::array<mirelo::RankingSlot*, 100> RankingSlot{};
    mirelo::RankingSlot* MyRankingSlot = nullptr;
    Label *Label_NoNickname = nullptr, *Label_NoCondition = nullptr;
    Node* NoEntries = nullptr;
    Label* Label_NoEntries = nullptr;

    void Init();
    void TargetInit(int listIndex);
    void SetRankingList(int listIndex);
    void SetMyRanking(int listIndex);
    void SetRankingRefresh();

    void Build() override;
    void Awake() override;

private:
    void OnBoardArrived(int listIndex);
    void OnRefreshed(bool succeeded);

    ScrollList* List = nullptr;
    int shownBoard = 0;
};

}  // namespace mirelo
