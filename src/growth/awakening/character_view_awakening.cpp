/*
 * Lays out the awakening tab and refills it from the player's data. Build embeds the upgrade rows
 * and binds the stone label, so it has to run before UpdateAwakeningData, which writes through
 * those pointers. The reset button changes no level here: it opens a popup and hands it the refund
 * for the current levels and failures.
 */
#include "growth/awakening/character_view_awakening.h"

#include "growth/awakening/awakening_reset_popup.h"
#include "growth/awakening/awakening_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void CharacterView_Awakening::Build() {
    // The array counts from 0, but a row's own index counts from kFirstAwakeningLine.
    const auto row = [this](int i) { return Embed(FIELD(AwakeningSlot[i]), kFirstAwakeningLine + i); };
    Column(Row(kit::Icon("Icon_Stone", kit::kMediumIcon),
               Column(kit::Heading().Bind(FIELD(Label_Stone)).TextAlign(0),
                      kit::Note("character_awakeningstoneguide").TextAlign(0))
                   .Gap(0)
                   .Grow(),
               kit::PlainButton("spiritawakening_reset").OnPress(ACTION(ButtonAwakeningReset))),
           kit::List(Column(Repeat(kAwakeningLineCount, row))).Grow(), kit::Note("character_awakeningholdguide"))
        .Into(node());
}

void CharacterView_Awakening::UpdateAwakeningData() {
    for (mirelo::AwakeningSlot* row : AwakeningSlot) row->Init();
    Label_Stone->SetText(std::to_string(UserDataManager::Instance().Stone()));
}

void CharacterView_Awakening::ButtonAwakeningReset() {
    const UserDataManager& user = UserDataManager::Instance();
    AwakeningResetPopup& popup = PopupManager::Instance().Show_AwakeningResetPopup();
    // The popup is already shown when its parent and refund are filled in.
    popup.ParentObject = this;
    popup.Init(AwakeningRefund(user.AwakeningLevel(), user.AwakeningFailCount()));
}

}  // namespace mirelo
