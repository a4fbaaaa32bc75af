#include "battle/display/damage_number.h"

#include "core/pooling_manager.h"
#include "core/wait_cache.h"
#include "shell/kit/basics.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

struct Look {
    Pool* PoolingManager::*pool;
    float size;
    Color color;
};

// By DamageNumber::Kind.
constexpr Look kLooks[] = {
    {&PoolingManager::Pool_DamageNumber_Normal, 62, kit::kText},
    {&PoolingManager::Pool_DamageNumber_Critical, 84, kit::kMain},
    {&PoolingManager::Pool_DamageNumber_Skill, 62, kit::kAttributeColors[1]},
    {&PoolingManager::Pool_DamageNumber_Heal, 56, kit::kGain},
    {&PoolingManager::Pool_DamageNumber_Miss, 52, kit::kMuted},
};

}  // namespace

void DamageNumber::Show(Kind kind, const Node& target, double damage, Vec3 offset, float offsetYAdd) {
    Pool& pool = *(PoolingManager::Instance().*kLooks[static_cast<int>(kind)].pool);
    pool.GetObject<DamageNumber>(*MainScene::Instance().Damage).Init(target, damage, offset, offsetYAdd);
}

void DamageNumber::Build() {
    const Look& look = kLooks[static_cast<int>(kind)];
    Label_Damage =
        &node().Add<Label>(TextStyle{.size = look.size, .color = look.color, .outline = 8, .outlineColor = kit::kInk});
    if (kind == Kind::Miss) Label_Damage->SetKey("battle_miss");
}

void DamageNumber::Init(const Node& target, double damage, Vec3 offset, float offsetYAdd) {
    if (kind != Kind::Miss) Label_Damage->SetText(Format(kind == Kind::Heal ? "+{0:#,0}" : "{0:#,0}", damage));
    node().SetWorldPosition(target.WorldPosition() + offset + Vec3(0, offsetYAdd, 0));
    // The numbers of one swing are stacked 0.3 apart, and appear 0.03 s apart.
    StartSequence(Float(offsetYAdd / 10));
}

Sequence DamageNumber::Float(float delay) {
    node().opacity = 0;
    if (delay > 0) co_await WaitGameSeconds(delay);
    node().opacity = 1;
    node().scale = {3, 3};
    Tween(node()).ScaleTo(1, 0.1f).Play();
    co_await WaitCache::WaitSeconds(0.3f);
    Tween(node()).FadeTo(0, 0.3f).With().MoveBy({0, 0.5, 0}, 0.3f).Play();
    co_await WaitCache::WaitSeconds(0.2f);
    Pool::Of(node())->ReturnObject(node());
}

}  // namespace mirelo
