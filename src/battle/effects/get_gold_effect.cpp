/*
 * Throws a handful of sprites from one node to another, outward first and then in to the goal.
 * Build makes the flash and the coins once, so it must have run before Init, which throws the same
 * ones again at each use. A coin stores just the points of its flight and the time of the throw,
 * and Position derives the rest from the game clock. A timed sequence then switches the node off
 * and gives it back to its pool.
 */
#include "battle/effects/get_gold_effect.h"

#include "battle/effects/combat_looks.h"
#include "battle/effects/effect_look.h"
#include "core/pool.h"
#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "engine/base/random.h"

namespace mirelo {
namespace {

constexpr float kBurstRange = 1.5f, kBurstSeconds = 1.5f;
constexpr int kCoinCount = 5;
// Indexed by coin, so it needs at least kCoinCount entries.
constexpr int kItemsShown[] = {3000003, 3001002, 3002004, 3003003, 3004005};
constexpr float kCoinSide = 68, kItemSide = 130;

Vec3 PointInUnitSphere() {
    const auto any = [] { return Random::Decoration().Range(-1.f, 1.f); };
    for (;;) {
        // Points in the corners of the cube, nearly half of them, are drawn again, since they
        // would favour the diagonals.
        const Vec3 point{any(), any(), any()};
        if (Distance({}, point) <= 1) return point;
    }
}

}  // namespace

void GetGoldEffect_Sub::Explosion(Vec2 from, Vec2 to, float explo_range) {
    const Vec3 scatter = PointInUnitSphere() * (explo_range * kCanvasUnitsPerWorldUnit);
    start = Vec3(from, 0);
    burstPoint = start + Vec3(scatter.x, scatter.y, 0);
    goal = Vec3(to, 0);
    thrownAt = Time::Now(Clock::Game);
}

std::optional<Vec2> GetGoldEffect_Sub::Position() const {
    const double age = Time::SecondsSince(thrownAt, Clock::Game);
    const double outward = explosionSpeed * kCanvasUnitsPerWorldUnit;
    // Time since the burst point was reached, negative on the way out: 1.4 world units at 3.5 a
    // second take 0.4 seconds, so at age 0.3 this is -0.1.
    const double gathering = age - Distance(start, burstPoint) / outward;
    if (gathering < 0) return Vec2(MoveTowards(start, burstPoint, age * outward));
    const Vec3 place = MoveTowards(burstPoint, goal, gathering * gatherSpeed * kCanvasUnitsPerWorldUnit);
    return place == goal ? std::nullopt : std::optional(Vec2(place));
}

void GetGoldEffect_Sub::Draw(Painter& painter) {
    const std::optional<Vec2> place = Position();
    if (!place || !sprite) return;
    painter.state.transform.origin = *place;
    painter.state.transform.Rotate(angle);
    painter.DrawSprite(*sprite, Rect::Around({}, Vec2(side)));
}

void GetGoldEffect::Build() {
    BurstEffect = &node().AddChild("BurstEffect");
    BurstEffect->Add<EffectPicture>(looks::kLootFlash);
    for (int i = 0; i < kCoinCount; ++i) {
        auto& coin = loot == Loot::Gold
                         ? node().Add<GetGoldEffect_Sub>(FindSprite("Icon_Gold"), kCoinSide)
                         : node().Add<GetGoldEffect_Sub>(ResourceManager::GetIcon(kItemsShown[i]), kItemSide);
        coin.explosionSpeed = 3.5f;
        coin.gatherSpeed = 8.f + i * 0.6f;  // so that they arrive one after another
        _GoldEffect.push_back(&coin);
    }
}

void GetGoldEffect::Init(Node& target) {
    // Off and on again, so that the flash is enabled afresh even if the node is still active.
    BurstEffect->SetActive(false);
    BurstEffect->SetActive(true);
    const Vec2 from = node().CanvasPosition(), to = target.CanvasPosition();
    for (GetGoldEffect_Sub* coin : _GoldEffect) {
        coin->angle = Random::Decoration().Range(0.f, 360.f);
        coin->Explosion(from, to, kBurstRange);
    }
    RestartSequence(disabling, DisableSoon());
}

Sequence GetGoldEffect::DisableSoon() {
    co_await WaitCache::WaitSeconds(kBurstSeconds);
    SetDisable();
}

void GetGoldEffect::SetDisable() {
    node().SetActive(false);
    if (Pool* pool = Pool::Of(node())) pool->ReturnObject(node());
}

}  // namespace mirelo
