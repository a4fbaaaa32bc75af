// An animated hero, spirit or monster, standing with its feet on its node, in the field or on any screen:
//
//     Embed(FIELD(figure), "hero", Clock::Real).Size(0).Float(kBottom)
//
// Every figure begins with "idle". The triggers of each kind are listed in clips.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace mirelo {

class Animator;
class Material;
struct Sprite;

class Figure : public Component {
public:
    // `name` is "hero", "wolf", "death", "dragon" or a monster's index.
    explicit Figure(std::string name, Clock clock = Clock::Game) : name(std::move(name)), clock(clock) {}

    Animator* animator = nullptr;
    Material* material = nullptr;

    void Play(std::string_view trigger, float speed = 1);
    // Recoils from a blow, whatever else it is doing.
    void Flinch();
    // For the hero: the sword of an item grade, 0 for none equipped.
    void SetWeaponGrade(int grade);
    Node& Piece(std::string_view piece) const;

    void Build() override;

private:
    std::string name;
    Clock clock;
    Animator* recoil = nullptr;
};

// The hero's sword for an item grade, 0 for none equipped.
const Sprite* WeaponImage(int grade);

// A soft shadow on the ground under `parent`, in canvas units.
Node& AddShadow(Node& parent, float width);

}  // namespace mirelo
