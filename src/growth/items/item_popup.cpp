/*
 * Shows one item, either an owned one found by uid or a table entry for the book, and lets the
 * player equip, lock or strengthen an owned one. Init picks the mode; both modes fill the slot
 * first, then share ShowDetails, then set the texts and buttons that differ. Changes go straight
 * into the user data and are followed by a refresh of the other views that show items. Equipping
 * closes the popup, while locking redraws it.
 */
#include "growth/items/item_popup.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/toasts.h"
#include "growth/items/durability_up_popup.h"
#include "growth/slots/item_slot.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/option_description_row.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// The stat's description serves as the format pattern, with the value put into it.
void ShowEffect(Label& label, Stat stat, float value) {
    label.SetText(Format(CharacterStats::StatsStringToEffectDescription(stat), value));
}

void ShowOption(const OptionDescriptionRow& line, const OptionEffectTableData& option) {
    // Grade 1 borrows the colour of grade 0, while the text beside it keeps the true grade.
    line.Image_Grade->color = ColorManager::SetGradeColor(option.grade == 1 ? 0 : option.grade);
    line.Label_Grade->SetText(ColorManager::SetGradeText(option.grade));
    ShowEffect(*line.Label_OptionEffect, option.effecttype, option.effectvalue);
}

// Both care buttons grow, so they share the width of their row.
Widget CareButton(Widget icon, Field<Label> label) {
    return kit::PlateButton(kit::kRaised, Row(icon.AlignY(0.5f), kit::Line().Bind(label)))
        .Height(kit::kButtonHeight)
        .Grow();
}

// Items are on show in the character popup and among the materials of the seals.
void RefreshItemViews() {
    // The seal badge is checked as well, since a lock or a change of equipment can alter which
    // items are free.
    MainScene::Instance().UpdateCharacterPopupViewData();
    MainScene::Instance().UpdatePetPopupViewData();
    NotiManager::Instance().NotiCheck_PetNoti_Seal();
}

}  // namespace

void ItemPopup::Build() {
    Widget head =
        Row(Embed(FIELD(ItemSlot)).Size(kit::kLargeCell),
            Column(kit::Heading().Bind(FIELD(Label_Grade)).TextAlign(0),
                   // Not outlined: at a phone's size the ink round a decimal point reads as a comma.
                   kit::Text({.size = 52, .color = kit::kGain}).Bind(FIELD(BaseEffectDescription)).TextAlign(0),
                   kit::Note().Bind(FIELD(Label_Description)).TextAlign(0))
                .Gap(kit::kSmallGap)
                .Grow())
            .Gap(kit::kLargeGap);
    // Holds a fixed number of option lines, of which ShowDetails activates as many as the item
    // has. The minimum height keeps the well from collapsing when there are few.
    Widget options = kit::Well(Column(kit::Note().Bind(FIELD(Label_EmptyOption)),
                                      Repeat(OptionDescription.size(),
                                             [this](int i) { return Embed(FIELD(OptionDescription[i])); })))
                         .MinSize(0, kit::kSmallCell);
    // Both lock icons lie in one place, and ItemDataUpdate shows the one that fits.
    Widget care = Row(CareButton(kit::Icon("Menu_durability", kit::kSmallIcon), FIELD(Label_Durability))
                          .Bind(FIELD(Button_Durability))
                          .OnPress(ACTION(ButtonDurability)),
                      CareButton(Stack(kit::Icon("Kit_lock", kit::kSmallIcon).Bind(FIELD(Locked)),
                                       kit::Icon("Kit_unlocked", kit::kSmallIcon).Bind(FIELD(UnLocked))),
                                 FIELD(Label_LockStatus))
                          .Bind(FIELD(Button_Lock))
                          .OnPress(ACTION(ButtonLock)));
    // The dialog's title label is bound to Label_Name, so ShowDetails can put the item's name
    // there.
    kit::Dialog(node(), {},
                Column(std::move(head), std::move(options),
                       kit::Note("item_mythicguide").Colored(ColorManager::Grade7).Bind(FIELD(MythicGradeGuide)),
                       Column(std::move(care), kit::Note().Bind(FIELD(Label_DurabilityGuide))).Gap(kit::kSmallGap),
                       MakeEquipButtons(node(), ACTION(EquipItem), ACTION(UnEquipItem))),
                {.title = FIELD(Label_Name)});
}

// Depends on index, which has to be set before anything reads the row. For an owned item
// ItemDataUpdate takes it from the item.
const ItemTableData& ItemPopup::TableRow() const {
    return DataTableManager::Instance().ItemTableDic[index];
}

// For an owned item the uid decides and itemIndex is replaced; for the book, itemIndex decides and
// the uid is not looked up.
void ItemPopup::Init(int itemUid, bool isBook, int itemIndex) {
    uid = itemUid;
    index = itemIndex;
    isBook ? BookItemDataUpdate() : ItemDataUpdate();
}

void ItemPopup::ShowDetails(const std::vector<int>& options, bool isOwned) {
    const ItemTableData& row = TableRow();
    Label_Name->SetKey("Item/" + row.name);
    Label_Description->SetKey("Item/" + row.description);
    Label_Grade->SetText(ColorManager::SetGradeText(row.grade));
    Label_Grade->color = ColorManager::SetGradeColor(row.grade);
    ShowEffect(*BaseEffectDescription, row.baseeffecttype, row.baseeffectvalue);
    Label_EmptyOption->node().SetActive(options.empty());
    for (size_t i = 0; i < OptionDescription.size(); ++i) {
        // Lines are switched off as well as on, because the popup is reused: after an item with
        // three options, one with a single option must hide two lines.
        OptionDescription[i]->node().SetActive(i < options.size());
        if (i < options.size())
            ShowOption(*OptionDescription[i], DataTableManager::Instance().OptionEffectTableDic[options[i]]);
    }
    MythicGradeGuide->SetActive(isOwned && row.grade == kMaxItemGrade);
    // The parent is the row that holds both care buttons, so durability and lock disappear
    // together for a book entry.
    Button_Lock->node().Parent()->SetActive(isOwned);
    Label_DurabilityGuide->node().SetActive(isOwned);
    // Comes after the slot's own Init or BookInit, which both callers run first, so that the slot
    // here ends up as a plain picture that does not react to a press.
    ItemSlot->Image_Use->SetActive(false);
    ItemSlot->Noti->SetActive(false);
    ItemSlot->Button_ItemSlot->RemoveAllListeners();
}

// Also called from outside, by DurabilityUpPopup after a purchase, so it looks the item up again
// and closes if it is gone.
void ItemPopup::ItemDataUpdate() {
    const Item* item = UserDataManager::Instance().FindItem(uid);
    if (!item) return Close();
    index = item->Index;
    ItemSlot->Init(uid);
    ShowDetails(item->Option, true);
    Label_EmptyOption->SetKey("item_nooption");
    Label_Durability->SetKey("item_durability", item->Durability);
    // An unequipped item at durability 0 gets the last-life text in the main colour. At 0 but
    // equipped it gets the equipped text in the muted one.
    const bool isLast = !item->IsUse && item->Durability <= 0;
    Label_DurabilityGuide->SetKey(item->IsUse ? "item_durabilityequipped"
                                  : isLast    ? "item_durabilitylast"
                                              : "item_durabilityunequipped");
    Label_DurabilityGuide->color = isLast ? kit::kMain : kit::kMuted;
    Label_LockStatus->SetKey(item->IsLocked ? "lock" : "unlock");
    Locked->SetActive(item->IsLocked);
    UnLocked->SetActive(!item->IsLocked);
    ShowEquipButtons(true, item->IsUse);
}

void ItemPopup::BookItemDataUpdate() {
    ItemSlot->BookInit(index, true);
    ShowDetails({}, false);
    // An entry in the book has no rolled options, so the empty line tells how many the item would
    // come with.
    Label_EmptyOption->SetKey("item_getoptioncount", TableRow().optioneffectcount);
    ShowEquipButtons(false, false);
}

// Puts the given uid on the part that this item belongs to; 0 empties it. The part's stored uid
// and the IsUse flags of the items have to agree, so both are changed here together.
void ItemPopup::WearOnItsPart(int wornUid) {
    UserDataManager& user = UserDataManager::Instance();
    int& slot = user.EditItemEquip().at(TableRow().part);
    // The old flag is cleared before the new one is set. In the other order, equipping the item
    // already worn would end with its flag off.
    if (Item* before = user.EditItem(slot)) before->IsUse = false;
    Item* worn = user.EditItem(wornUid);
    if (worn) worn->IsUse = true;
    // A uid that finds no item is stored as 0, so the slot never points at something missing.
    slot = worn ? wornUid : 0;
    // The stats are computed after the slot and flags have changed, and before the views are
    // redrawn.
    GameManager::Instance().character->SetCharacterStats();
    RefreshItemViews();
    Close();
}

void ItemPopup::EquipItem() {
    WearOnItsPart(uid);
}

void ItemPopup::UnEquipItem() {
    // Empties the part whatever it holds; the button shows just when this item is the one in use.
    WearOnItsPart(0);
}

void ItemPopup::ButtonLock() {
    Item* item = UserDataManager::Instance().EditItem(uid);
    if (!item) return Close();
    // Flips the stored flag first, so that the toast, the other views and this popup all show the
    // new state.
    item->IsLocked = !item->IsLocked;
    ToastSuccess(item->IsLocked ? "message_itemlocked" : "message_itemunlocked");
    RefreshItemViews();
    ItemDataUpdate();
}

void ItemPopup::ButtonDurability() {
    // The link lets the durability popup redraw this one after each purchase.
    PopupManager::Instance().Show_DurabilityUpPopup(uid).ParentPopup = this;
}

}  // namespace mirelo
