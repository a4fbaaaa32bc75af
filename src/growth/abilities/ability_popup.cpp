/*
 * Shows one ability with its effect now and at the next level, and lets the player equip, unequip
 * or learn it. Build makes the tree once and binds the fields; Init fills them for an ability and
 * must run before the buttons are used, since they work on the `index` and `level` it stores.
 * Learning goes through a second panel: ShowAbilityLearnPopup fills and opens it, and
 * ButtonAbilityLearn pays, raises the level and runs Init again.
 */
#include "growth/abilities/ability_popup.h"

#include "battle/stage/game_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "growth/abilities/ability_slot.h"
#include "growth/common/confirm_panel.h"
#include "growth/common/equip_slots.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

std::string NameKey(int index) {
    return Format("Ability/ability_name_{0}", index);
}

// Has to follow each change to the equipped or owned abilities, so that the character view, stats
// and notices agree with the stored data.
void ShowChange() {
    MainScene::Instance().UpdateCharacterPopupViewData();
    GameManager::RefreshCharacterStats();
    NotiManager::Instance().NotiCheck_CharacterNoti_Ability();
}

}  // namespace

void AbilityPopup::Build() {
    // Repeat calls this once for each index, so every cell binds its own element of the two
    // arrays. Init later sets the icons and switches the check marks.
    const auto skill = [this](int i) {
        return kit::Cell({.icon = FIELD(Image_ConditionSkill[i])})
            .Size(kit::kSmallCell)
            .Add(kit::CheckMark().Bind(FIELD(Image_Apply[i])));
    };
    Widget cell = kit::Cell({.icon = FIELD(Image_Icon), .stars = FIELD(Image_Grade)})
                      .Size(kit::kLargeCell)
                      .Add(Sparkles(FIELD(LearnEffect)));
    Widget skills = Section("ability_conditionskills", Row(Repeat(kConditionSkills, skill)));
    // The icon cell has a fixed size, and Grow gives the skills the rest of the row.
    kit::Dialog(
        node(), {},
        Column(Row(std::move(cell), skills.Grow()), EffectBlock("skill_cureffect", kit::kMain, FIELD(Label_Effect_Cur)),
               EffectBlock("skill_nexteffect", kit::kGain, FIELD(Label_Effect_Next)),
               GrowthCard(FIELD(Label_Learn), kit::Note().Bind(FIELD(Label_LearnEffect)).TextAlign(0),
                          kit::PriceButton("ability_learnbutton", ResType::Gem, FIELD(Label_CostGem), kit::kConfirm)
                              .OnPress(ACTION(ShowAbilityLearnPopup))),
               MakeEquipButtons(node(), ACTION(EquipAbility), ACTION(UnEquipAbility))),
        {.title = FIELD(Label_Name)});
    // The labels bound here are filled by ShowAbilityLearnPopup, not by Init.
    ConfirmPanel::Of(
        FIELD(AbilityLearnPopup), "ability_learnbutton",
        Column(kit::Bobbing(kit::Icon("Menu_ability", kit::kLargeIcon)), kit::Body().Bind(FIELD(Label_LearnGuide)),
               kit::Well(kit::Heading().Colored(kit::kGain).Bind(FIELD(Label_LearnLevel))),
               kit::PriceButton("ability_learnbutton", ResType::Gem, FIELD(Label_LearnGemCost))
                   .OnPress(ACTION(ButtonAbilityLearn)))
            .Gap(kit::kLargeGap))
        .Into(node());
}

const AbilityTableData& AbilityPopup::TableRow() const {
    return DataTableManager::Instance().AbilityTableDic[index];
}

void AbilityPopup::Init(int abilityIndex) {
    // A confirmation left open would still show the previous ability or level.
    AbilityLearnPopup->Close();
    index = abilityIndex;
    level = AbilityLevel(index);
    const AbilityTableData& row = TableRow();
    Label_Name->SetKey(NameKey(index));
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
    Image_Grade->SetSprite(kit::StarGrade(level));
    for (int i = 0; i < kConditionSkills; ++i) {
        // The row must list at least kConditionSkills skills. A check mark shows that the skill is
        // equipped now.
        const int skill = row.conditionvalue_0.at(i);
        Image_ConditionSkill[i]->SetSprite(ResourceManager::GetIcon(skill));
        Image_Apply[i]->SetActive(kSkillSlots.Holds(skill));
    }
    // At level 0 the current effect falls back to the first text, and at the highest level the
    // next effect falls back to the second.
    ShowEffectAt(*Label_Effect_Cur, level, "abiilty_notowned");
    ShowEffectAt(*Label_Effect_Next, level + 1, "ability_maxlevel");
    if (level < GameRule::AbilityMaxLevel) {
        // `costgem` is indexed by the level already reached: entry 0 is the price of learning,
        // entry 1 that of going from level 1 to 2. The highest level has no next price to look up.
        Label_CostGem->SetText(std::to_string(row.costgem.at(level)));
    } else {
        Label_CostGem->SetKey("ability_learnmax");
    }
    Label_Learn->SetKey("ability_learn", level);
    Label_LearnEffect->SetKey("ability_learneffectguide");
    ShowEquipButtons(level > 0, kAbilitySlots.Holds(index));
}

void AbilityPopup::ShowEffectAt(Label& label, int at, const char* otherwise) const {
    if (at < 1 || at > GameRule::AbilityMaxLevel) return label.SetKey(otherwise);
    // Levels count from 1 and `effectvalue` from 0, so level 3 reads entry 2. The text receives
    // that value plus 1.
    label.SetKey(Format("Ability/ability_desc_{0}", index), TableRow().effectvalue.at(at - 1) + 1);
}

void AbilityPopup::EquipAbility() {
    // When nothing was equipped, the popup stays open.
    if (!kAbilitySlots.Equip(index)) return;
    ShowChange();
    Close();
}

void AbilityPopup::UnEquipAbility() {
    kAbilitySlots.UnEquip(index);
    ShowChange();
    Close();
}

void AbilityPopup::ShowAbilityLearnPopup() {
    // This check also serves ButtonAbilityLearn, which looks up the price at `level` without
    // testing it again.
    if (level >= GameRule::AbilityMaxLevel) return ToastRefusal("message_abilitymaxlevel");
    Label_LearnGuide->SetKey("abilitylearn_description", Localize(NameKey(index)));
    Label_LearnGemCost->SetText(std::to_string(TableRow().costgem.at(level)));
    Label_LearnLevel->SetKey("abilitylearn_evolutionlevel", level, level + 1);
    AbilityLearnPopup->Open();
}

void AbilityPopup::ButtonAbilityLearn() {
    // Payment comes first, so a refusal leaves the inventory untouched.
    if (!PayOrRefuse(ResType::Gem, TableRow().costgem.at(level))) return;
    UserDataManager& user = UserDataManager::Instance();
    // An ability not owned yet has no entry to raise, so one is added at level 1.
    if (Ability* owned = user.EditAbility(index)) {
        ++owned->Level;
    } else {
        user.EditAbilityInventory().push_back({index, 1});
    }
    ToastSuccess("message_abilitypurchasecomplete");
    ShowChange();
    // Reads the new level back, refreshes the texts and closes the confirmation; the effect then
    // plays on the updated popup.
    Init(index);
    LearnEffect->Play();
}

}  // namespace mirelo
