/*
 * Shows one stat of the hero as a total, a combined bonus and a line for each source of growth. A
 * table pairs each source with its text, icon and calculation; Build makes the lines from it and
 * Init later walks it in the same order to fill them. The ability factor stands apart from the
 * table, because it is shown as a multiplier and not as a percentage.
 */
#include "growth/character/character_buff_detail_popup.h"

#include "growth/character/stats_popup.h"
#include "player/character_stats.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// The calculation is a member pointer, so that Init can treat all sources alike in one loop.
struct Source {
    const char *labelName, *key, *sprite;
    float (CharacterStats::*calculate)(Stat) const;
};

// Position i belongs to Label_Source[i], and the order here is the order on screen. A new source
// also needs a larger label array.
constexpr Source kSources[] = {
    {"Label_Buff_Item_Equip", "buffdetail_item", "Menu_items", &CharacterStats::Calculate_Item_Equip},
    {"Label_Buff_Artifact_Equip", "buffdetail_artifactequip", "Menu_companions",
     &CharacterStats::Calculate_Artifact_Equip},
    {"Label_Buff_Artifact_Own", "buffdetail_artifactown", "Menu_artifact", &CharacterStats::Calculate_Artifact_Own},
    {"Label_Buff_DungeonBuff", "buffdetail_spirit", "Menu_spirit", &CharacterStats::Calculate_SpiritBuff},
    {"Label_Buff_SpiritAwakeningBuff", "buffdetail_spiritawakening", "Icon_Material_1004",
     &CharacterStats::Calculate_SpiritAwakeningBuff},
    {"Label_Buff_SealBuff", "buffdetail_seal", "Menu_seal", &CharacterStats::Calculate_SealBuff},
    {"Label_Buff_MarbleBuff", "buffdetail_marble", "Menu_marble", &CharacterStats::Calculate_MarbleBuff},
    {"Label_Buff_BookBuff", "buffdetail_book", "Menu_book", &CharacterStats::Calculate_BookBuff},
    {"Label_Buff_RebirthBuff", "buffdetail_rebirth", "Menu_rebirth", &CharacterStats::Calculate_RebirthBuff},
    {"Label_Buff_Awakening", "character_tab_awakening", "Menu_awakening", &CharacterStats::Calculate_Awakening},
};

Widget SourceLine(const char* sprite, const char* key, Field<Label> value) {
    return Row(kit::Icon(sprite, kit::kSmallIcon), kit::Entry(kit::Line(key), kit::Line().Bind(value)).Grow());
}

// Sets the colour on every call, since the same label is reused when the popup is opened for
// another stat.
void ShowShare(Label& label, std::string text, bool counts) {
    label.SetText(std::move(text));
    label.color = counts ? kit::kGain : kit::kMuted;
}

void ShowBonus(Label& label, float bonus) {
    ShowShare(label, Format("(+{0:p0})", bonus), bonus > 0);
}

}  // namespace

void CharacterBuffDetailPopup::Build() {
    // Both loops below take their count from the label array and index the table with it, so a
    // shorter table would be read past its end.
    static_assert(std::size(kSources) == std::tuple_size_v<decltype(Label_Source)>);
    Widget total = Row(kit::Icon(kit::kMediumIcon).Bind(FIELD(Image_Icon)),
                       Column(kit::Title().Bind(FIELD(Label_Total)), kit::Line().Bind(FIELD(Label_Buff))).Gap(0));
    Widget sources = Column(Repeat(Label_Source.size(), [this](int i) {
        return SourceLine(kSources[i].sprite, kSources[i].key, MakeField(Label_Source[i], kSources[i].labelName));
    }));
    // Added after the divider and bound to a label of its own, outside the array that the loop in
    // Init covers.
    sources.Add(kit::Divider(), SourceLine("Menu_ability", "buffdetail_ability", FIELD(Label_Buff_SkillCombination)));
    kit::Dialog(node(), {}, Column(std::move(total), kit::List(std::move(sources))), {.title = FIELD(Label_Stats)});
}

void CharacterBuffDetailPopup::Init(Stat type) {
    const CharacterStats& stats = CharacterStats::Instance();
    Image_Icon->SetSprite(StatIcon(type));
    Label_Stats->SetText(CharacterStats::StatsToNameSwitcher(type));
    // As a double, so that a large total keeps more than a float's seven digits.
    Label_Total->SetText(Format("{0:f2}", static_cast<double>(stats.Calculate_Total(type))));
    ShowBonus(*Label_Buff, stats.Calculate_BuffPercent(type));
    // The member is taken out first: GCC 12's bounds check of an array inside a call through a member pointer
    // reads the index before setting it.
    for (size_t i = 0; i < Label_Source.size(); ++i) {
        const auto calculate = kSources[i].calculate;
        // The parentheses are required, because a call binds more tightly than the member pointer
        // operator.
        ShowBonus(*Label_Source[i], (stats.*calculate)(type));
    }
    const float ability = stats.Calculate_Ability(type);
    // A factor of 1 changes nothing and is muted; 1.2 reads (x1.20) in the colour of a gain.
    ShowShare(*Label_Buff_SkillCombination, Format("(x{0:f2})", ability), ability > 1);
}

}  // namespace mirelo
