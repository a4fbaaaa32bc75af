/*
 * Builds the rebirth scene and animates it in two acts. Build lays out both acts at once and binds
 * the nodes that the tweens drive, so it has to run before Gather or Bloom. Gather grows the
 * StartParticle group around the rising hero; Bloom replaces it with EndParticle and the sunrise,
 * and ends with Flash covering everything. Dawn needs no instance: it puts up a veil of the same
 * colour that survives the change of scene and fades out over the next one.
 */
#include "growth/rebirth/rebirth_rite.h"

#include "battle/figures/figure.h"
#include "data/goal_rows.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "shell/kit/kit.h"
#include "shell/kit/lights.h"

namespace mirelo {
namespace {

// From the middle of the screen.
constexpr Vec2 kGround{0, 600}, kHeart{0, -60}, kEmblem{0, -560}, kName{0, -130};
// Offsets within the layer that At places at kGround, with y growing downwards. From 600 below the
// middle, kRisen brings the hero to 170 below it and kGone to 1800 above it, while {} is the
// ground itself.
constexpr Vec3 kRisen{0, -430, 0}, kGone{0, -2400, 0};  // the hero, from the ground
constexpr float kHeroScale = 1.35f, kEmblemSide = 560;
// Taken from the end of the time given to Bloom, not added to it.
constexpr float kLeapSeconds = 0.3f;

constexpr Color kNight = Color::Hex(0x0D0826), kHorizon = Color::Hex(0x4A2C94);
constexpr Color kMorning = Color::Hex(0x5B3FC4), kSunrise = Color::Hex(0xFF9A6B);
constexpr Color kMoonlight = Color::Hex(0x7FD8FF);

constexpr ParticleStyle kStars{.sprite = "Fx_spark",
                               .count = 70,
                               .loops = true,
                               .life = {0.8f, 1.4f},
                               .area = {1440, 3200},
                               .cone = 10,
                               .speed = {20, 80},
                               .size = {18, 56},
                               .growth = 0.4f,
                               .color = kit::kText,
                               .blend = Blend::Add};
// Gravity is negative and y grows downwards, so the streaks are drawn upwards, the way the hero
// rises.
constexpr ParticleStyle kUpdraught{.sprite = "Fx_streak",
                                   .count = 36,
                                   .loops = true,
                                   .life = {0.6f, 1},
                                   .area = {1000, 200},
                                   .cone = 0,
                                   .speed = {500, 1200},
                                   .gravity = {0, -2200},
                                   .size = {120, 320},
                                   .facesItsWay = true,
                                   .color = kMoonlight,
                                   .endColor = kit::kMain,
                                   .blend = Blend::Add};
// Does not ask to loop, unlike the two styles above, since it belongs to the single moment when
// Bloom shows EndParticle.
constexpr ParticleStyle kStarburst{.sprite = "Fx_star",
                                   .count = 44,
                                   .life = {0.8f, 1.4f},
                                   .speed = {1200, 3600},
                                   .drag = 3,
                                   .gravity = {0, 300},
                                   .size = {50, 130},
                                   .growth = 0.3f,
                                   .spin = 300,
                                   .color = kit::kText,
                                   .endColor = kit::kMain};

Widget Sky(Color top, Color bottom) {
    return kit::Rounded(top, 0).Edit<Box>([bottom](Box& box) { box.bottomColor = bottom; });
}

// The alpha goes in twice, to Shining and again within the tint, so that the colour set last
// carries the same opacity.
Widget Light(std::string_view sprite, float side, Color color, float alpha) {
    return kit::Shining(sprite, side, alpha).Colored(color.WithAlpha(alpha));
}

// The place belongs to the wrapping layer and not to the widget, so a tween on the widget counts
// from its own zero. Bloom relies on this when it moves Hero back to {}.
Widget At(Vec2 place, Widget widget) {
    return Layer().Add(std::move(widget)).Float(kCentre, place);
}

// Stands on its pivot, where an Image would be centred.
Widget Standing(std::string_view sprite, Vec2 scale) {
    return Widget().With<SpriteRenderer>(FindSprite(sprite)).Edit<Node>([scale](Node& it) { it.scale = scale; });
}

// Falls in on its centre again and again.
Widget FallingRing(float seconds) {
    Widget ring = Light("Fx_ring", 2200, kMoonlight, 0.5f);
    // One turn shrinks the ring from full size to a tenth while it fades in from nothing, so it is
    // faintest where it starts and the jump back to full size does not show.
    const Tween fall =
        Tween(ring.node()).ScaleTo(0.1f, seconds, Ease::InQuad).From(1).With().FadeTo(1, seconds).From(0).Loop();
    return ring.With<TweenAnimation>(fall, TweenAnimation::Trigger::WhenShown);
}

}  // namespace

void RebirthRite::Build() {
    // Hero is the layer around the figure. Moving and scaling the layer leaves the figure's own
    // transform to its animations.
    Widget standing = Layer().Add(Embed(FIELD(hero), "hero")).Bind(FIELD(Hero));
    Hero->scale = Vec2(kHeroScale);
    // Back to front: the skies, the stars, the two groups of effects, the hero before them, and
    // Flash last so that it can cover them all. The sunrise already lies over the night and only
    // waits to be shown.
    Stack(Sky(kNight, kHorizon), Sky(kMorning, kSunrise).Bind(FIELD(Sunrise)).Hidden(), At({}, kit::Particles(kStars)),
          At(kGround, Standing("Fx_aura", {2.2f, 2.2f})), BuildGathering(), BuildBloom(),
          At(kGround, std::move(standing)), kit::Rounded(kit::kText, 0).Bind(FIELD(Flash)))
        .Into(node());
    // Flash stays active but transparent until Bloom needs it, so it does not hide the first act.
    Flash->opacity = 0;
}

Widget RebirthRite::BuildGathering() {
    Widget circles = Layer().Add(Light("Fx_glow", 2200, kHorizon, 0.9f),
                                 kit::Spinning(Light("Fx_magic_circle", 1320, kMoonlight, 0.55f), 14),
                                 kit::Spinning(Light("Fx_magic_circle", 760, kit::kMain, 0.6f), 4));
    Widget core = Layer().Add(Light("Fx_glow", 1500, kit::kMain, 0.8f), Light("Fx_flare", 2400, kit::kText, 0.9f));
    // The two rings have different periods so that they seldom fall together: 13 turns of 0.9
    // seconds and 18 of 0.65 both take 11.7 seconds. The circles, pillar and core are bound one by
    // one because Gather gives each its own timing.
    return Stack(At(kHeart, circles.Bind(FIELD(Circles))), At(kHeart, FallingRing(0.9f)),
                 At(kHeart, FallingRing(0.65f)), At(kGround, Standing("Fx_level_pillar", {1, 1}).Bind(FIELD(Pillar))),
                 At(kGround, kit::Particles(kUpdraught)), At(kHeart, core.Bind(FIELD(Core))))
        .Bind(FIELD(StartParticle));
}

Widget RebirthRite::BuildBloom() {
    Widget halo = Layer().Add(kit::Spinning(Light("Fx_rays", 3400, kit::kMain, 0.4f), 16),
                              Light("Fx_glow", 1700, kit::kMain, 0.7f),
                              kit::Spinning(Light("Fx_magic_circle", 940, kit::kText, 0.5f), 10));
    Widget ribbon = Stack(kit::Picture("Splash_region"),
                          kit::Banner().Bind(FIELD(Label_Name)).Size(760, 110).Float(kCentre, {0, 30}));
    // The emblem comes last, over its halo, the ring and the ribbon. The group is hidden as a
    // whole, so Bloom has to activate it before its tweens can be seen.
    return Stack(At(kEmblem, halo.Bind(FIELD(Halo))),
                 At(kEmblem, Light("Fx_ring", 3000, kit::kText, 1).Bind(FIELD(Ring))),
                 At(kEmblem, kit::Particles(kStarburst)), At(kName, kit::Confetti()),
                 At(kName, ribbon.Size(1100, 320).Bind(FIELD(Ribbon))),
                 At(kEmblem, kit::Icon(kEmblemSide).Bind(FIELD(Image_Grade))))
        .Bind(FIELD(EndParticle))
        .Hidden();
}

void RebirthRite::Gather(float seconds, int weaponGrade) {
    hero->SetWeaponGrade(weaponGrade);
    // With() lets the steps run side by side. Given 2 seconds, the circles are open after 0.7, the
    // pillar is at full height after 1, and the core and the hero arrive together at 2.
    Tween rise(node());
    rise.FadeTo(1, 0.25f).From(0.1f);
    rise.With().On(*Circles).ScaleTo(1, 0.7f, Ease::OutBack).From(0);
    rise.With().On(*Pillar).ScaleTo({2.2f, 3}, seconds / 2).From({0.1f, 1, 1});
    rise.With().On(*Core).ScaleTo(1, seconds, Ease::InQuad).From(0);
    rise.With().On(*Hero).MoveTo(kRisen, seconds, Ease::InOutSine);
    rise.Play();
}

void RebirthRite::Bloom(float seconds, const RebirthTableData& grade) {
    // The sprite is found by the row's index: index 3 asks for "Icon_rebirth_3".
    Image_Grade->SetSprite(FindSprite(Format("Icon_rebirth_{0}", grade.index)));
    Label_Name->SetKey("Rebirth/" + grade.name);
    // The groups change places in the same call that starts Flash at full strength, so the light
    // hides the switch.
    for (Node* shown : {EndParticle, Sunrise}) shown->SetActive(true);
    StartParticle->SetActive(false);

    // Everything here starts together, and the ring takes longest, at 0.6 seconds. The hero drops
    // back to the ground, from which he will leap.
    Tween burst(node());
    burst.On(*Flash).FadeTo(0, 0.3f).From(1);
    burst.With().On(*Ring).ScaleTo(1, 0.6f).From(0.1f).With().FadeTo(0, 0.6f).From(1);
    burst.With().On(*Halo).ScaleTo(1, 0.5f).From(0.2f);
    burst.With().On(Image_Grade->node()).ScaleTo(1, 0.45f, Ease::OutBack).From(0);
    burst.With().On(*Ribbon).ScaleTo(1, 0.4f, Ease::OutBack).From(0.3f);
    burst.With().On(*Hero).MoveTo({}, 0.5f, Ease::OutBounce);
    burst.Play();

    // A second tween on the same Hero and Flash, so it must begin after the first has let go of
    // them. With 1.5 seconds it starts at 1.2, while the burst is done with Hero at 0.5; a time
    // below 0.8 would have both moving him at once.
    Tween leap(node());
    leap.Wait(seconds - kLeapSeconds).Call([this] { hero->Play("jumpup"); });
    // Flash closes over the scene just as the hero leaves it, and stays at full opacity for Dawn
    // to take over.
    leap.On(*Hero).MoveTo(kGone, kLeapSeconds, Ease::InQuad).With().On(*Flash).FadeTo(1, kLeapSeconds, Ease::InQuad);
    leap.Play();
}

void RebirthRite::Dawn() {
    Engine& engine = Engine::Instance();
    // The same colour and shape as Flash, so that the light seems to carry on unbroken. It hangs
    // from the scene and not from the rite, which goes with its popup.
    Node& veil = kit::Rounded(kit::kText, 0).Named("Dawn").Into(engine.Scene());
    engine.KeepAcrossScenes(veil);
    // Real time keeps the fade independent of the game's clock. The lambda's reference is to the
    // node itself, which outlives this call, and the veil removes itself once it is clear.
    Tween(veil).FadeTo(0, 0.6f).Call([&veil] { veil.Destroy(); }).InRealTime().Play();
}

}  // namespace mirelo
