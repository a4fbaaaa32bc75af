/*
 * Builds one line with place, name and stage, and fills it either with an entry or with the same
 * filler in its three labels. A slot is filled again and again, so both ways also set whether the
 * medal is visible.
 */
#include "meta/ranking/ranking_slot.h"

#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr const char* RankerFrame[] = {"Medal_0", "Medal_1", "Medal_2"};

}  // namespace

void RankingSlot::Build() {
    // A medal shows its own number, and covers the label.
    Widget place = Stack(kit::Heading().Bind(FIELD(Label_Ranking)).Offset({0, kit::kSmallGap / 2}),
                         kit::Icon(kit::kMediumIcon).Bind(FIELD(Image_RankerFrame)));
    kit::Card(Row(place.Size(kit::kSmallCell, kit::kMediumIcon),
                  kit::Heading().TextAlign(0).Bind(FIELD(Label_Name)).Grow(),
                  kit::Line().Colored(kit::kMain).Bind(FIELD(Label_Stage))))
        .Pad(Insets{kit::kSmallGap, kit::kSmallGap, kit::kLargeGap, kit::kSmallGap})
        .Into(node());
}

void RankingSlot::Init(int place, std::string name, int stage) {
    // Also keeps the index into RankerFrame in range: places 0 to 2 have a medal, while 3 or a
    // negative one has none.
    const bool hasMedal = place >= 0 && place < std::ssize(RankerFrame);
    Image_RankerFrame->node().SetActive(hasMedal);
    if (hasMedal) Image_RankerFrame->SetSprite(FindSprite(RankerFrame[place]));
    // Added as a long long, so even the largest int does not overflow.
    Label_Ranking->SetText(std::to_string(place + 1LL));
    Label_Name->SetText(std::move(name));
    Label_Stage->SetKey("ranking_stage", stage);
}

// An empty filler leaves the line blank, while "-" marks that there is no entry.
void RankingSlot::InitBlank(const std::string& filler) {
    Image_RankerFrame->node().SetActive(false);
    for (Label* label : {Label_Ranking, Label_Name, Label_Stage}) label->SetText(filler);
}

}  // namespace mirelo
