/*
 * Builds a pet from its artifact's icon and animates it with clips that move the whole picture.
 * Pets on show also wander: UIInit places one at random and starts an endless loop of walks and
 * pauses. PetTemplates makes one template per artifact row, placed by index.
 */
#include "battle/companions/pet.h"

#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "data/data_tables.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr float kSize = 0.68f;
constexpr float kIconFeet = 85;  // how far an icon's feet are below its centre

using enum AnimationClip::Channel;
const AnimationClip kClips[] = {
    {"run",
     0.5f,
     "run",
     {{"Body", Y, {{0, 0}, {0.2f, -30, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}, {0.5f, 0}}},
      {"Body", Rotation, {{0, -5}, {0.3f, 5}, {0.5f, -5}}},
      {"Body", ScaleY, {{0, 0.96f}, {0.15f, 1.06f}, {0.4f, 1}, {0.45f, 0.88f}, {0.5f, 0.96f}}}}},
    {"idle", 1.4f, "idle", {{"Body", ScaleY, {{0, 1}, {0.7f, 0.95f}, {1.4f, 1}}}}},
};

}  // namespace

void Pet::Build() {
    Node& figure = node().AddChild("Figure");
    figure.SetChildSpace(Space::Canvas);
    // The size sits on Figure because Wander overwrites the scale of the outer node to turn the
    // pet.
    figure.scale = Vec2(kSize);
    Node& shadow = figure.AddChild("Shadow");
    shadow.scale = Vec2(0.75f);
    shadow.Add<SpriteRenderer>(FindSprite("Shadow"));
    Node& picture = figure.AddChild("Body").AddChild("Picture");
    // Lifts the picture until its feet rest on Body's origin, so the clips squash and stretch it
    // from the ground.
    picture.position.y = -kIconFeet;
    picture.Add<SpriteRenderer>(ResourceManager::GetIcon(index));
    EquipMark = &picture.AddChild("EquipMark");
    EquipMark->position = {-kIconFeet, -kIconFeet, 0};
    EquipMark->Add<SpriteRenderer>(FindSprite("Kit_equipped"));
    animator = &figure.Add<Animator>(kClips);
    // Each kind has its own gait, so that a group does not hop in step.
    animator->SetSpeed(0.85f + 0.05f * (index % 7));
}

void Pet::Init(int characterIndex) {
    index = characterIndex;
    EquipMark->SetActive(false);
}

void Pet::UIInit(int characterIndex) {
    index = characterIndex;
    const float reach = std::ranges::count(UserDataManager::Instance().ArtifactEquip(), index) ? 1 : 2.5f;
    node().position = {Random::Decoration().Range(-reach, reach), 0, 0};
    SetRandomMove();
}

void Pet::SetRandomMove() {
    RestartSequence(wandering, Wander());
}

Sequence Pet::Wander() {
    for (;;) {
        const float way = Random::Decoration().Range(-0.7f, 0.7f), seconds = Random::Decoration().Range(1.f, 5.f);
        node().scale = {way > 0 ? 1 : -1, 1};  // the animals are drawn facing right
        SetCharacterAnimation("run");
        Tween(node()).MoveBy({way, 0, 0}, seconds, Ease::Linear).Call([this] { SetCharacterAnimation("idle"); }).Play();
        // Longer than the longest walk of 5 s, so a walk ends, with at least half a second of
        // idling, before the next begins.
        co_await WaitCache::WaitSeconds(5.5f);
    }
}

void Pet::SetCharacterAnimation(std::string_view trigger) {
    animator->SetTrigger(trigger);
}

std::vector<Template> PetTemplates() {
    std::vector<Template> templates;
    for (const ArtifactTableData& row : DataTables::Shared().ArtifactTable.dataArray) {
        const size_t place = row.index - kPetIndexBase;
        // Rows may come in any order: one for 4001003 fills slot 3, and slots without a row keep a
        // default template. No index may be below the base, or the unsigned place would wrap to a
        // huge size.
        templates.resize(std::max(templates.size(), place + 1));
        templates[place] = Template::Of<Pet>(row.index);
    }
    return templates;
}

}  // namespace mirelo
