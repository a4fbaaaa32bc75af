/*
 * Builds one row for each level that the longest effect can reach, then fills the rows for
 * whichever effect is asked for. The slot at the top is filled first, and its level decides which
 * row gets the frame. Build must run before Init, which uses the rows and the slot.
 */
#include "growth/spirits/spirit_awakening_effect_popup.h"

#include "data/data_table_manager.h"
#include "growth/pets/pet_widgets.h"
#include "growth/spirits/spirit_awakening_effect_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {

void SpiritAwakeningEffectDescriptionSlot::Build() {
    kit::Rounded(kit::kRaised).Bind(FIELD(CurrentLevelFrame)).Into(node());
    Row(kit::Heading().Bind(FIELD(Label_Level)).Width(kit::kLargeIcon), EffectLine(FIELD(Label_Effect)).Grow())
        .Pad(kit::kGap, kit::kSmallGap)
        .Into(node());
}

void SpiritAwakeningEffectPopup::Build() {
    const auto effects = DataTables::Shared().SpiritAwakeningTable.dataArray;
    // The table needs at least one row here, as the maximum of an empty range is undefined.
    const int levels = std::ranges::max(effects, {}, &SpiritAwakeningTableData::maxlevel).maxlevel;
    SpiritAwakeningEffectDescriptionSlot.resize(levels);
    auto rows = Repeat(levels, [this](int i) { return Embed(FIELD(SpiritAwakeningEffectDescriptionSlot[i])); });
    kit::Dialog(
        node(), "spiritawakeningeffect_header",
        Column(Embed(FIELD(SpiritAwakeningEffectSlot)), kit::List(Column(std::move(rows)).Gap(kit::kSmallGap))));
}

void SpiritAwakeningEffectPopup::Init(std::string_view spiritType, int awakeningIndex) {
    SpiritAwakeningEffectSlot->Init(spiritType, awakeningIndex);
    const SpiritAwakeningTableData& effect = DataTableManager::Instance().SpiritAwakeningTableDic[awakeningIndex];
    for (int level = 1; level <= std::ssize(SpiritAwakeningEffectDescriptionSlot); ++level) {
        auto& row = *SpiritAwakeningEffectDescriptionSlot[level - 1];
        // Rows are shared by all effects: with ten rows and a maxlevel of 5, rows 6 to 10 are
        // hidden.
        row.node().SetActive(level <= effect.maxlevel);
        if (level > effect.maxlevel) continue;
        row.Label_Level->SetKey("spiritawakeningeffect_level", level);
        ShowEffect(*row.Label_Effect, effect.effecttype, effect.effectvalue.at(level - 1));
        // At level 0 no row matches, so none is framed.
        row.CurrentLevelFrame->SetActive(level == SpiritAwakeningEffectSlot->level);
    }
}

}  // namespace mirelo
