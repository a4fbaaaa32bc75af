#include "battle/display/damage_number.h"

#include "core/pooling_manager.h"
#include "core/wait_cache.h"
#include "engine/motion/camera.h"
#include "shell/kit/basics.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

struct Look {
    Pool* PoolingManager::*pool;
    float size;
    Color color;
};

constexpr float kPopSeconds = 0.1f;
constexpr float kRowHeight = 0.3f, kStackHeight = 4.5f * kRowHeight;
constexpr float kFadeDrift = kRowHeight / 2;  // no further, or a fading number rises into the fresh one above it
constexpr float kLetterWidth = 0.55f;         // of the text's size
constexpr float kLettersAtFullSize = 7, kLettersOfMiss = 5, kSmallestSize = 46;

// By DamageNumber::Kind.
constexpr Look kLooks[] = {
    {&PoolingManager::Pool_DamageNumber_Normal, 66, kit::kText},
    {&PoolingManager::Pool_DamageNumber_Critical, 84, kit::kMain},
    {&PoolingManager::Pool_DamageNumber_Skill, 58, kit::kAttributeColors[1]},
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
    // Estimated, so that a battle which nobody watches shapes no text.
    const float size = Label_Damage->Style().size;
    const float letters = kind == Kind::Miss ? kLettersOfMiss : static_cast<float>(Label_Damage->Text().size());
    shrink = std::clamp(kLettersAtFullSize / letters, kSmallestSize / size, 1.f);
    width = letters * kLetterWidth * size * shrink / kCanvasUnitsPerWorldUnit;
    node().SetWorldPosition(target.WorldPosition() + offset + Vec3(0, offsetYAdd, 0));
    StartSequence(Float(offsetYAdd));
}

Sequence DamageNumber::Float(float offsetYAdd) {
    node().opacity = 0;
    // The numbers of one swing are stacked a row apart, and appear 0.03 s apart.
    if (offsetYAdd > 0) co_await WaitGameSeconds(offsetYAdd / 10);
    FindRoom(offsetYAdd);
    isFresh = true;
    Label_Damage->SetEnabled(true);
    node().opacity = 1;
    // It snaps down to size: any slower, and each pop would blot out the fight.
    const auto pop = [this](float left) { node().scale = Vec2(shrink * (1 + 2 * std::pow(left, 8.f))); };
    pop(1 - Time::Delta() / kPopSeconds);  // one that a tween sets off is drawn before its own tween has moved
    Tween(node()).Value(1, 0, kPopSeconds, pop).Play();
    co_await WaitCache::WaitSeconds(0.3f);
    isFresh = false;
    Tween(node()).FadeTo(0, 0.3f).With().MoveBy({0, kFadeDrift, 0}, 0.3f).Play();
    co_await WaitCache::WaitSeconds(0.2f);
    Pool::Of(node())->ReturnObject(node());
}

// It steps in from the edge of the screen, and up to the first row without a fresh number if there is one.
// Whatever it still covers gives way.
void DamageNumber::FindRoom(float offsetYAdd) {
    const double rightEdge =
        MainScene::Instance().MainCamera->node().scroll.x + (kCanvasWidth - kHeroX) / kCanvasUnitsPerWorldUnit;
    double& x = node().position.x;
    if (x < rightEdge + width / 2) x = std::min(x, rightEdge - width / 2);
    for (float lift = 0; offsetYAdd + lift < kStackHeight; lift += kRowHeight) {
        const Vec3 place = node().position + Vec3(0, lift, 0);
        if (std::ranges::any_of(NumbersAt(place), &DamageNumber::isFresh)) continue;
        node().position = place;
        break;
    }
    for (DamageNumber* covered : NumbersAt(node().position)) covered->Label_Damage->SetEnabled(false);
}

std::vector<DamageNumber*> DamageNumber::NumbersAt(Vec3 place) const {
    std::vector<DamageNumber*> found;
    for (const Node* each : node().Parent()->Children()) {
        const Vec3 gap = each->position - place;
        if (each->opacity == 0 || std::abs(gap.y) > 0.8f * kRowHeight) continue;
        DamageNumber* other = each->Get<DamageNumber>();
        if (other->Label_Damage->IsEnabled() && std::abs(gap.x) < (width + other->width) / 2) found.push_back(other);
    }
    return found;
}

}  // namespace mirelo
