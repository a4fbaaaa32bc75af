/*
 * Builds the summary tab and fills it with the hero, its worn items, its power and its stats. Init
 * redraws everything and runs whenever the tab is enabled, while Update rewrites only the play
 * time. Build has to come first, since it creates the embedded parts that Init calls.
 */
#include "growth/character/character_view_summary.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/common_class.h"
#include "data/data_tables.h"
#include "growth/character/character_ui.h"
#include "growth/character/stats_popup.h"
#include "growth/slots/item_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kPlainestWeapon = 3000001, kItemsPerPart = 1000;

}  // namespace

void CharacterView_Summary::Build() {
    // The grid gets as many columns as there are slots, so the equipment stays in a single row.
    Column(Row(Embed(FIELD(character)).Aspect(1.2f).Grow(), Profile().Grow()),
           Grid(EquipItemSlot.size(), Repeat(EquipItemSlot.size(), [this](int part) { return EquipCell(part); })),
           Embed(FIELD(StatsPopup)).Grow())
        .Into(node());
}

Widget CharacterView_Summary::Profile() {
    Widget power = kit::Well(Row(kit::Icon("Menu_power", kit::kSmallIcon),
                                 kit::Heading().Colored(kit::kMain).Bind(FIELD(Label_Power))))
                       .Pad(kit::kGap, kit::kSmallGap);
    Widget playTime =
        kit::PlateButton(
            kit::kInfo,
            Row(kit::Icon("Menu_playtime", kit::kSmallIcon),
                Column(kit::Caption("character_playtime"), kit::Caption().Bind(FIELD(Label_LifeTime))).Gap(0)))
            .OnPress(ACTION(ButtonPlayTimeReward))
            .Add(kit::BadgeDot(Badge::CharacterNoti_PlayTimeReward));
    return kit::Card(Column(
        Column(kit::Title("charname").Bind(FIELD(Label_Name)), kit::Note().Bind(FIELD(Label_RebirthCount))).Gap(0),
        std::move(power), std::move(playTime)));
}

// The shadow of the part shows while nothing is worn on it.
Widget CharacterView_Summary::EquipCell(int part) {
    // Icons of successive parts lie kItemsPerPart apart: part 2 gives 3000001 + 2 * 1000, so
    // Icon_3002001.
    Widget shadow = kit::Icon(Format("Icon_{0}", kPlainestWeapon + kItemsPerPart * part), kit::kMediumIcon);
    return kit::Rounded(kit::kDeep)
        .Aspect(1)
        .Add(shadow.Colored(kBlack.WithAlpha(0.35f)), Embed(FIELD(EquipItemSlot[part])));
}

void CharacterView_Summary::Init() {
    character->UIInit(kHeroIndex);
    EquipItemSlotUpdate();
    // The age counts from 1, so a hero without rebirths shows 1. The saturating addition keeps a
    // count at the limit of its type from overflowing.
    Label_RebirthCount->SetKey("age", SaturatingAdd(UserDataManager::Instance().RebirthCount(), 1));
    // Takes the figure the battle character already holds and calculates nothing, so it is as
    // recent as that character's last calculation.
    Label_Power->SetText(Format("{0:#,0}", GameManager::Instance().character->lastPower));
    // Update does this too, but calling it here means the label is right as soon as Init returns.
    ShowLifeTime();
    StatsPopup->Init();
}

void CharacterView_Summary::EquipItemSlotUpdate() {
    const UserDataManager& user = UserDataManager::Instance();
    for (size_t part = 0; part < EquipItemSlot.size(); ++part) {
        ItemSlot& cell = *EquipItemSlot[part];
        const Item* worn = user.FindItem(user.ItemEquip()[part]);
        // Hiding the cell uncovers the shadow placed beneath it in EquipCell. It is switched both
        // ways, so a part that is filled again reappears.
        cell.node().SetActive(worn != nullptr);
        if (!worn) continue;
        cell.Init(worn->Uid);
        // Everything in this row is worn, so the mark would tell nothing. It is switched off after
        // the cell's Init, to have the last word.
        cell.Image_Use->SetActive(false);
    }
}

void CharacterView_Summary::ShowLifeTime() {
    Label_LifeTime->SetText(CommonClass::SecondToTime(static_cast<float>(UserDataManager::Instance().LifeTime())));
}

void CharacterView_Summary::ButtonPlayTimeReward() {
    PopupManager::Instance().Show_PlayTimeRewardPopup();
}

}  // namespace mirelo
