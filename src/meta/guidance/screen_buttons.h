// Finds a button of the main scene by its field, for the tables of tutorial targets and locks.
#pragma once

#include "growth/character/character_popup.h"
#include "growth/pets/pet_popup.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {

template <Button* Lobby::*field>
Button& InLobby() {
    return *(MainScene::Instance().Lobby->*field);
}

template <CharacterPopup::Tab tab>
Button& CharacterTab() {
    return *MainScene::Instance().CharacterPopup->Button_Tab[tab];
}

template <Button* PetPopup::*field>
Button& InPetPopup() {
    return *(MainScene::Instance().PetPopup->*field);
}

}  // namespace mirelo
