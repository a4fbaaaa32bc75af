// The fixture of the scenarios that play in a tab of the character popup.
#pragma once

#include "driver/players.h"
#include "growth/character/character_popup.h"
#include "support/game_test.h"

namespace mirelo {

class CharacterPopupTest : public GameTest {
protected:
    CharacterPopupTest() {
        game.Login();
        BecomePlayer("middle");
    }

    void StartIn(CharacterPopup::Tab tab) {
        game.Start();
        Press("Button_Character");
        ShowTab(tab);
    }
    void ShowTab(CharacterPopup::Tab tab) { Press(Format("CharacterPopup/ShowCharacterView[{0}]", int{tab})); }
    // Also waits for whatever the press opens to come to rest.
    void Press(std::string_view path) {
        game.Press(path);
        game.Wait(0.3);
    }

    // The owned items become exactly these, with the ones in use equipped.
    static void Own(const std::vector<Item>& items) {
        user().SetItemInventory(items);
        user().SetItemEquip({});
        for (const Item& item : items) {
            if (item.IsUse) user().EditItemEquip().at(item.Index / 1000 % 10) = item.Uid;
        }
    }

    template <class Slot>
    std::vector<int> Listed(std::string_view path, int Slot::*key) const {
        std::vector<int> keys;
        for (const Node* node : game.FindAll(path)) keys.push_back(node->Get<Slot>()->*key);
        return keys;
    }
};

}  // namespace mirelo
