/*
 * Assembles a figure from the pieces of its rig as a tree of nodes and runs two animators over it.
 * One plays the clips of its kind, the other moves just the recoil node, which holds the whole
 * figure, so a flinch adds to the current clip instead of replacing it. Clips and code find pieces
 * by name, so renaming one in a rig means renaming it there too.
 */
#include "battle/figures/figure.h"

#include "battle/figures/clips.h"
#include "battle/figures/rig.h"
#include "engine/draw/sprite_renderer.h"

namespace mirelo {
namespace {

std::span<const AnimationClip> ClipsOf(std::string_view figure) {
    if (figure == "hero") return HeroClips();
    if (figure == "wolf") return WolfClips();
    if (figure == "death" || figure == "dragon") return FlyingSpiritClips();
    // Has to come before the prefixes below, or "2003001" would be taken for a giant.
    if (figure == "2001008" || figure == "2003001") return FlyingMonsterClips();
    if (figure.starts_with("2002")) return BossClips();
    if (figure.starts_with("2003")) return GiantClips();
    return MonsterClips();
}

}  // namespace

void Figure::Build() {
    node().SetChildSpace(Space::Canvas);
    node().EditStyle().flow = Flow::Free;
    Node& recoiling = node().AddChild(clip::kRecoil);
    Node& whole = recoiling.AddChild(clip::kWhole);
    for (const Rig::Piece& piece : Rig::Of(name).pieces) {
        // A parent must be listed before its children, because Piece finds only nodes already made
        // and throws otherwise.
        Node& made = (piece.parent.empty() ? whole : Piece(piece.parent)).AddChild(piece.name);
        made.position = Vec3(piece.position, 0);
        made.rotation = piece.rotation;
        if (piece.sprite) made.Add<SpriteRenderer>(piece.sprite);
    }
    material = &node().Add<Material>();
    animator = &node().Add<Animator>(ClipsOf(name), clock);
    recoil = &node().Add<Animator>(RecoilClips(name == "hero"), clock);
}

void Figure::Play(std::string_view trigger, float speed) {
    animator->SetSpeed(speed);
    animator->SetTrigger(trigger);
}

void Figure::Flinch() {
    recoil->SetTrigger("flinch");
}

void Figure::SetWeaponGrade(int grade) {
    // Throws for a figure whose rig has no "weapon".
    Piece("weapon").Get<SpriteRenderer>()->sprite = WeaponImage(grade);
}

Node& Figure::Piece(std::string_view piece) const {
    Node* found = node().FindDescendant(piece);
    if (!found) throw std::logic_error("the figure " + name + " has no " + std::string(piece));
    return *found;
}

const Sprite* WeaponImage(int grade) {
    return FindSprite("Weapon_" + std::to_string(grade));
}

Node& AddShadow(Node& parent, float width) {
    static const Sprite* const sprite = FindSprite("Shadow");
    Node& shadow = parent.AddChild("Shadow");
    shadow.Add<SpriteRenderer>(sprite);
    const float stretch = width / sprite->size.x;
    // The height grows more slowly than the width: a shadow 4 times as wide as its sprite is 2
    // times as tall.
    shadow.scale = {stretch, std::sqrt(stretch)};
    return shadow;
}

}  // namespace mirelo
