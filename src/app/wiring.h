// Connects the signals of the lower floors to what must hear them in the main scene.
#pragma once

#include <string_view>

#include <sigc++/adaptors/track_obj.h>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace mirelo {

// It is the first of the scene to awake, when every manager stands and none has started.
class Wiring : public Component {
public:
    void Awake() override;

private:
    // Slots run in the order in which they are connected, and die with the scene.
    template <class Signal, class Slot>
    void On(Signal& signal, Slot slot) {
        signal.connect(sigc::track_obj(slot, *this));
    }

    static void Toast(std::string_view key, Color color);

    void WireEconomy();
    void WireBadges();
    void WireStore();

    // wiring_battle.cpp
    void WireBattle();

    // wiring_account.cpp
    void WireClock();
    void WireSaves();
    void WireAdsAndStore();
};

}  // namespace mirelo
