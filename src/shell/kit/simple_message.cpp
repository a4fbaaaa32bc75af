#include "shell/kit/simple_message.h"

#include "core/wait_cache.h"
#include "shell/kit/basics.h"

namespace mirelo {

void SimpleMessage::Build() {
    Widget band = Widget().With<Box>(kit::kInk, 48, 4, kit::kRaised).Pad(56, 30).MinSize(640, 0);
    band.Add(kit::Text({.size = 48, .wraps = true}).Bind(FIELD(Label_Message)));
    kit::Pop(band.Align({0.5f, 0.3f}).Margin(70), FIELD(Animation)).Into(node());
    canvasGroup = &node().Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void SimpleMessage::Init(std::string message, Color color) {
    RestartSequence(_Sequence, Show(std::move(message), color));
}

Sequence SimpleMessage::Show(std::string message, Color color) {
    canvasGroup->SetAlpha(1);
    Animation->Restart();
    Label_Message->SetText(std::move(message));
    Label_Message->color = color;
    co_await WaitCache::WaitSeconds(1);
    canvasGroup->SetAlpha(0);
}

}  // namespace mirelo
