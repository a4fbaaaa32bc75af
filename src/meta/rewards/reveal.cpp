/*
 * Stages a prize coming out of a chest, an egg or an orb, or out of no vessel at all. Build lays
 * out the backdrop, light, vessel, prize, details and ribbon. Play resets them and runs
 * PlaySuspense, whose end calls Burst; without a vessel, Burst comes at once. Play may run again
 * on the same nodes, so the stages set their own starting values. Their tweens are made on the
 * reveal's node, which lets Play stop them together.
 */
#include "meta/rewards/reveal.h"

#include "core/safe_area.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "growth/slots/collectible_cell.h"
#include "shell/kit/kit.h"
#include "shell/kit/lights.h"
#include "shell/kit/showcase.h"

namespace mirelo {
namespace {

constexpr float kStageWidth = 1320, kHaloSide = 1500, kFlashSide = 4000;
constexpr Vec2 kRibbonSize{1100, 320};
constexpr Vec3 kChestLift{0, -260, 0};  // a chest trembles nearer the middle, and sinks as the prize leaves it
constexpr float kDropSeconds = 0.16f, kTrembleSeconds = 0.06f, kCardSeconds = 0.1f;
// Six turns of 0.06 s make 0.36 s. The swings grow, and the last 0 leaves the vessel upright as it
// opens.
constexpr float kTrembleAngles[] = {-4, 5, -7, 9, -11, 0};

// Asks for the colour each time it modifies the state, so the light follows a grade that is set
// after Build.
class Tinted : public Visual {
public:
    explicit Tinted(std::function<Color()> color) : color(std::move(color)) {}
    void Modify(ViewState& state) override { state.tint = state.tint * color(); }

private:
    std::function<Color()> color;
};

Widget Figure(const std::string& sprite) {
    return Widget().With<SpriteRenderer>(FindSprite(sprite));
}

}  // namespace

Widget PrizeCell(Widget cell) {
    return cell.Size(kPrizeSide).Edit<CollectibleCell>([](CollectibleCell& it) {
        it.Image_StarGrade->node().EditStyle().height = kit::kTinyIcon + kit::kSmallGap;
    });
}

void Reveal::Build() {
    // Has to come before the first Lit, which copies the function: calling an empty std::function
    // throws.
    if (!parts.light) parts.light = [] { return kit::kMain; };
    // Goes in first, so it lies beneath the stage and takes the presses beside it.
    kit::Scrim()
        .Colored(kit::kScrim.WithAlpha(0.96f))
        .With<Button>(Button::Feedback::None)
        .OnPress(ACTION(PressBeside))
        .Bind(FIELD(DimButton))
        .Add(kit::Wallpaper())
        .Into(node());

    Widget ribbon = Stack(kit::Picture("Splash_clear"), parts.header.Size(760, 100).Float(kCentre, {0, 30}));
    Widget stage = Stack(BuildLight(), BuildBurst());
    // An egg or an orb stands in the middle, behind the prize; a chest gets its own place in the
    // column further down.
    if (!IsChest()) stage.Add(BuildVessel().Float(kCentre));
    stage.Add(Stack(std::move(parts.prize)).With<CanvasGroup>().Bind(FIELD(Prize)),
              Lit(kit::Shining("Fx_glow", kFlashSide, 1)).Bind(FIELD(Flash)));

    // The padding leaves room for the ribbon, which floats at the top and takes up none itself.
    Widget column = Column(stage.Pad(0, kit::kLargeGap)).Pad(Insets{0, kRibbonSize.y, 0, 0});
    if (IsChest()) column.Add(BuildVessel().Size(480, 420));
    Widget details = Column(std::move(parts.details)).With<CanvasGroup>().Bind(FIELD(Details));
    // A reveal that is not closable gets no CloseLabel, so code that uses the label must not ask
    // for such a reveal.
    if (parts.closable) {
        Widget close = kit::Pulsing(kit::Note("reward_taptoclose")).OnPress(kit::Closing(node()));
        details.Add(Stack(Stack(std::move(close)).Bind(FIELD(CloseLabel))).Height(kit::kButtonHeight));
    }
    // The ribbon comes last, so that light and confetti pass behind its words.
    column.Add(std::move(details), ribbon.Size(kRibbonSize.x, kRibbonSize.y).Float(kTop).Bind(FIELD(Ribbon)));
    Stack(column.Width(kStageWidth).AlignY(0.5f)).With<SafeArea>().Into(node());
}

Widget Reveal::Lit(Widget widget) {
    return widget.With<Tinted>(parts.light);
}

// The holder, the gleam and both states are made even without a vessel, because Burst uses them
// unasked. For an egg or an orb the opened state is empty, so the vessel simply vanishes at the
// burst.
Widget Reveal::BuildVessel() {
    Widget shut = Layer(), opened = Layer();
    if (IsChest()) {
        const std::string chest = parts.vessel == Vessel::Chest ? "Chest_normal" : "Chest_special";
        shut.Add(Figure(chest + "_base"), Figure(chest + "_lid"));
        opened.Add(Figure(chest + "_open"));
    } else if (parts.vessel != Vessel::None) {
        shut.Add(Figure(parts.vessel == Vessel::Egg ? "DrawEgg" : "DrawOrb"));
    }
    Widget gleam = Lit(Layer().Add(kit::Shining("Fx_glow", 1100, 1), kit::Shining("Fx_flare", 1200, 0.8f)));
    return Layer().Add(
        Layer().Add(gleam.Bind(FIELD(Gleam)), shut.Bind(FIELD(Shut)), opened.Bind(FIELD(Opened))).Bind(FIELD(Holder)));
}

Widget Reveal::BuildLight() {
    Widget twinkles = kit::Particles({.sprite = "Fx_spark",
                                      .count = 14,
                                      .loops = true,
                                      .life = {0.9f, 1.6f},
                                      .area = {1100, 700},
                                      .cone = 30,
                                      .speed = {30, 90},
                                      .size = {36, 84},
                                      .growth = 0.2f,
                                      .blend = Blend::Add});
    // The two wheels of rays differ in size, 1500 against 930, and in the rate given to each.
    return Lit(Layer().Add(kit::Shining("Fx_glow", kHaloSide, 0.5f),
                           kit::Spinning(kit::Shining("Fx_rays", kHaloSide, 0.4f), 24),
                           kit::Spinning(kit::Shining("Fx_rays", kHaloSide * 0.62f, 0.5f), 11), std::move(twinkles)))
        .Float(kCentre)
        .Bind(FIELD(Halo));
}

Widget Reveal::BuildBurst() {
    Widget stars = kit::Particles({.sprite = "Fx_star",
                                   .count = 18,
                                   .life = {0.5f, 0.9f},
                                   .speed = {1400, 2800},
                                   .drag = 3.5f,
                                   .size = {50, 100},
                                   .growth = 0.3f,
                                   .spin = 360});
    // The confetti stays outside Lit, so the colour of the light does not tint it.
    return Layer()
        .Add(Lit(Layer().Add(kit::Shining("Fx_ring", kHaloSide, 1).Bind(FIELD(Ring)), std::move(stars))),
             kit::Confetti())
        .Float(kCentre)
        .Bind(FIELD(ActiveParticle));
}

void Reveal::Play(std::vector<Node*> cards) {
    cardsToPop = std::move(cards);
    // Stops an earlier run first, or its tweens would go on changing the nodes that are reset
    // below.
    Tween::KillAll(node());
    for (Node* unseen : {Ribbon, Prize, Details, Halo, Flash}) unseen->opacity = 0;
    for (Node* unused : {ActiveParticle, Opened}) unused->SetActive(false);
    parts.vessel == Vessel::None ? Burst() : PlaySuspense();
}

void Reveal::PlaySuspense() {
    Shut->SetActive(true);
    Gleam->scale = {};
    Holder->position = IsChest() ? kChestLift : Vec3{};
    Holder->scale = {};
    Holder->rotation = 0;

    Tween tremble(node());
    tremble.On(*Holder).ScaleTo(1.2f, kDropSeconds, Ease::OutBack);
    float gleam = 0;
    for (const float angle : kTrembleAngles) {
        // Each turn adds a sixth, so the gleam has half its size after the third turn and all of
        // it after the last.
        gleam += 1.f / std::size(kTrembleAngles);
        tremble.On(*Holder).RotateTo(angle, kTrembleSeconds).With().On(*Gleam).ScaleTo(gleam, kTrembleSeconds);
    }
    // Runs along with the last turn, so the burst comes after about 0.16 + 0.36 = 0.52 s.
    tremble.With().On(*Holder).ScaleTo({1.42f, 1.02f}, kTrembleSeconds).Call([this] { Burst(); });
    suspense = tremble.InRealTime().Play();
}

void Reveal::Burst() {
    Shut->SetActive(false);
    Gleam->scale = {};
    for (Node* shown : {ActiveParticle, Opened}) shown->SetActive(true);
    Prize->opacity = Ribbon->opacity = Halo->opacity = 1;

    Tween burst(node());
    burst.On(*Flash).FadeTo(0, 0.35f).From(parts.vessel == Vessel::None ? 0.3f : 1);
    burst.With().On(*Ring).ScaleTo(1.2f, 0.45f).From(0.1f).With().FadeTo(0, 0.45f).From(1);
    burst.With().On(*Halo).ScaleTo(1, 0.4f, Ease::OutBack).From(0.2f);
    burst.With().On(*Ribbon).ScaleTo(1, 0.3f, Ease::OutBack).From(0.5f);
    burst.With().On(*Holder).MoveTo({}, 0.25f).With().ScaleTo(0.9f, 0.3f, Ease::OutBack);
    burst.With().On(*Details).FadeTo(1, 0.3f, Ease::InQuad).From(0.01f);
    burst.InRealTime().Play();

    float delay = 0;
    for (Node* card : cardsToPop) {
        // Shrunk to nothing first, so that a card stays unseen while it waits. With four cards the
        // last one starts at 0.3 s and is full size at 0.6 s.
        card->scale = {};
        Tween(node()).Wait(delay).On(*card).ScaleTo(1, 0.3f, Ease::OutBack).From(0.3f).InRealTime().Play();
        delay += kCardSeconds;
    }
}

void Reveal::PressBeside() {
    // A press during the suspense only brings on the burst; it takes another one to close the
    // popup.
    if (IsInSuspense()) {
        suspense.Complete();
    } else if (parts.closable) {
        kit::Closing(node()).run();
    }
}

}  // namespace mirelo
