#include "driver/monkey.h"

#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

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

}  // namespace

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
