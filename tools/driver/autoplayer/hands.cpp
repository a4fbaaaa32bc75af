/*
 * Turns names, rows and lobby buttons into presses of the driver. Lookups search the live nodes of
 * the newest popup, and a press first waits until its node can be reached. Waiting and closing
 * popups also read any tutorial pages that come up, since those may appear between two steps. Both
 * are bounded and throw Thwarted at their limit, which ends the habit that called them.
 */
#include "driver/autoplayer/hands.h"

#include <fmt/format.h>

#include "driver/driver.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "meta/guidance/tutorial_manager.h"
#include "platform/ads_client.h"
#include "shell/ads/ad_card.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_stack.h"
#include "shell/power_save/power_save_mode_popup.h"

namespace mirelo::autoplay {
namespace {

constexpr double kSecondsPerPress = 0.3, kGlanceSeconds = 0.1, kPatienceSeconds = 3;

// Searches depth first, a parent before its children, and leaves out everything under a node that
// is not live. It stops calling `matches` after the first hit, which Find needs for its counting.
Node* FirstLive(Node& node, const std::function<bool(Node&)>& matches) {
    if (!node.IsLive()) return nullptr;
    Node* found = matches(node) ? &node : nullptr;
    for (int i = 0; !found && i < node.ChildCount(); ++i) found = FirstLive(node.Child(i), matches);
    return found;
}

}  // namespace

Node* Hands::Top() {
    const PopupStack* popups = PopupStack::Current();
    return popups && !popups->OpenPopupStack.empty() ? popups->OpenPopupStack.front().Get() : nullptr;
}

// The count goes down only on live nodes of that name. With `skipped` at 1, the first match lowers
// it to 0 and the second is returned.
Node* Hands::Find(std::string_view name, int skipped) {
    return Top() ? FirstLive(*Top(), [&](Node& node) { return node.name == name && skipped-- == 0; }) : nullptr;
}

Node& Hands::Require(std::string_view what, const std::function<bool(Node&)>& matches) {
    if (Node* found = Top() ? FirstLive(*Top(), matches) : nullptr) return *found;
    throw Thwarted(fmt::format("{} is not in {}", what, Top() ? PlainName(*Top()) : "the lobby"));
}

bool Hands::CanPress(Node& node) {
    return node.IsLive() && driver.Reach(node);
}

void Hands::Press(Node& node) {
    // Pages read during the wait may take the node away. The condition then stays false and the
    // wait ends in Thwarted, before the node is used again.
    const Handle<Node> target = node;
    WaitUntil([&] { return target && CanPress(*target); }, kPatienceSeconds, node.name);
    driver.Press(node);
    driver.Wait(kSecondsPerPress);
}

void Hands::PressNth(std::string_view name, int skipped) {
    WaitUntil([=] { return Find(name, skipped) != nullptr; }, kPatienceSeconds, name);
    Press(*Find(name, skipped));
}

void Hands::PressIn(Component& row) {
    Node* button = FirstLive(row.node(), [](Node& node) { return node.Get<Button>() != nullptr; });
    if (!button) throw Thwarted(fmt::format("{} shows no button", row.node().name));
    Press(*button);
}

void Hands::Open(Button* Lobby::*button) {
    BackTo(nullptr);
    Press(*(MainScene::Instance().Lobby->*button));
}

// The popup is only compared, never read, so a pointer to one that is gone does no harm: nothing
// matches it and everything is closed down to the lobby.
void Hands::BackTo(const Node* popup) {
    constexpr int kMostKeys = 60;  // some popups ignore the key for a while
    for (int keys = 0; Top() && Top() != popup; ++keys) {
        if (keys == kMostKeys) throw Thwarted(fmt::format("{} does not close", PlainName(*Top())));
        if (Top<AdCard>()) Wait(AdsClient::kCardSeconds);
        ReadTutorialPages();
        // This screen wants its button held, not the back key. The extra glance takes the hold
        // past the unlock time.
        if (const auto* asleep = Top<PowerSaveModePopup>()) {
            driver.Hold(asleep->Button_Unlock->node(), PowerSaveModePopup::unlockTime + kGlanceSeconds);
        } else {
            driver.Back();
        }
        driver.Wait(kSecondsPerPress);
    }
}

void Hands::PressAndReturn(Node& node) {
    const Handle<Node> popup = Top();
    Press(node);
    BackTo(popup.Get());
}

void Hands::PressAndReturn(std::string_view name) {
    const Handle<Node> popup = Top();
    Press(name);
    BackTo(popup.Get());
}

// The condition is asked before each step, so there may be no step at all. Reaching the limit
// returns quietly, unlike WaitUntil.
void Hands::Repeat(const std::function<bool()>& asLongAs, const std::function<void()>& step) {
    constexpr int kMostSteps = 40;
    for (int steps = 0; steps < kMostSteps && asLongAs(); ++steps) step();
}

void Hands::Wait(double seconds) {
    driver.Wait(seconds);
}

void Hands::WaitUntil(const std::function<bool()>& condition, double atMostSeconds, std::string_view what) {
    if (condition()) return;
    const std::string awaited(what);  // it may be the name of a node that is about to go
    // Only the glances are counted: 3 seconds are about 30 of them, and the time spent on tutorial
    // pages comes on top.
    for (double waited = 0; waited < atMostSeconds; waited += kGlanceSeconds) {
        ReadTutorialPages();
        driver.Wait(kGlanceSeconds);
        if (condition()) return;
    }
    throw Thwarted(fmt::format("waited in vain for {} in {}", awaited, Top() ? PlainName(*Top()) : "the lobby"));
}

void Hands::ReadTutorialPages() {
    constexpr double kSecondsPerPage = 2;
    while (Button* page = TutorialManager::Instance().PageButton()) {
        driver.Wait(kSecondsPerPage);
        // A page that cannot be pressed yet is left to the caller, whose own loop comes back here
        // and has a limit.
        if (!CanPress(page->node())) return;
        driver.Press(page->node());
    }
}

}  // namespace mirelo::autoplay
