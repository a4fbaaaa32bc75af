/*
 * Shows one marble and carries out its equipping and evolution. Init copies level and count from
 * the player's data, and the labels, the price check and the confirmation panel all read these
 * copies, so Init must run again after the data changes. Evolving takes two steps:
 * ShowMarbleEvolutionPopup fills and opens the panel, and ButtonMarbleEvolution checks again,
 * pays, writes the new level and calls Init. Equipping and unequipping both end in
 * FinishEquipping, which refreshes what depends on the marble and closes the popup.
 */
#include "growth/marbles/marble_popup.h"

#include "battle/companions/pet_manager.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/confirm_panel.h"
#include "growth/common/equip_slots.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "growth/slots/marble_slot.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

std::string NameKey(int index) {
    return Format("Marble/marble_name_{0}", index);
}

Widget Effects(std::string_view headingKey, Field<Label> active, Field<Label> passive, Field<Node> passiveFrame) {
    return Section(headingKey, Column(kit::Body().Bind(active).TextAlign(0), EffectLine(passive).Bind(passiveFrame)));
}

// Levels start at 1 and the table's arrays at 0, so level 3 reads entry 2. The level must be at
// least 1, as level 0 would ask at() for an entry that does not exist.
void ShowLevel(const MarbleTableData& row, int level, Label& active, Label& passive) {
    active.SetKey(Format("Marble/marble_description_{0}", row.index), row.attackdamage.at(level - 1),
                  row.attackcooltime.at(level - 1));
    ShowEffect(passive, row.equipeffecttype_0, row.equipeffectvalue_0.at(level - 1), "marble_passiveeffect");
}

// Marks a book entry as claimable when the marble has outgrown the level that the entry records.
// An entry at level 3 becomes claimable when the marble reaches 4, while one already at 4 is left
// as it is. The recorded level is not raised here, and a marble without an entry gets one first.
void OfferToBook(int index, int level) {
    std::vector<Book>& book = UserDataManager::Instance().EditBookMarble();
    Book* entry = FindByIndex(book, index);
    if (!entry) entry = &book.emplace_back(Book{.Index = index});
    if (entry->Level < level) entry->IsClaimable = true;
}

}  // namespace

void MarblePopup::Build() {
    Widget heading = Row(
        Embed(FIELD(MarbleSlot)).Size(kit::kLargeCell),
        Column(kit::Title().Bind(FIELD(Label_Name)).TextAlign(0), kit::Heading().Bind(FIELD(Label_Grade)).TextAlign(0))
            .Grow());
    kit::Dialog(node(), "marble_header",
                Column(heading.Gap(kit::kLargeGap),
                       Effects("marble_current", FIELD(Label_ActiveEffect_Cur), FIELD(Label_PassiveEffect_Cur),
                               FIELD(PassiveFrame_Cur)),
                       Effects("marble_next", FIELD(Label_ActiveEffect_Next), FIELD(Label_PassiveEffect_Next),
                               FIELD(PassiveFrame_Next)),
                       GrowthCard(FIELD(Label_Level), kit::Note().Bind(FIELD(Label_PieceCount)).TextAlign(0),
                                  kit::PriceButton("pet_evolve", ResType::Gem, FIELD(Label_CostGem), kit::kInfo)
                                      .With<kit::CannotPay>([this] { return IsShortForEvolution(); })
                                      .OnPress(ACTION(ShowMarbleEvolutionPopup)))
                           .Bind(FIELD(Evolution)),
                       kit::Card(kit::Body("marble_bookguide")).Bind(FIELD(BookGuide)),
                       MakeEquipButtons(node(), ACTION(EquipMarble), ACTION(UnEquipMarble))),
                {.wide = true});
    BuildEvolutionPopup().Into(node());
}

Widget MarblePopup::BuildEvolutionPopup() {
    Widget change =
        Column(BeforeAndAfter(Embed(FIELD(MarbleSlot_Cur)).Size(kit::kLargeCell),
                              Embed(FIELD(MarbleSlot_Next)).Size(kit::kLargeCell)),
               kit::Heading().Bind(FIELD(Label_EvolutionLevel)), kit::Line().Bind(FIELD(Label_AfterMarbleCount)));
    return ConfirmPanel::Of(FIELD(EvolutionPopup), "pet_evolution_header",
                            Column(kit::Body().Bind(FIELD(Label_EvolutionGuide)), kit::Well(std::move(change)),
                                   kit::PriceButton("pet_evolve", ResType::Gem, FIELD(Label_EvolutionGemCost))
                                       .With<kit::CannotPay>([this] { return IsShortForEvolution(); })
                                       .OnPress(ACTION(ButtonMarbleEvolution)))
                                .Gap(kit::kLargeGap));
}

bool MarblePopup::IsAtMaxLevel() const {
    return level >= GameRule::MarbleMaxLevel;
}

int MarblePopup::PiecesNeeded() const {
    return MarblePiecesNeeded(level, MarbleGrade(index));
}

// The price buttons use this to show that the player cannot pay. Index is 0 until Init has run,
// and testing it first keeps the piece lookup from running for no marble. The maximum level is
// ruled out before the costs are read, because no next step exists there.
bool MarblePopup::IsShortForEvolution() const {
    return index != 0 && !IsAtMaxLevel() && (count < PiecesNeeded() || UserDataManager::Instance().Gem() < GemCost());
}

// The cost is looked up by the current level without subtracting one, so going from level 2 to 3
// reads entry 2. Callers check for the maximum level first.
int MarblePopup::GemCost() const {
    return GameRule::MarbleEvolutionGemCost.at(level);
}

void MarblePopup::Init(int marbleIndex, bool isBook) {
    // The popup object can be shown again for another marble, and this is also how the panel goes
    // away after an evolution.
    EvolutionPopup->Close();
    index = marbleIndex;
    const Marble* owned = UserDataManager::Instance().FindMarble(index);
    // No owned marble gives level 0 and count 0, and level 0 is what UpdateEffects takes as not
    // owned.
    level = owned ? owned->Level : 0;
    count = owned ? owned->Count : 0;

    Label_Name->SetKey(NameKey(index));
    ShowGrade(*Label_Grade, MarbleGrade(index));
    UpdateEffects();
    if (owned) UpdateEvolution();
    isBook ? MarbleSlot->BookInit(index) : MarbleSlot->Init(index);
    ShowEquipButtons(!isBook, kMarbleSlots.Holds(index));
    Evolution->SetActive(!isBook);
    BookGuide->SetActive(isBook);
}

void MarblePopup::UpdateEffects() {
    const MarbleTableData& row = DataTableManager::Instance().MarbleTableDic[index];
    PassiveFrame_Cur->SetActive(level > 0);
    if (level > 0) {
        ShowLevel(row, level, *Label_ActiveEffect_Cur, *Label_PassiveEffect_Cur);
    } else {
        Label_ActiveEffect_Cur->SetKey("marble_notowned");
    }
    // At the maximum level the passive line is hidden and the active label carries the message
    // instead. Without the hiding, the passive line would keep the text of the marble shown
    // before.
    PassiveFrame_Next->SetActive(!IsAtMaxLevel());
    if (IsAtMaxLevel()) {
        Label_ActiveEffect_Next->SetKey("marble_maxlevel");
    } else {
        // A marble that is not owned previews the level equal to its grade, so one of grade 3
        // shows the values of level 3. An owned one at level 3 shows those of level 4.
        ShowLevel(row, level > 0 ? level + 1 : row.grade, *Label_ActiveEffect_Next, *Label_PassiveEffect_Next);
    }
}

void MarblePopup::UpdateEvolution() {
    Label_Level->SetKey("marble_evolution", level);
    // Both costs are read only below the maximum level; at the maximum, text takes the place of
    // the numbers.
    if (IsAtMaxLevel()) {
        Label_PieceCount->SetKey("marble_marblecount", count, Localize("marble_evolutionmax"));
        Label_CostGem->SetKey("marble_evolutionmax");
    } else {
        Label_PieceCount->SetKey("marble_marblecount", count, PiecesNeeded());
        Label_CostGem->SetText(Format("{0}", GemCost()));
    }
}

void MarblePopup::EquipMarble() {
    // When Equip returns false nothing is refreshed and the popup stays open.
    if (kMarbleSlots.Equip(index)) FinishEquipping();
}

void MarblePopup::UnEquipMarble() {
    kMarbleSlots.UnEquip(index);
    FinishEquipping();
}

void MarblePopup::FinishEquipping() {
    GameManager::RefreshCharacterStats();
    NotiManager::Instance().NotiCheck_PetNoti_Marble();
    PetManager::Instance().MarbleInit();
    Close();
}

void MarblePopup::ShowMarbleEvolutionPopup() {
    if (IsAtMaxLevel()) return ToastRefusal("message_marblemaxlevel");
    Label_EvolutionGuide->SetKey("marbleevolution_description", Localize(NameKey(index)));
    Label_EvolutionGemCost->SetText(Format("{0}", GemCost()));
    Label_EvolutionLevel->SetKey("marbleevolution_evolutionlevel", level, level + 1);
    // With 7 pieces and 10 needed, left is -3, which selects the shortage text in the danger
    // colour. With 12, left is 2 and the text is muted. The panel opens in both cases, and a
    // shortage is refused only when the player confirms.
    const int left = count - PiecesNeeded();
    Label_AfterMarbleCount->SetKey(left < 0 ? "marble_notenoughpiece" : "marbleevolution_marblecount", count, left);
    Label_AfterMarbleCount->color = left < 0 ? kit::kDanger : kit::kMuted;
    MarbleSlot_Cur->DummyInit(index, level);
    MarbleSlot_Next->DummyInit(index, level + 1);
    EvolutionPopup->Open();
}

void MarblePopup::ButtonMarbleEvolution() {
    if (IsAtMaxLevel()) return ToastRefusal("message_marblemaxlevel");
    if (count < PiecesNeeded()) return ToastRefusal("message_notenoughmarble");
    // Payment comes last among the checks, because it is the one that takes something. Were it
    // before the piece check, a refused evolution could still cost gems.
    if (!PayOrRefuse(ResType::Gem, GemCost())) return;

    Marble& marble = *UserDataManager::Instance().EditMarble(index);
    // PiecesNeeded reads the popup's own level, which still holds the old value until Init runs,
    // so the price is that of the step just bought.
    marble.Count -= PiecesNeeded();
    // The increment comes first, so the book is offered the level just reached and not the one
    // before.
    OfferToBook(index, ++marble.Level);

    ToastSuccess("message_marbleevolutioncomplete");
    // This reloads level and count from the changed marble, redraws the labels and closes the
    // panel. The animation follows it so that it plays on the updated cell.
    Init(index, false);
    MarbleSlot->ScaleAnimation->Restart();
    GameManager::RefreshCharacterStats();
    PetManager::Instance().MarbleInit();
    NotiManager::Instance().NotiCheck_BookNoti();
    NotiManager::Instance().NotiCheck_PetNoti_Marble();
}

void MarblePopup::OnDisable() {
    // The companion screen is refreshed when this popup goes away, whichever button or path closed
    // it.
    MainScene::Instance().UpdatePetPopupViewData();
    SimplePopupDisableOnly::OnDisable();
}

}  // namespace mirelo
