/*
 * Draws one awakening effect as a card with icon, text and gauge, and reads its level from the
 * player's spirit. Init can be repeated for another effect or after a change, and leaves the
 * button without listeners. A caller that wants a press to do something adds its listener after
 * Init.
 */
#include "growth/spirits/spirit_awakening_effect_slot.h"

#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "growth/pets/pet_widgets.h"
#include "player/spirit_rules.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void SpiritAwakeningEffectSlot::Build() {
    Widget card = kit::Card(Row(kit::Icon(kit::kMediumIcon).Bind(FIELD(Image_Icon)),
                                Column(kit::Line().Bind(FIELD(Label_Effect)).TextAlign(0),
                                       kit::Gauge(FIELD(Image_Gauge), kit::kInfo, FIELD(Label_Level)))
                                    .Gap(kit::kSmallGap)
                                    .Grow()));
    card.With<Button>().Bind(FIELD(SlotButton)).Add(Sparkles(FIELD(AwakeningShiny)));
    kit::Pop(std::move(card), FIELD(AwakeningTween)).Into(node());
}

void SpiritAwakeningEffectSlot::Init(std::string_view spiritType, int awakeningEffectIndex) {
    index = awakeningEffectIndex;
    const SpiritAwakeningTableData& row = DataTableManager::Instance().SpiritAwakeningTableDic[index];
    // The found spirit is dereferenced unchecked, so the player must have it.
    level = spirits::EffectLevel(*UserDataManager::Instance().FindSpirit(spirits::IndexOf(spiritType)), index);
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
    // Values start at level 1: level 3 reads entry 2, while level 0 has no entry and shows 0.
    Label_Effect->SetKey(Format("Stats/spiritawakening_desc_{0}", index),
                         level > 0 ? row.effectvalue.at(level - 1) : 0);
    Label_Effect->color = level > 0 ? kit::kGain : kit::kMuted;
    Label_Level->SetKey("spirit_level", level);
    // The casts keep the fraction: level 3 of 5 fills 0.6, where integer division would give 0.
    Image_Gauge->fillAmount = static_cast<float>(level) / static_cast<float>(row.maxlevel);
    SlotButton->RemoveAllListeners();
}

}  // namespace mirelo
