#include "battle/display/talk_bubbles.h"

#include "shell/kit/basics.h"

namespace mirelo {
namespace {

constexpr float kTalkSeconds = 1.5f, kTipSeconds = 2.5f;
constexpr float kBubbleRoom = 400;
constexpr float kTalkSize = 50, kTipSize = 46;

Widget Tail(Widget square, float rise) {
    return square.Size(36).Float(kBottom, {0, 16 - rise}).Edit<Node>([](Node& node) { node.rotation = 45; });
}

// As wide as its words, and growing upward from its tail.
Widget Bubble(Color paper, Color ink, float size, Field<Label> words) {
    return Stack(Tail(kit::Outlined(paper, 8), 0), kit::Outlined(paper, 40), Tail(kit::Rounded(paper, 4), 8.5f),
                 kit::Text({.size = size, .color = ink, .wraps = true}).Bind(words).Margin(Insets{28, 20, 28, 20}))
        .Align(kBottom);
}

void PointAt(Node& bubble, Vec2 tail) {
    bubble.position = Vec3(tail.x, tail.y - kBubbleRoom / 2, 0);
}

}  // namespace

void CharacterTalkBubble::Build() {
    // Between the side menu and the numbers over the first monster.
    PointAt(node(), {-16, -430});
    BuildNotice(Stack(Bubble(kit::kText, kit::kInk, kTalkSize, FIELD(Label_Talk)).Bind(FIELD(TalkFrame)),
                      Bubble(kit::kRaised, kit::kText, kTipSize, FIELD(Label_Tip)).Bind(FIELD(TipFrame)))
                    .Size(460, kBubbleRoom));
}

void CharacterTalkBubble::Init(std::string talkKey, bool isForce, bool isTalk) {
    if (IsShowing() && !isForce) return;
    TalkFrame->SetActive(isTalk);
    TipFrame->SetActive(!isTalk);
    (isTalk ? Label_Talk : Label_Tip)->SetKey(std::move(talkKey));
    ShowFor(isTalk ? kTalkSeconds : kTipSeconds);
}

void MonsterTalkBubble::Build() {
    PointAt(node(), {520, -560});
    BuildNotice(Stack(Bubble(kit::kDanger.Mixed(kit::kInk, 0.35f), kit::kText, kTalkSize, FIELD(Label_Talk))
                          .Bind(FIELD(TalkFrame)))
                    .Size(540, kBubbleRoom));
}

void MonsterTalkBubble::Init(std::string talkKey) {
    Label_Talk->SetKey(std::move(talkKey));
    ShowFor(kTalkSeconds);
}

}  // namespace mirelo
