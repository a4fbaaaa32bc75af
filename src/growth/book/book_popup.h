// The collection book: its level, and a tab for each kind of thing that is collected.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class BookPopup : public SimplePopupDisableOnly {
public:
    static constexpr int kTabCount = 4;  // in the order of BookKind

    Label *Label_BookLevel = nullptr, *Label_BookExp = nullptr, *Label_BookEffect = nullptr;
    Graphic* Image_Gauge = nullptr;
    ParticleSystem* LevelUpEffect = nullptr;
    std::array<Node*, kTabCount> BookView{}, BookNoti{};

    void ShowBookView(int index);
    void NotiCheck();
    // Takes every level that the experience has reached, and shows where that leaves the book.
    void UpdateBookLevel();

    void Build() override;
    void OnEnable() override;

private:
    Widget BuildLevel();
    Widget TabButton(int index);
};

}  // namespace mirelo
