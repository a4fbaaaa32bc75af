// The ways to the tabs of the three big screens. Each presses only what is needed from where the player is.
#pragma once

#include "driver/autoplayer/hands.h"
#include "growth/character/character_popup.h"
#include "growth/pets/pet_popup.h"
#include "meta/shop/shop_popup.h"

namespace mirelo::autoplay {

void OpenHeroTab(Hands& hands, int tab);
void OpenPetTab(Hands& hands, PetPopup::View tab);
void OpenShopTab(Hands& hands, int tab);

}  // namespace mirelo::autoplay
