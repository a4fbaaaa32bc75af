// TutorialManager's finger, which only ever points at what a press would reach.
#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "meta/guidance/focus_finger.h"
#include "meta/guidance/tutorial_manager.h"
#include "meta/guidance/tutorial_table.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr double kFingerDelay = 0.3;
constexpr double kPatience = 2;  // seconds that the player is left alone with a popup that is in the way
// The names of the buttons that close a popup. A skill chest closes only by a choice.
constexpr std::string_view kWaysOut[] = {"ButtonClose", "Button_Back", "Button_SkillSelect"};

bool IsWithinReach(const Button& button) {
    const View::Hit hit = View::HitTest(button.node().CanvasPosition());
    return hit.visual == &button && hit.interactable;
}

Button* WayOutOf(const Node& node) {
    Button* button = node.Get<Button>();
    if (button && std::ranges::count(kWaysOut, node.name) > 0 && IsWithinReach(*button)) return button;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Button* found = node.Child(i).IsLive() ? WayOutOf(node.Child(i)) : nullptr) return found;
    }
    return nullptr;
}

// Whoever opened a popup to write in it is busy there.
bool IsForWriting(const Node& popup) {
    return popup.GetInChildren<InputField>() != nullptr;
}

Node* TopPopup() {
    const auto& open = PopupManager::Instance().OpenPopupStack;
    return open.empty() ? nullptr : open.front().Get();
}

}  // namespace

bool TutorialManager::Run::IsStuck() const {
    return !canShow || (awaited && !awaited->button().IsRunning() && !awaited->isMet());
}

Sequence TutorialManager::ShowFocusFingerToButton(Run& run, const TutorialTarget& target) {
    goNext = false;
    if (target.isMet()) {
        run.foundDone = true;
        target.showMet();
        co_return;
    }
    co_await WaitRealSeconds(kFingerDelay);
    if (auto* list = target.button().node().GetInParents<ScrollList>()) list->ScrollIntoView(target.button().node());

    run.awaited = &target;
    while (true) {
        if (&target == run.tutorial->lastFinger && run.IsStuck()) break;
        if (TakeTurn(run)) {
            if (goNext || target.isMet()) break;
            Guide(&target.button());
            if (PointedButton() == &target.button()) Seen(run);
        }
        co_await WaitNextFrame();
    }
    run.awaited = nullptr;
    if (speaker == &run) PointAt(nullptr);
}

Sequence TutorialManager::AwaitNoPopup() {
    while (TopPopup()) {
        Guide(nullptr);
        co_await WaitNextFrame();
    }
    PointAt(nullptr);
}

// Points at the wanted button, or after a while at the way out of the popup that lies over it.
void TutorialManager::Guide(Button* wanted) {
    Node* popup = TopPopup();
    if (popup && wanted && wanted->node().IsInside(*popup)) popup = nullptr;
    if (obstacle != popup) {
        obstacle = popup;
        obstructedAt = Time::Now(Clock::Real);
    }

    Button* aim = wanted;
    if (popup) {
        const bool patient = IsForWriting(*popup) || Time::SecondsSince(obstructedAt, Clock::Real) < kPatience;
        aim = patient ? nullptr : WayOutOf(*popup);
    }
    if (aim && !IsWithinReach(*aim)) aim = nullptr;
    if (aim == PointedButton()) return;
    PointAt(aim);
    if (aim && aim == wanted) aim->AddListener([this] { goNext = true; });
}

void TutorialManager::PointAt(Button* button) {
    if (Button* before = PointedButton()) before->RemoveAllListeners();
    if (_FocusFinger) _FocusFinger->node().Destroy();
    if (button) _FocusFinger = Instantiate<FocusFinger>(*TutorialGuideFinger, button);
}

Button* TutorialManager::PointedButton() const {
    return _FocusFinger ? _FocusFinger->button.Get() : nullptr;
}

}  // namespace mirelo
