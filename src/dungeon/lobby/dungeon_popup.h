// The dungeon lobby: a panel for each dungeon, and the enter panel with its quick clear and its challenge.
#pragma once

#include <array>
#include <functional>

#include "dungeon/dungeon_kind.h"
#include "engine/base/color.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;
class NoDungeonTicketPopup;
class RewardSlot;

class DungeonPopup : public SimplePopupDisableOnly {
public:
    Label *Label_DungeonTicket = nullptr, *Label_DungeonName = nullptr, *Label_DungeonAdvice = nullptr;
    Image* Image_Dungeon = nullptr;
    ConfirmPanel* DungeonEnterPopup = nullptr;
    mirelo::NoDungeonTicketPopup* NoDungeonTicketPopup = nullptr;

    void Init();
    void UpdateDungeonTicketData();
    void CheckDungeonNoti();
    void ShowDungeonEnterPopup(std::string_view dungeon);
    void ShowNoDungeonTicketPopup();

    // Entering needs a ticket, but only a clear takes it.
    void EnterSpeedDungeon(int stage) { EnterDungeon(kSpeedDungeon, stage); }
    void EnterRaidDungeon(int stage) { EnterDungeon(kRaidDungeon, stage); }
    void EnterAttributeDungeon(int stage) { EnterDungeon(kAttributeDungeon, stage); }
    void QuickClearSpeedDungeon(int stage) { QuickClearDungeon(kSpeedDungeon, stage); }
    void QuickClearRaidDungeon(int stage) { QuickClearDungeon(kRaidDungeon, stage); }
    void QuickClearAttributeDungeon(int stage) { QuickClearDungeon(kAttributeDungeon, stage); }

    void Build() override;

private:
    struct Panel {
        Label *Label_Stage = nullptr, *Label_RecommendPower = nullptr, *Label_Limit = nullptr;
        Node *BaseInfo = nullptr, *Lock = nullptr, *Noti = nullptr;
    };
    // One half of the enter panel.
    struct Offer {
        Label *Label_Stage = nullptr, *Label_Cost = nullptr;
        std::array<RewardSlot*, 2> slots{};
        Button* button = nullptr;
        Node* Unavailable = nullptr;

        // A stage that the dungeon does not have is not offered.
        void Show(const DungeonKind& kind, int stage, std::function<void()> take) const;
    };

    void EnterDungeon(const DungeonKind& kind, int stage);
    void QuickClearDungeon(const DungeonKind& kind, int stage);

    Widget MakePanel(int dungeon);
    Widget MakeEnterPanel();
    static Widget MakeOffer(Offer& offer, const std::string& name, const std::string& key, Color face,
                            std::string_view unavailableSprite);

    std::array<Panel, kDungeons.size()> panels;
    Offer quickClear, challenge;
};

}  // namespace mirelo
