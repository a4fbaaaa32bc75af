#include "meta/guidance/tutorial_talk_popup.h"

#include "shell/kit/kit.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr float kBustSide = 400, kPageHeight = 480;
constexpr TextStyle kSpeech{.size = 50, .color = kit::kInk, .align = 0, .wraps = true, .balanced = true};

}  // namespace

void TutorialTalkPopup::Build() {
    // Air on either side of the words, which are as long as the answer is.
    Widget answer =
        kit::PlateButton(
            kit::kMain,
            kit::Heading().Bind(FIELD(Label_Answer)).Margin(Insets{2 * kit::kLargeGap, 0, 2 * kit::kLargeGap, 0}))
            .Bind(FIELD(Button_Confirm))
            .OnPress(ACTION(Close))
            .MinSize(kit::kButtonWidth + kit::kLargeIcon, kit::kButtonHeight)
            .AlignX(1);
    Widget words = Column(kit::Text(kSpeech).Bind(FIELD(Label_Talk)).Grow(), std::move(answer));
    Widget page = kit::Outlined(kit::kText, 56)
                      .Pad(kit::kLargeGap)
                      .Add(Row(kit::Bobbing(kit::Icon("Portrait_heroBust", kBustSide)).AlignY(0.5f), words.Grow()))
                      .Height(kPageHeight);
    // It keeps off what it explains: in the sky over the main screen, or over the dock when it speaks of the field,
    // and at the foot of a popup.
    const bool atFoot = overDock || !PopupManager::Instance().OpenPopupStack.empty();
    kit::PopsIn(std::move(page))
        .AlignY(1)
        .Margin(Insets{kEdgeMargin, 0, kEdgeMargin, atFoot ? kEdgeMargin : kFootLine + kBustSide})
        .Into(node());
}

}  // namespace mirelo
