/*
 * Shows one artifact and lets the player equip, upgrade or evolve it. Init copies the artifact's
 * levels out of the user data into the popup, and the labels, prices and limits are worked out
 * from those copies. The buttons change the stored record, never the copies. Growing ends in
 * FinishGrowing, which runs Init again to reread the record, while equipping ends in
 * FinishEquipping, which closes the popup.
 */
#include "growth/artifacts/artifact_popup.h"

#include "battle/companions/pet_manager.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "growth/artifacts/artifact_rules.h"
#include "growth/common/confirm_panel.h"
#include "growth/common/equip_slots.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "growth/slots/artifact_slot.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {

void ArtifactPopup::Build() {
    Widget package = kit::Pill(kit::Caption().Colored(kit::kMain).Edit<Label>([](Label& label) {
        label.SetKey("artifact_packagebuff", GameRule::PackageEffect);
    }));
    Widget heading =
        Row(Embed(FIELD(ArtifactSlot)).Size(kit::kLargeCell),
            Column(kit::Title().Bind(FIELD(Label_Name)).TextAlign(0),
                   Row(kit::Heading().Bind(FIELD(Label_Grade)), package.Bind(FIELD(PackageBuffEffect))).Justify(0))
                .Grow());
    kit::Dialog(node(), "artifact_header",
                Column(heading.Gap(kit::kLargeGap), BuildEffects(), BuildGrowth(),
                       MakeEquipButtons(node(), ACTION(EquipArtifact), ACTION(UnEquipArtifact))),
                {.wide = true});
    BuildEvolutionPopup().Into(node());
}

Widget ArtifactPopup::BuildEffects() {
    Widget equip = Column(EffectLine(FIELD(Label_EquipEffect_0)), EffectLine(FIELD(Label_EquipEffect_1)),
                          EffectLine(FIELD(Label_EquipEffect_2)));
    Widget own = Column(EffectLine(FIELD(Label_OwnEffect_0)), EffectLine(FIELD(Label_OwnEffect_1)));
    return Row(Section("artifact_equipeffect", std::move(equip)).Grow(),
               Section("artifact_owneffect", std::move(own)).Grow());
}

Widget ArtifactPopup::BuildGrowth() {
    Widget condition = Row(kit::Icon("Kit_lock", kit::kTinyIcon),
                           kit::Note().Colored(kit::kMain).Bind(FIELD(Label_Condition)).TextAlign(0).Grow());
    Widget upgrade = Column(kit::Note().Bind(FIELD(Label_UpgradeEffect)).TextAlign(0),
                            kit::Note("artifact_dustguide").Colored(kit::kMain).TextAlign(0).Bind(FIELD(DustGuide)))
                         .Gap(0);
    return Column(GrowthCard(FIELD(Label_UpgradeLevel0), std::move(upgrade),
                             kit::PriceButton("artifact_upgrade", ResType::Dust, FIELD(Label_CostDust), kit::kConfirm)
                                 .With<kit::CannotPay>([this] { return IsShortOfDust(); })
                                 .OnPress(ACTION(ButtonUpgrade)))
                      .Bind(FIELD(Upgrade)),
                  GrowthCard(FIELD(Label_EvolutionLevel0),
                             Column(kit::Note().Bind(FIELD(Label_EvolutionEffect)).TextAlign(0),
                                    condition.Gap(kit::kSmallGap).Bind(FIELD(EvolutionCondition)))
                                 .Gap(0),
                             kit::PriceButton("pet_evolve", ResType::Gem, FIELD(Label_CostGem), kit::kInfo)
                                 .OnPress(ACTION(ShowEvolutionPopup)))
                      .Bind(FIELD(Evolution)),
                  kit::Card(kit::Body("artifact_bookguide")).Bind(FIELD(BookGuide)),
                  kit::Card(kit::Body("artifact_ownguide")).Bind(FIELD(OwnGuide)));
}

Widget ArtifactPopup::BuildEvolutionPopup() {
    Widget change = BeforeAndAfter(kit::Body().Bind(FIELD(Label_CurEffect)).Grow(),
                                   kit::Body().Colored(kit::kGain).Bind(FIELD(Label_NextEffect)).Grow());
    return ConfirmPanel::Of(
        FIELD(EvolutionPopup), "pet_evolution_header",
        Column(kit::Body().Bind(FIELD(Label_EvolutionGuide)),
               kit::Well(Column(kit::Heading().Bind(FIELD(Label_EvolutionLevel)), std::move(change))),
               kit::PriceButton("pet_evolve", ResType::Gem, FIELD(Label_EvolutionGemCost))
                   .OnPress(ACTION(ButtonEvolution)))
            .Gap(kit::kLargeGap));
}

// Looks up by the current index, so Init has to set that before anything that reads the row.
const ArtifactTableData& ArtifactPopup::TableRow() const {
    return DataTableManager::Instance().ArtifactTableDic[index];
}

// Builds a record from the popup's own levels, so the rules in artifact_rules also work for an
// artifact the player does not own, with both levels at 0. Count and IsUse are not filled in, so
// nothing that takes this record may depend on them.
Artifact ArtifactPopup::Record() const {
    return {.Index = index, .UpgradeLevel = upgradeLevel, .EvolutionLevel = evolutionLevel};
}

// The price of an upgrade is filed under the level it starts from: going from 3 to 4 reads entry
// 3. Evolution prices work the other way and are filed under the level reached.
int ArtifactPopup::UpgradeCost() const {
    return DataTableManager::Instance().ArtifactUpgradeTableDic[upgradeLevel].costdust;
}

bool ArtifactPopup::IsShortOfDust() const {
    // The order of the tests matters. Index is 0 until the first Init, and the price button's
    // check may not look up a row before then. CanUpgrade comes before UpgradeCost, so no price is
    // looked up once the grade's limit is reached.
    return index != 0 && artifacts::CanUpgrade(TableRow(), Record()) &&
           UserDataManager::Instance().Dust() < UpgradeCost();
}

// Index and both levels are set first, because TableRow, Record and the Update methods read them
// instead of taking arguments. It can be called again for the same artifact, as FinishGrowing does
// after each upgrade or evolution.
void ArtifactPopup::Init(int artifactIndex, bool isBook) {
    index = artifactIndex;
    const Artifact* owned = UserDataManager::Instance().FindArtifact(index);
    upgradeLevel = owned ? owned->UpgradeLevel : 0;
    evolutionLevel = owned ? owned->EvolutionLevel : 0;
    // Closes a confirmation still open for an earlier artifact, and also the one just confirmed,
    // since ButtonEvolution comes back here through FinishGrowing.
    EvolutionPopup->Close();
    const ArtifactTableData& row = TableRow();
    // The label may run this after Init has returned, so the captured row has to be the table's
    // own entry and not a local copy. The levels are read through this at the moment the text is
    // made.
    Label_Name->SetLocalized([this, &row] {
        return Format("{0} (+{1})(+{2})", Localize("Artifact/" + row.name), upgradeLevel, evolutionLevel);
    });
    ShowGrade(*Label_Grade, row.grade);
    UpdateUpgrade();
    UpdateEvolution();
    UpdateEffects();
    ArtifactSlot->Init(index);
    ArtifactSlot->HideMarks();

    // Three cases follow. In the book only BookGuide shows, even for an owned artifact. Outside
    // it, an owned artifact gets the upgrade and evolution cards, and one that is not owned gets
    // OwnGuide.
    const bool canGrow = !isBook && owned;
    ShowEquipButtons(canGrow, kArtifactSlots.Holds(index));
    Upgrade->SetActive(canGrow);
    Evolution->SetActive(canGrow);
    BookGuide->SetActive(isBook);
    OwnGuide->SetActive(!canGrow && !isBook);
}

void ArtifactPopup::UpdateUpgrade() {
    Label_UpgradeLevel0->SetKey("artifact_upgradelevel", upgradeLevel);
    DustGuide->SetActive(IsShortOfDust());
    // The price is read only inside this branch. With 30 dust in hand and a price of 50 the button
    // reads "30/50" and DustGuide is visible. At the grade's limit both labels say so instead.
    if (artifacts::CanUpgrade(TableRow(), Record())) {
        Label_UpgradeEffect->SetKey("artifact_upgradeeffect", GameRule::ArtifactUpgradeEffect_Own);
        Label_CostDust->SetText(Format("{0}/{1}", UserDataManager::Instance().Dust(), UpgradeCost()));
    } else {
        for (Label* label : {Label_UpgradeEffect, Label_CostDust}) label->SetKey("artifact_upgrademax");
    }
}

void ArtifactPopup::UpdateEvolution() {
    const auto next = artifacts::NextEvolution(TableRow(), Record());
    Label_EvolutionLevel0->SetKey("artifact_evolutionlevel", evolutionLevel);
    // The condition line shows only while a next evolution exists and the upgrade level falls
    // short of it, for example level 7 where 10 is needed. In the last stage it is hidden, so the
    // old text in Label_Condition does no harm.
    EvolutionCondition->SetActive(next && upgradeLevel < next->upgradeLevelNeeded);
    if (next) {
        // The card shows the gain alone: an effect that goes from 5 to 8 reads 3. The confirmation
        // panel shows the two values side by side.
        Label_EvolutionEffect->SetKey("artifact_evolutioneffect", next->effectAfter - next->effectBefore);
        Label_CostGem->SetText(Format("{0}", next->gemCost));
        Label_Condition->SetKey("artifact_evolutioncondition", next->upgradeLevelNeeded);
    } else {
        for (Label* label : {Label_EvolutionEffect, Label_CostGem}) label->SetKey("artifact_evolutionmax");
    }
}

void ArtifactPopup::UpdateEffects() {
    const auto show = [](std::initializer_list<Label*> labels, std::span<const artifacts::Effect> effects) {
        // Labels and effects are matched by position and the loop runs over the effects, so each
        // call must pass at least as many labels as there are effects: three for equipping, two
        // for owning.
        for (auto label = labels.begin(); const auto& [stat, value] : effects) ShowEffect(**label++, stat, value);
    };
    // The package raises only the effects of owning; EquipEffects does not take it into account.
    const bool hasPackage = CharacterStats::Instance().IsPackagePurchased(index);
    PackageBuffEffect->SetActive(hasPackage);
    show({Label_EquipEffect_0, Label_EquipEffect_1, Label_EquipEffect_2},
         artifacts::EquipEffects(TableRow(), Record()));
    show({Label_OwnEffect_0, Label_OwnEffect_1}, artifacts::OwnEffects(TableRow(), Record(), hasPackage));
}

void ArtifactPopup::EquipArtifact() {
    // When Equip returns false nothing else happens: the flag stays as it was and the popup
    // remains open.
    if (kArtifactSlots.Equip(index)) FinishEquipping(true);
}

void ArtifactPopup::UnEquipArtifact() {
    kArtifactSlots.UnEquip(index);
    FinishEquipping(false);
}

// The flag is written first so that the stats, the notification check and the pets are refreshed
// from the new state. EditArtifact's result is used without a null check, so the artifact must be
// owned.
void ArtifactPopup::FinishEquipping(bool isUse) {
    UserDataManager::Instance().EditArtifact(index)->IsUse = isUse;
    GameManager::RefreshCharacterStats();
    NotiManager::Instance().NotiCheck_PetNoti_Artifact();
    PetManager::Instance().ArtifactInit();
    Close();
}

void ArtifactPopup::ButtonUpgrade() {
    // The limit is tested before payment, so a fully upgraded artifact costs nothing and never
    // reaches the price lookup. The stored level rises only after PayOrRefuse has succeeded.
    if (!artifacts::CanUpgrade(TableRow(), Record())) return ToastRefusal("message_artifactlevelmax");
    if (!PayOrRefuse(ResType::Dust, UpgradeCost())) return;
    ++UserDataManager::Instance().EditArtifact(index)->UpgradeLevel;
    FinishGrowing("message_artifactlevelupcomplete");
}

// Checks that evolving is possible, fills in the confirmation and opens it last. An artifact at
// evolution 1 shows levels 1 and 2, with the effect values that belong to each. No gems are spent
// until ButtonEvolution.
void ArtifactPopup::ShowEvolutionPopup() {
    const auto next = artifacts::NextEvolution(TableRow(), Record());
    if (!next) return ToastRefusal("message_artifactevolutionmax");
    if (upgradeLevel < next->upgradeLevelNeeded) return ToastRefusal("message_notenoughartifactupgrade");

    Label_EvolutionGuide->SetKey("artifactevolution_description", Localize("Artifact/" + TableRow().name));
    Label_CurEffect->SetKey("artifactevolution_effectdes", next->effectBefore);
    Label_NextEffect->SetKey("artifactevolution_effectdes", next->effectAfter);
    Label_EvolutionGemCost->SetText(Format("{0}", next->gemCost));
    Label_EvolutionLevel->SetKey("artifactevolution_evolutionlevel", evolutionLevel, evolutionLevel + 1);
    EvolutionPopup->Open();
}

void ArtifactPopup::ButtonEvolution() {
    // Depends on ShowEvolutionPopup having opened the panel, since that is where the next stage
    // and the needed upgrade level are checked. At the last stage value() would throw.
    if (!PayOrRefuse(ResType::Gem, artifacts::NextEvolution(TableRow(), Record()).value().gemCost)) return;
    ++UserDataManager::Instance().EditArtifact(index)->EvolutionLevel;
    FinishGrowing("message_artifactevolutioncomplete");
}

void ArtifactPopup::FinishGrowing(std::string_view messageKey) {
    ToastSuccess(messageKey);
    // Rereads the raised level and redraws the whole popup. The book flag is false because the
    // growth cards are active only outside the book.
    Init(index, false);
    ArtifactSlot->ScaleAnimation->Restart();
    GameManager::RefreshCharacterStats();
}

void ArtifactPopup::OnDisable() {
    // Runs whenever the popup is disabled, whichever way it was closed, so the pet screen picks up
    // any equipping or growth without each button having to ask for it.
    MainScene::Instance().UpdatePetPopupViewData();
    SimplePopupDisableOnly::OnDisable();
}

}  // namespace mirelo
