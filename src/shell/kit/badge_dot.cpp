/*
 * Makes a red dot that a small component shows or hides as NotiManager turns its badge on and off.
 */
#include "shell/kit/badge_dot.h"

#include "player/noti_manager.h"
#include "shell/kit/buttons.h"

namespace mirelo::kit {
namespace {

class BadgeFollower : public Component {
public:
    explicit BadgeFollower(Badge badge) : badge(badge) {}

    void Awake() override {
        NotiManager& badges = NotiManager::Instance();
        badges.Changed(badge).connect(sigc::mem_fun(*this, &BadgeFollower::Show));
        // The signal tells of later changes, so the present state is fetched once here.
        Show(badges.IsOn(badge));
    }

private:
    void Show(bool isOn) { node().SetActive(isOn); }

    Badge badge;
};

}  // namespace

Widget BadgeDot(Badge badge) {
    // The badge's number is the index into kBadgeNames, so the two must keep the same order.
    Widget dot = RedDot().Named(kBadgeNames[static_cast<int>(badge)]).With<BadgeFollower>(badge);
    dot.node().SetActive(true);  // a hidden node would never awake
    return dot;
}

}  // namespace mirelo::kit
