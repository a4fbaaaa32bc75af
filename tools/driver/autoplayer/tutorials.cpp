#include "driver/autoplayer/habits.h"
#include "meta/guidance/tutorial_manager.h"

namespace mirelo::autoplay {

// The finger leads from screen to screen, and must not be outrun by a player who closes each at once.
void FollowTutorials(Hands& hands) {
    constexpr double kFingerSeconds = 0.5;
    const auto guides = [] {
        return TutorialManager::Instance().PointedButton() || TutorialManager::Instance().PageButton();
    };
    hands.Repeat(guides, [&] {
        hands.ReadTutorialPages();
        if (Button* pointed = TutorialManager::Instance().PointedButton()) hands.Press(*pointed);
        hands.Wait(kFingerSeconds);
        hands.ReadTutorialPages();
        ChooseSkill(hands);
    });
}

}  // namespace mirelo::autoplay
