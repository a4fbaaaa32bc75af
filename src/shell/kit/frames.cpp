/*
 * Builds popups out of two shared steps. Window makes the titled panel with its close button;
 * Dialog and Sheet then size it and choose how it moves in; Open puts scrim and window into the
 * popup's root and attaches the opening animation. Closing a popup switches its root off and keeps
 * its nodes.
 */
#include "shell/kit/frames.h"

#include "core/safe_area.h"
#include "core/sound_manager.h"
#include "shell/kit/buttons.h"
#include "shell/kit/simple_message.h"

namespace mirelo::kit {
namespace {

constexpr float kDialogWidth = 1200, kSheetWidth = 1372;
constexpr float kBelowResourceBar = 270;

Widget Window(Node& root, std::string_view titleKey, Widget content, const FrameOptions& options) {
    // The title's band starts 66 above the window and is 140 tall, so it ends 74 below the
    // window's top. The top padding of 104 keeps the content 30 clear of it.
    Widget window = Outlined(kPanel, 56)
                        .With<Blocker>()
                        .With<RatherClearOfToasts>()
                        .Pad(Insets{40, 104, 40, 40})
                        .Add(std::move(content));
    Widget title = Widget()
                       .With<Plate>(kMain)
                       .With<KeptClearOfToasts>()
                       .Pad(Insets{56, 10, 56, 22})
                       .Add(Title(titleKey).Bind(options.title));
    // The title stands in a band of its own, so that a long one shrinks before it reaches the close button.
    window.Add(
        Stack(title.MinSize(560, 0).AlignX(0.5f)).Height(140).Cover().AlignY(0).Margin(Insets{150, -66, 150, 0}));
    if (options.closable) {
        window.Add(IconButton("Kit_close", kDanger)
                       .Bind(options.closeButton)
                       .OnPress(Closing(root))
                       .Float(kTopRight, {-18, -44}));
    }
    return window;
}

void Open(Node& root, Widget window, Tween opening, const FrameOptions& options) {
    Widget scrim = Scrim();
    // A popup that is not closable still gets the scrim, whose Blocker holds the pointer back, but
    // pressing it does nothing.
    if (options.closable) scrim.With<Button>(Button::Feedback::None).OnPress(Closing(root)).Named("Scrim");
    // The scrim's fade joins the window's own tween, so that a single TweenAnimation plays both
    // and the caller has one handle for the whole opening.
    opening.With().On(scrim.node()).FadeTo(1, 0.12f).From(0.3f).InRealTime();
    auto& animation = window.node().Add<TweenAnimation>(opening, TweenAnimation::Trigger::WhenShown);
    // The slot is null for callers that did not ask for the animation.
    if (options.opening.slot) *options.opening.slot = &animation;
    // The scrim goes in first, to lie behind the window. It goes straight into the root, outside
    // the SafeArea, so that it also dims the screen's margins.
    scrim.Into(root);
    Stack(std::move(window)).With<SafeArea>().Into(root);
}

}  // namespace

void Dialog(Node& root, std::string_view titleKey, Widget content, const FrameOptions& options) {
    Widget window = Window(root, titleKey, std::move(content), options);
    // The margins differ, 270 above and 160 below, which puts the dialog's centre 55 below that of
    // the screen.
    window.Width(options.wide ? kSheetWidth : kDialogWidth).AlignY(0.5f).Margin(Insets{0, kBelowResourceBar, 0, 160});
    // The tween is bound to the node, not to the Widget, so it must be made before the Widget is
    // moved into Open.
    const Tween pop = Tween(window.node()).ScaleTo(1, 0.22f, Ease::OutBack).From(0.8f);
    Open(root, std::move(window), pop, options);
}

void Sheet(Node& root, std::string_view titleKey, Widget content, const FrameOptions& options) {
    Widget window = Window(root, titleKey, std::move(content), options);
    window.Width(kSheetWidth).Margin(Insets{0, kBelowResourceBar, 0, 34});
    // Positions are offsets from the laid-out place: the sheet starts 30 lower and ends where the
    // layout puts it.
    const Tween rise = Tween(window.node()).MoveTo({}, 0.22f, Ease::OutBack).From({0, 30, 0});
    Open(root, std::move(window), rise, options);
}

Widget Scrim() {
    return Rounded(kScrim, 0).With<Blocker>().Cover();
}

Action Closing(Node& root) {
    // Holds the root by reference, so the root must outlive every button given this action. Those
    // made in this file are inside it.
    return {"ButtonClose", [&root] {
                SoundManager::Instance().PlayFX("PopupClose");
                root.SetActive(false);
            }};
}

}  // namespace mirelo::kit
