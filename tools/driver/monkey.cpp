#include "driver/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game.h"
#include "battle/stage/game_manager.h"
#include "core/scenes.h"
#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// Pieces of the paths of the buttons that quit the game or wipe it.
constexpr std::string_view kForbidden[] = {"ExitPopup/ButtonExit", "/SetUnlinkDeviceId", "/DevContents/"};

bool IsForbidden(const Node& node) {
    const std::string path = PathOf(node);
    return std::ranges::any_of(kForbidden, [&](std::string_view piece) { return path.find(piece) != path.npos; });
}

void PressSomething(Driver& driver, Random& dice) {
    std::vector<Node*> buttons;
    View::ForEachShown([&](Node& node) {
        if (node.Get<Button>()) buttons.push_back(&node);
    });
    while (!buttons.empty()) {
        std::swap(buttons[dice.Range(0, static_cast<int>(buttons.size()))], buttons.back());
        Node& node = *buttons.back();
        buttons.pop_back();
        if (!driver.Reach(node) || IsForbidden(node)) continue;
        return driver.Hold(node, dice.Range(0, 20) == 0 ? 0.7 : 0);
    }
    driver.Wait(0.1);
}

void DragSomewhere(Driver& driver, Random& dice) {
    const Vec2 size = Screen::Instance().CanvasSize();
    const Vec2 from{dice.Range(0.f, size.x), dice.Range(0.f, size.y)};
    driver.Drag(from, from + Vec2(0, dice.Range(200.f, 900.f) * (dice.Range(0, 2) ? 1 : -1)));
}

// What moves while the fight goes on.
struct FightMark {
    int kills = 0;
    GameManager::GameState state{};
    int stage = 0, wave = 0;
    bool operator==(const FightMark&) const = default;
};

// The scene may load again at any frame, with a battle of its own.
FightMark MarkOf(Driver& driver) {
    if (driver.game().engine.SceneIndex() != kMainScene) driver.Start();
    const GameManager* game = GameManager::Find();
    if (!game) throw std::runtime_error("the main scene has no battle");
    return {UserDataManager::Instance().AchMonsterKillCount(), game->curGameState, game->stage, game->monsterCount};
}

void CloseAll(Driver& driver) {
    constexpr int kTries = 40;  // half a second apart: a popup that plays something closes when it has played
    for (int tries = 0; !driver.Popups().empty(); ++tries) {
        if (tries == kTries) {
            throw std::runtime_error(fmt::format("the back key does not close {}", fmt::join(driver.Popups(), ", ")));
        }
        driver.Back();
        driver.Wait(0.5);
    }
}

// With nothing open, the back key asks whether to quit; another press closes that again. A popup that opens by
// itself at that moment takes the press, so it may take a few tries.
void ExpectBackKeyReachesTheGame(Driver& driver) {
    for (int tries = 0; tries < 3; ++tries) {
        CloseAll(driver);
        driver.Back();
        driver.Wait(0.5);
        const bool asks = driver.Popups() == std::vector<std::string>{"ExitPopup"};
        CloseAll(driver);
        if (asks) return;
    }
    throw std::runtime_error("the back key does not reach the game");
}

}  // namespace

void ExpectBattleGoesOn(Driver& driver) {
    constexpr double kPatience = 180, kStep = 0.5;  // seconds: a dungeon run ends within them
    CloseAll(driver);
    const FightMark before = MarkOf(driver);
    for (double waited = 0; MarkOf(driver) == before; waited += kStep) {
        if (waited >= kPatience) {
            throw std::runtime_error(fmt::format("the fight stands still at stage {}, wave {}, in state {} for {} s",
                                                 before.stage, before.wave, static_cast<int>(before.state), waited));
        }
        CloseAll(driver);  // whatever the fight itself opens
        // A dungeon run that has ended waits for the player to leave or go on.
        if (Node* leave = driver.Find("DungeonView/Button_Exit"); leave && driver.Reach(*leave)) driver.Press(*leave);
        driver.Wait(kStep);
    }
    ExpectBackKeyReachesTheGame(driver);
    if (Time::Scale() == 0) throw std::runtime_error("time stands still with no popup open");
}

void Monkey(Driver& driver, int steps) {
    Random dice(Random::Decoration().Range(0, 1 << 30));
    for (int step = 0; step < steps; ++step) {
        const int roll = dice.Range(0, 100);
        if (roll < 76) {
            PressSomething(driver, dice);
        } else if (roll < 80) {
            DragSomewhere(driver, dice);
        } else if (roll < 86) {
            driver.Back();
        } else {
            driver.Wait(dice.Range(0.02f, 0.6f));
        }
    }
}

}  // namespace mirelo
