// The chance of everything that a draw can give.
#pragma once

#include <vector>

#include "meta/rewards/gacha.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

// One row of the list. It only builds its widgets; OddsPopup writes the contents through the
// public pointers.
class GachaProbSlot : public Component {
public:
    Image* Image_Icon = nullptr;
    Graphic* Image_Grade = nullptr;
    Label *Label_Name = nullptr, *Label_Probability = nullptr;

    void Build() override;
};

// Shared by the popups of both draws: a subclass hands over its draw and two formats, and the rows
// follow from these.
class OddsPopup : public SimplePopup {
public:
    void UpdateGachaProbInfo();

    void Build() override;
    void Start() override { UpdateGachaProbInfo(); }

protected:
    // `nameFormat` takes the name and the grade.
    OddsPopup(const Gacha& gacha, const char* nameFormat, const char* chanceFormat)
        : gacha(gacha), nameFormat(nameFormat), chanceFormat(chanceFormat) {}

private:
    // Held by reference, and the formats below as bare pointers, so all three must outlive the
    // popup.
    const Gacha& gacha;
    const char *nameFormat, *chanceFormat;
    Node* Rows = nullptr;
};

class GachaInfoPopup : public OddsPopup {
public:
    // The grade, argument 1, stands in brackets before the name.
    GachaInfoPopup() : OddsPopup(Gacha::Artifacts(), "[{1}] {0}", "{0:p3}") {}
};

class MarbleGachaInfoPopup : public OddsPopup {
public:
    // Without a {1} in the format, the grade shows only in the colours.
    MarbleGachaInfoPopup() : OddsPopup(Gacha::Marbles(), "{0}", "{0:p1}") {}
};

}  // namespace mirelo
