/*
 * Runs the awakening of one spirit, from the price of a step to the random draw and the paid
 * reset. Init copies the spirit's state into the members, and the buttons work from those copies.
 * Awakening and reset both change the player's data first and then go through FinishChange, which
 * runs Init again and updates stats, the pet view and notifications. Build must come before Init,
 * since it fills the effect lists that the pool points into.
 */
#include "growth/spirits/spirit_awakening_popup.h"

#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "growth/common/toasts.h"
#include "growth/spirits/spirit_awakening_effect_popup.h"
#include "growth/spirits/spirit_awakening_effect_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

using spirits::kFirstMaterial;
using spirits::kMaterialKinds;

// The four materials side by side, each over its label. The labels are named `name` + 1 to 4.
Widget MaterialRow(SpiritAwakeningPopup::MaterialLabels& labels, std::string_view name) {
    // kind counts from 0, while the icons count from kFirstMaterial and the label names from 1.
    return kit::Well(Row(Repeat(kMaterialKinds, [&](int kind) {
        const std::string labelName = Format("{0}_{1}", name, kind + 1);
        return Column(kit::Icon(Format("Icon_Material_{0}", kFirstMaterial + kind), kit::kMediumIcon),
                      kit::Line().Bind(MakeField(labels[kind], labelName)))
            .Gap(kit::kSmallGap)
            .Grow();
    })));
}

Widget GuideLine(std::string_view icon, Widget text) {
    return kit::Card(Row(kit::Icon(icon, kit::kMediumIcon), text.TextAlign(0).Grow()));
}

}  // namespace

void SpiritAwakeningPopup::Build() {
    Widget buttons = Row(kit::PlainButton("spiritawakening_reset").OnPress(ACTION(ShowSpiritAwakeningResetPopup)),
                         kit::MainButton("spirit_awaken").OnPress(ACTION(ButtonAwakening)).Grow());
    kit::Dialog(node(), {},
                Column(BuildHeading(), BuildEffects(), MaterialRow(Label_MaterialCount, "Label_MaterialCount"),
                       std::move(buttons))
                    .Gap(kit::kLargeGap),
                {.title = FIELD(Label_Header), .wide = true});
    Embed(FIELD(SpiritAwakeningEffectPopup)).Cover().Hidden().Into(node());
    BuildGuidePopup().Into(node());
    BuildResetPopup().Into(node());
}

Widget SpiritAwakeningPopup::BuildHeading() {
    return Row(kit::Icon(kit::kHugeIcon).Bind(FIELD(Image_Spirit)),
               Column(kit::Heading().Bind(FIELD(Label_RemainCount)).TextAlign(0),
                      kit::Note("spiritawakening_hint").TextAlign(0))
                   .Grow(),
               kit::IconButton("Kit_help").OnPress(ACTION(ShowSpiritAwakeningGuidePopup)))
        .Gap(kit::kLargeGap);
}

Widget SpiritAwakeningPopup::BuildEffects() {
    // The lists are filled once here and then left alone, because targetPool is a view into one of
    // them and would dangle if that list were reallocated.
    const auto table = DataTables::Shared().SpiritAwakeningTable.dataArray;
    AwakeningEffectList_Wolf = spirits::EffectsOf(table, "wolf");
    AwakeningEffectList_Death = spirits::EffectsOf(table, "death");
    AwakeningEffectList_Dragon = spirits::EffectsOf(table, "dragon");
    const size_t most = std::max(
        {AwakeningEffectList_Wolf.size(), AwakeningEffectList_Death.size(), AwakeningEffectList_Dragon.size()});
    // The grid is sized for the longest list and shared by the three spirits;
    // SpiritAwakeningDataUpdate hides the surplus. The resize comes before the widgets, which bind
    // to the elements.
    SpiritAwakeningEffectSlot.resize(most);
    return Grid(2,
                Repeat(static_cast<int>(most), [this](int i) { return Embed(FIELD(SpiritAwakeningEffectSlot[i])); }));
}

Widget SpiritAwakeningPopup::BuildGuidePopup() {
    // This text takes a number from GameRule, so its key is set on the label together with the
    // argument.
    Widget reset = kit::Body().Edit<Label>([](Label& label) {
        label.SetKey("spiritawakening_guide_reset", GameRule::SpiritAwakeningMaterialsResetRatio);
    });
    return ConfirmPanel::Of(FIELD(SpiritAwakeningGuidePopup), "spiritawakening_guide_header",
                            Column(GuideLine("Menu_dice", kit::Body("spiritawakening_hint")),
                                   GuideLine("Menu_merge", kit::Body("spiritawakening_guide_materials")),
                                   GuideLine("Menu_dungeon", kit::Body("spiritawakening_guide_cap")),
                                   GuideLine("Kit_refresh", std::move(reset))));
}

Widget SpiritAwakeningPopup::BuildResetPopup() {
    // The price label is bound here but gets its text in Init.
    return ConfirmPanel::Of(
        FIELD(SpiritAwakeningResetPopup), "spiritawakening_reset_header",
        Column(kit::Body("spiritawakening_reset_description"),
               MaterialRow(Label_ResetMaterialCount, "Label_ResetMaterialCount"),
               kit::PriceButton("spiritawakening_reset", ResType::Gem, FIELD(Label_CostGem), kit::kDanger)
                   .OnPress(ACTION(ButtonSpiritAwakeningReset)))
            .Gap(kit::kLargeGap));
}

void SpiritAwakeningPopup::Init(const std::string& spiritType) {
    type = spiritType;
    Label_Header->SetKey("spiritawakening_header_" + type);
    Image_Spirit->SetSprite(FindSprite("Portrait_" + type));
    // This sets totalLevel and maxLevel, which the material prices and the remaining count below
    // depend on. With a cap of 10 and a total of 7, 3 steps remain.
    SpiritAwakeningDataUpdate();
    MaterialDataUpdate();
    Label_RemainCount->SetKey("spiritawakening_remaincount", maxLevel - totalLevel);
    Label_CostGem->SetText(Format("{0}", costGem));
}

void SpiritAwakeningPopup::SpiritAwakeningDataUpdate() {
    const UserDataManager& user = UserDataManager::Instance();
    targetIndex = spirits::IndexOf(type);
    // The order wolf, death, dragon must match the indices that spirits::IndexOf gives, or a
    // spirit would draw from another's effects. An index outside the array is rejected by at().
    targetPool =
        *std::array{&AwakeningEffectList_Wolf, &AwakeningEffectList_Death, &AwakeningEffectList_Dragon}.at(targetIndex);
    maxLevel = spirits::AwakeningCap(user, targetIndex);
    totalLevel = spirits::AwakeningTotal(*user.FindSpirit(targetIndex));
    for (size_t i = 0; i < SpiritAwakeningEffectSlot.size(); ++i) {
        auto& row = *SpiritAwakeningEffectSlot[i];
        row.node().SetActive(i < targetPool.size());
        if (i >= targetPool.size()) continue;
        row.Init(type, targetPool[i].index);
        // Init has just removed the old listeners, so repeated updates do not pile them up. The
        // effect's index is captured by value.
        row.SlotButton->AddListener([this, effect = row.index] { ShowSpiritAwakeningEffectPopup(effect); });
    }
}

void SpiritAwakeningPopup::MaterialDataUpdate() {
    // The price depends on the sum of all the spirit's awakening levels, not on the level of a
    // single effect.
    const spirits::MaterialCounts need = spirits::StepCost(totalLevel);
    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        const int held = UserDataManager::Instance().MaterialCount(kFirstMaterial + kind);
        Label_MaterialCount[kind]->SetText(Format("{0}/{1}", held, need[kind]));
        // Holding exactly the needed amount is enough: 5/5 keeps the normal colour, 4/5 turns red.
        Label_MaterialCount[kind]->color = held < need[kind] ? kRed : kit::kText;
    }
}

int SpiritAwakeningPopup::GetRandomAwakeninEffect(int spiritIndex) const {
    // The pool belongs to targetIndex, so spiritIndex has to name the same spirit.
    return spirits::DrawEffect(targetPool, *UserDataManager::Instance().FindSpirit(spiritIndex));
}

void SpiritAwakeningPopup::ButtonAwakening() {
    UserDataManager& user = UserDataManager::Instance();
    // The cost is taken before the step, as FinishChange moves totalLevel on to the next price.
    const spirits::MaterialCounts cost = spirits::StepCost(totalLevel);
    if (!spirits::HasMaterials(user, cost)) return ToastRefusal("message_notenoughawakeningmaterials");
    if (totalLevel >= maxLevel) return ToastRefusal("message_notenoughawakeningcondition");
    // The draw comes before the payment, so a refusal costs nothing. A result of 0 means that
    // there is no effect to raise, hence no effect in the table may use index 0.
    const int effect = GetRandomAwakeninEffect(targetIndex);
    if (effect == 0) return ToastRefusal("message_spiritawakeningmax");

    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        RewardManager::Instance().ConsumeMaterials(kFirstMaterial + kind, cost[kind]);
    }
    std::vector<SpiritAwakening>& lines = user.EditSpirit(targetIndex)->Awakening;
    // An effect has no entry until it is first drawn; it then starts at level 1, and later draws
    // raise that entry.
    if (SpiritAwakening* line = FindByIndex(lines, effect)) {
        ++line->Level;
    } else {
        lines.push_back({.Index = effect, .Level = 1});
    }
    FinishChange("message_spiritawakeningcomplete");

    // The animation follows FinishChange, when the slots already show the new level. Slots are
    // matched by effect index, not by position.
    for (auto* row : SpiritAwakeningEffectSlot) {
        if (row->index != effect) continue;
        row->AwakeningTween->Restart();
        row->AwakeningShiny->Play();
    }
}

void SpiritAwakeningPopup::FinishChange(std::string_view messageKey) {
    ToastSuccess(messageKey);
    // Init receives a reference to the member that it assigns to; this self-assignment leaves the
    // string unchanged.
    Init(type);
    // The stats, view and notifications are updated after the spirit's data has changed, so they
    // work from the new levels.
    GameManager::RefreshCharacterStats();
    MainScene::Instance().UpdatePetPopupViewData();
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
}

void SpiritAwakeningPopup::ShowSpiritAwakeningEffectPopup(int awakeningIndex) {
    SpiritAwakeningEffectPopup->Init(type, awakeningIndex);
    SpiritAwakeningEffectPopup->Open();
}

void SpiritAwakeningPopup::ShowSpiritAwakeningGuidePopup() {
    SpiritAwakeningGuidePopup->Open();
}

void SpiritAwakeningPopup::ShowSpiritAwakeningResetPopup() {
    SpiritAwakeningResetPopup->Open();
    // The refund is kept in the member, so the reset button hands out the same amounts that the
    // panel lists.
    refund = spirits::ResetRefund(totalLevel);
    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        Label_ResetMaterialCount[kind]->SetText(Format("x{0}", refund[kind]));
    }
}

void SpiritAwakeningPopup::ButtonSpiritAwakeningReset() {
    // A refused payment returns before anything is cleared or handed out.
    if (!PayOrRefuse(ResType::Gem, costGem)) return;
    UserDataManager& user = UserDataManager::Instance();
    user.EditSpirit(targetIndex)->Awakening.clear();
    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        // refund was worked out from the total before the levels were cleared. It is all zeros
        // until the reset panel has been shown, so that panel must come first.
        RewardManager::Instance().GetMaterials(kFirstMaterial + kind, refund[kind]);
    }
    user.SaveToServerData(false, false, false);
    SpiritAwakeningResetPopup->Close();
    FinishChange("message_spiritawakeningresetcomplete");
}

}  // namespace mirelo
