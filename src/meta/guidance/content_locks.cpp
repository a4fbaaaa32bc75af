/*
 * Decides which contents are locked and puts a padlock overlay on the buttons that lead to them.
 * CoverLockedButtons pairs each button with a LockedContent, which opens either at a stage or
 * through a condition function. Cover places the overlay and attaches a ButtonUnlockGuide, which
 * explains the lock when pressed. The overlays are returned to the caller; nothing here hides them
 * again when a content opens.
 */
#include "meta/guidance/content_locks.h"

#include <variant>

#include "growth/character/character_popup.h"
#include "growth/pets/pet_popup.h"
#include "growth/seals/pet_view_seal.h"
#include "growth/spirits/pet_view_spirit.h"
#include "growth/spirits/spirit_slot.h"
#include "meta/guidance/button_unlock_guide.h"
#include "meta/shop/shop_popup.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

bool IsReborn() {
    return UserDataManager::Instance().RebirthCount() > 0;
}

bool HasKilled() {
    return IsReborn() || UserDataManager::Instance().AchMonsterKillCount() > 0;
}

// Opens when Quest() has moved past the given number: HasClaimed<5> is false at 5 and true at 6.
// After a rebirth it holds whatever Quest() returns. The number is a template argument because
// isOpen is a plain function pointer and cannot carry a captured value.
template <int quest>
bool HasClaimed() {
    return IsReborn() || UserDataManager::Instance().Quest() > quest;
}

// The stage stays 0 and is not consulted, since isOpen is set.
LockedContent Until(bool (*isOpen)(), std::string_view nameKey, std::string_view conditionKey) {
    return {.nameKey = nameKey, .isOpen = isOpen, .conditionKey = conditionKey};
}

// The padlock keeps clear of the button's caption, and a caption that hangs over a round button's rim stays on top. A
// button with its words beside an icon gives the left edge of that icon, and the padlock is put on the icon instead.
// A small button whose caption fills it keeps the padlock on its corner.
struct AtCorner {};

ButtonUnlockGuide& Cover(Node& button, std::string name, const LockedContent& content,
                         std::variant<std::monostate, kit::IconPlace, AtCorner> place = {}) {
    const Box* roundFace = button.Get<Box>();
    const auto* icon = std::get_if<kit::IconPlace>(&place);
    // The first match wins: a requested corner, then a round face, then an icon, then the plain
    // button. For an icon, the inset centres the padlock on it: with left 20, side 100 and a
    // padlock of 40, it is 20 + 30 = 50, leaving 30 on either side.
    Widget lock =
        std::holds_alternative<AtCorner>(place) ? kit::CornerLockOverlay()
        : roundFace                             ? kit::LockOverlay(roundFace->radius)
        : icon ? kit::LockOverlay(kit::kRadius, 0).Pad(Insets{icon->left + (icon->side - kit::kSmallIcon) / 2, 0, 0, 0})
               : kit::LockOverlay().Pad(Insets{0, 0, 0, kit::kTinyIcon});
    Node& overlay = lock.With<ButtonUnlockGuide>(content).Named(std::move(name)).Into(button);
    // The new overlay comes after the button's existing children and would be drawn over the
    // caption, so on a round button the labels are moved to the end.
    for (Node* child : button.Children()) {
        if (roundFace && child->Get<Label>()) child->SetAsLastSibling();
    }
    return *overlay.Get<ButtonUnlockGuide>();
}

}  // namespace

bool LockedContent::IsLocked() const {
    return !(isOpen ? isOpen() : UserDataManager::Instance().IsUnlocked(unlockStage));
}

// The lobby, the popups and their buttons must exist before this runs, because they are
// dereferenced without a check.
std::vector<ButtonUnlockGuide*> CoverLockedButtons() {
    std::vector<ButtonUnlockGuide*> overlays;
    const auto cover = [&](const std::string& name, Button* button, const LockedContent& content,
                           std::variant<std::monostate, kit::IconPlace, AtCorner> place = {}) {
        overlays.push_back(&Cover(button->node(), "LockButton_" + name, content, place));
    };
    using namespace GameRule;
    const MainScene& scene = MainScene::Instance();

    const Lobby& lobby = *scene.Lobby;
    cover("LevelUp", lobby.Button_LevelUp, Until(HasKilled, "lobby_levelup", "unlockguide_monsterkill"),
          Lobby::kLevelUpIcon);
    cover("Character", lobby.Button_Character, Until(HasClaimed<1>, "character", "unlockguide_item"));
    // With just a name and a stage, isOpen stays null and the stage decides.
    cover("AdsBuff", lobby.Button_Buff, {"buff", ContentsUnlockStageAdsBuff});
    cover("Notice", lobby.Button_Notice, {"notice", ContentsUnlockStageNotice});
    cover("Ranking", lobby.Button_Ranking, {"ranking", ContentsUnlockStageRanking});
    cover("Book", lobby.Button_Book, {"book", ContentsUnlockStageBook});
    cover("Shop", lobby.Button_Shop, {"shop", ContentsUnlockStageShop});
    cover("Pet", lobby.Button_Pet, {"pet", ContentsUnlockStagePet});
    cover("DailyMission", lobby.Button_DailyMission, {"mission", ContentsUnlockStageDailyMission});
    cover("Achievement", lobby.Button_Achievement, {"achievement", ContentsUnlockStageAchievement});
    cover("Dungeon", lobby.Button_Dungeon, {"dungeon", ContentsUnlockStageDungeon});
    cover("Rebirth", lobby.Button_Rebirth, {"rebirth", ContentsUnlockStageRebirth});
    cover("PiggyBank", lobby.Button_PiggyBank, {"piggybank_header", ContentsUnlockPiggyBank});
    cover("Pass", lobby.Button_Pass, Until(IsReborn, "pass", "unlockguide_rebirth"));

    const auto& tabs = scene.CharacterPopup->Button_Tab;
    cover("Skill", tabs[CharacterPopup::kSkill], Until(HasClaimed<5>, "skill", "unlockguide_skill"));
    cover("Awakening", tabs[CharacterPopup::kAwakening], {"awakening", ContentsUnlockStageAwakening});
    cover("Ability", tabs[CharacterPopup::kAbility], {"ability", ContentsUnlockAbility});

    const PetPopup& pets = *scene.PetPopup;
    cover("Spirit", pets.Button_Spirit, {"spirit", ContentsUnlockStageSpirit});
    cover("Marble", pets.Button_Marble, {"marble", ContentsUnlockMarble});
    cover("Seal", pets.Button_Seal, {"seal", ContentsUnlockSeal});
    // Types 1 and 2 have locks of their own; type 0 gets none here.
    cover("Seal1", pets.PetView_Seal->Button_SealType[1], {"seal1", ContentsUnlockSeal1});
    cover("Seal2", pets.PetView_Seal->Button_SealType[2], {"seal2", ContentsUnlockSeal2});
    // Adds one overlay per spirit slot, all under the same name, so a name does not identify a
    // single overlay.
    for (const SpiritSlot* spirit : pets.PetView_Spirit->SpiritSlot) {
        cover("SpiritAwakening", spirit->AwakeningButton, {"spiritawakening", ContentsUnlockSpiritAwakening},
              AtCorner{});
    }

    cover("RebirthShop", scene.ShopPopup->Button_Rebirth, Until(IsReborn, "shop_rebirthshop", "unlockguide_rebirth"));
    return overlays;
}

}  // namespace mirelo
