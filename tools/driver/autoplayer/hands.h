// The autoplayer's only way to change anything: real presses, at about a person's pace.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/scene/node.h"

namespace mirelo {

class Button;
class Driver;
class Lobby;

namespace autoplay {

// A habit could not do what it set out to. Unlike a fault of the game, it does not end the play.
struct Thwarted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    // The newest popup, or null. Names are looked for in it alone, which is far cheaper than a path.
    static Node* Top();
    template <class Popup>
    static Popup* Top() {
        return Top() ? Top()->Get<Popup>() : nullptr;
    }
    static Node* Find(std::string_view name, int skipped = 0);

    bool CanPress(Node& node);
    // Each waits a little for what is still on its way in.
    void Press(Node& node);
    void Press(Component& button) { Press(button.node()); }
    void Press(std::string_view name) { PressNth(name, 0); }
    void PressNth(std::string_view name, int skipped);
    // The first shown Row of the newest popup that is wanted.
    template <class Row>
    Row& RowWhere(const std::function<bool(const Row&)>& isWanted) const {
        return *Require("the wanted row", [&](Node& node) {
                    const Row* row = node.Get<Row>();
                    return row && isWanted(*row);
                }).template Get<Row>();
    }
    template <class Row>
    Row& RowOf(int index) const {
        return RowWhere<Row>([index](const Row& row) { return row.index == index; });
    }
    // Presses the first shown button of a row.
    void PressIn(Component& row);

    // Closes every popup, then presses a button of the lobby.
    void Open(Button* Lobby::*button);
    void ReadTutorialPages();
    // Closes what has opened over the popup, or everything. An advertisement is watched to its end first.
    void BackTo(const Node* popup);
    // Presses, and closes whatever that has opened.
    void PressAndReturn(Node& node);
    void PressAndReturn(std::string_view name);

    // Gives up after a while, so that a step that changes nothing cannot hold the player.
    void Repeat(const std::function<bool()>& asLongAs, const std::function<void()>& step);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double atMostSeconds, std::string_view what);

private:
    static Node& Require(std::string_view what, const std::function<bool(Node&)>& matches);

    Driver& driver;
};

}  // namespace autoplay
}  // namespace mirelo
