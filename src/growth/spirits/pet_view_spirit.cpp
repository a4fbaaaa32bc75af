/*
 * Stacks a panel and a locked cover in one place for each entry of spirits::kTypes, then shows one
 * of the two, depending on whether FindSpirit returns a spirit. Build has to run first, as
 * SetSpiritData follows the pointers that it binds.
 */
#include "growth/spirits/pet_view_spirit.h"

#include "growth/spirits/spirit_slot.h"
#include "player/spirit_rules.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

Widget LockCover(std::string_view type) {
    Widget portrait =
        kit::Picture(Format("Portrait_{0}", type)).Colored(kit::kRaised).Add(kit::Icon("Kit_lock", kit::kMediumIcon));
    Widget words = Column(kit::Title(Format("spirit_name_{0}", type)).Colored(kit::kMuted).TextAlign(0),
                          kit::Note(Format("spirit_locked_{0}", type)).TextAlign(0));
    return kit::Well(Row(portrait.AlignY(0.5f), words.Grow()).Gap(kit::kLargeGap));
}

}  // namespace

void PetView_Spirit::Build() {
    // The position in kTypes is also the spirit's index, and kTypes may not outgrow the arrays of
    // three.
    Column(Repeat(std::ssize(spirits::kTypes), [this](int i) {
        const std::string type(spirits::kTypes[i]);
        return Stack(Embed(FIELD(SpiritSlot[i]), type), LockCover(type).Bind(FIELD(Locked[i]))).Grow();
    })).Into(node());
}

void PetView_Spirit::SetSpiritData() {
    for (int i = 0; i < std::ssize(SpiritSlot); ++i) {
        const bool isOwned = UserDataManager::Instance().FindSpirit(i) != nullptr;
        SpiritSlot[i]->node().SetActive(isOwned);
        Locked[i]->SetActive(!isOwned);
        // Init dereferences the found spirit without a null check, so a locked one must not reach
        // it.
        if (isOwned) SpiritSlot[i]->Init();
    }
}

}  // namespace mirelo
