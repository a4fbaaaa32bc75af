/*
 * Decides which dungeons to fight, sees each fight through and spends spare tickets on quick
 * clears. A dungeon is known by its index in kDungeons, which also picks its enter button and its
 * entry in the diary's powerOfLastLoss, so these orders must agree. RunDungeons tries each dungeon
 * at most once per run. SeeDungeonOut serves Challenge and also Settle, which calls it after every
 * habit.
 */
#include <fmt/format.h>

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "driver/autoplayer/diary.h"
#include "driver/autoplayer/habits.h"
#include "dungeon/dungeon_kind.h"
#include "dungeon/lobby/no_dungeon_ticket_popup.h"
#include "dungeon/views/dungeon_view.h"
#include "engine/ui/canvas_group.h"
#include "meta/shop/products.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {
namespace {

constexpr double kShareWorthTrying = 0.6;  // of the recommended power
constexpr double kGrowthBeforeRetry = 1.25;
constexpr double kSecondsToSpendTickets = 5400;

double Power() {
    return GameManager::Instance().character->lastPower;
}

double ShareOfRecommended(const DungeonKind& kind) {
    // Looks at the stage after the last cleared one, so callers first make sure that the last
    // stage is not yet cleared.
    return Power() / static_cast<double>(kind.row(kind.clearedStage() + 1).recommendpower);
}

bool IsWorthTrying(const DungeonKind& kind, double powerOfLastLoss) {
    if (!kind.IsUnlocked() || kind.clearedStage() >= GameRule::SpiritDungeonMaxStage) return false;
    // After a loss at power 1000 he waits for 1250. A mark of 0 means no loss and holds nothing
    // back.
    if (Power() < powerOfLastLoss * kGrowthBeforeRetry) return false;
    // The first stage is tried at whatever power he has.
    return kind.clearedStage() == 0 || ShareOfRecommended(kind) >= kShareWorthTrying;
}

// A first clear pays back most of a ticket's price.
bool HasOrBuysTicket(Hands& hands) {
    if (User().DungeonCount() > 0) return true;
    const ShopTableData& pack = product::Row(NoDungeonTicketPopup::productIndex);
    if (User().DailyPurchaseDungeonTicketCount() >= pack.maxcount || User().Gem() < pack.costamount) return false;
    hands.Open(&Lobby::Button_Dungeon);
    hands.Press("ShowNoDungeonTicketPopup");
    hands.Press("ButtonPurchase");
    return true;
}

void OpenDungeon(Hands& hands, int dungeon) {
    hands.Open(&Lobby::Button_Dungeon);
    hands.PressNth("ShowDungeonEnterPopup", dungeon);
}

void Challenge(Hands& hands, Diary& diary, int dungeon) {
    const DungeonKind& kind = *kDungeons[dungeon];
    // Both are read before the fight: a win moves clearedStage on, and the share would then be
    // that of the next stage.
    const int cleared = kind.clearedStage(), percent = SaturateToInt(100 * ShareOfRecommended(kind));
    OpenDungeon(hands, dungeon);
    hands.Press("Button_Challenge");
    SeeDungeonOut(hands);
    const bool won = kind.clearedStage() > cleared;
    diary.powerOfLastLoss[dungeon] = won ? 0 : Power();
    diary.Note(fmt::format("{} {}", kind.name, won ? "won" : "lost"), percent);
}

// The tickets are kept for new stages at first, and go bit by bit to the spirit that lags most.
void QuickClear(Hands& hands, const Diary& diary) {
    // With a free count of 3, after 1800 seconds 3 × (1 − 1800 / 5400) = 2 tickets are kept. From
    // 5400 seconds on none is.
    const double kept = GameRule::DailyDungeonFreeCount * (1 - diary.Seconds() / kSecondsToSpendTickets);
    if (User().DungeonCount() <= std::max(kept, 0.)) return;
    int lagging = -1, lowestLevel = GameRule::SpiritMaxLevel;
    for (int dungeon = 0; dungeon < std::ssize(kDungeons); ++dungeon) {
        const int level = User().SpiritLevel(kDungeons[dungeon]->spirit);
        // Starting from the highest level leaves out spirits that have reached it. A dungeon
        // without a cleared stage is left out too, and the first wins a tie.
        if (kDungeons[dungeon]->clearedStage() > 0 && level < lowestLevel) lagging = dungeon, lowestLevel = level;
    }
    if (lagging < 0) return;
    OpenDungeon(hands, lagging);
    hands.Press("Button_QuickClear");
}

}  // namespace

void RunDungeons(Hands& hands, Diary& diary) {
    for (int dungeon = 0; dungeon < std::ssize(kDungeons); ++dungeon) {
        // The ticket comes second, so that one is bought only for a fight worth trying.
        if (IsWorthTrying(*kDungeons[dungeon], diary.powerOfLastLoss[dungeon]) && HasOrBuysTicket(hands)) {
            Challenge(hands, diary, dungeon);
        }
    }
    QuickClear(hands, diary);
}

void SeeDungeonOut(Hands& hands) {
    const MainScene& scene = MainScene::Instance();
    // The lobby takes input only outside a dungeon, so the call costs nothing when there is none
    // to leave.
    if (scene.LobbyObject->interactable) return;
    Node* exit = nullptr;
    const auto isOver = [&] {
        for (const DungeonRunView* view : std::array<DungeonRunView*, 3>{
                 scene.DungeonView->DungeonView_SpeedDungeon, scene.DungeonView->DungeonView_RaidDungeon,
                 scene.DungeonView->DungeonView_AttributeDungeon}) {
            if (view->Button_Exit->IsLive()) exit = view->Button_Exit;
        }
        return exit != nullptr;
    };
    // The wait also finds the exit: isOver stores the live button of whichever view is showing, to
    // be pressed below.
    hands.WaitUntil(isOver, 60, "the end of the dungeon");
    hands.BackTo(nullptr);
    hands.Press(*exit);
    hands.WaitUntil([&] { return scene.LobbyObject->interactable; }, 5, "the lobby");
}

}  // namespace mirelo::autoplay
