#include "battle/display/talk_bubbles.h"

#include "shell/kit/basics.h"
#include "shell/kit/simple_message.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr float kTalkSeconds = 1.5f, kTipSeconds = 2.5f;
constexpr float kBubbleRoom = 400;
constexpr float kTalkSize = 50, kTipSize = 46;
constexpr Vec2 kHeroTail{-16, -430};
// How far the tail reaches below the bubble, and the air that it leaves above the hero's health bar.
constexpr float kTailReach = 42, kOverTheBar = 16;

Widget Tail(Widget square, float rise) {
    return square.Size(36).Float(kBottom, {0, 16 - rise}).Edit<Node>([](Node& node) { node.rotation = 45; });
}

// As wide as its words, and growing upward from its tail.
Widget Bubble(Color paper, Color ink, float size, Field<Label> words) {
    return Stack(Tail(kit::Outlined(paper, 8), 0), kit::Outlined(paper, 40), Tail(kit::Rounded(paper, 4), 8.5f),
                 kit::Text({.size = size, .color = ink, .wraps = true, .balanced = true})
                     .Bind(words)
                     .Margin(Insets{28, 20, 28, 20}))
        .Align(kBottom)
        .With<KeptClearOfToasts>();
}

void PointAt(Node& bubble, Vec2 tail) {
    bubble.position = Vec3(tail.x, tail.y - kBubbleRoom / 2, 0);
}

// The hero's health bar while it shows, which follows him as he runs and jumps.
const Node* HeroHpbar() {
    const MainScene* main = MainScene::Find();
    if (!main || !main->HpbarCharacter) return nullptr;
    for (const Node* bar : main->HpbarCharacter->Children()) {
        if (bar->IsLive()) return bar;
    }
    return nullptr;
}

}  // namespace

void CharacterTalkBubble::Build() {
    // Between the side menu and the numbers over the first monster.
    PointAt(node(), kHeroTail);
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

// The bubble rises as far as it must to leave the bar readable.
void CharacterTalkBubble::LateUpdate() {
    PointAt(node(), kHeroTail);
    const Node* bar = IsShowing() ? HeroHpbar() : nullptr;
    if (!bar) return;
    const float tailTip = node().CanvasRect().max.y + kTailReach, barTop = bar->CanvasRect().min.y - kOverTheBar;
    if (tailTip > barTop) PointAt(node(), kHeroTail - Vec2(0, tailTip - barTop));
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
