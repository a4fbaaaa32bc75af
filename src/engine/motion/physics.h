// Velocities and trigger volumes: all the physics that the field needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/node.h"

namespace mirelo {

// Moves its node by `velocity`, in units a second, in every physics step.
class Rigidbody : public Component {
public:
    Vec3 velocity{};

    void OnEnable() override;
    void OnDisable() override;
};

// An upright box around its node's world position; depth is ignored. When a trigger begins to overlap a solid
// collider, every component on the trigger's node gets OnTriggerEnter. One that was off in between enters anew.
class Collider : public Component {
public:
    enum class Kind { Solid, Trigger };
    Collider(Kind kind, Vec2 size, Vec2 offset = {}, std::string tag = {})
        : size(size), offset(offset), tag(std::move(tag)), kind(kind) {}

    Vec2 size, offset;
    std::string tag;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    const Kind kind;
    std::uint64_t serial = 0;  // new at each enabling
    std::vector<std::uint64_t> touching;
    Vec3 centre{};
};

class Physics : public Service<Physics> {
public:
    void Step();

private:
    friend class Collider;
    friend class Rigidbody;
    struct Contact {
        Collider* trigger;
        Collider* other;
        std::uint64_t otherSerial;
    };

    std::vector<Collider*>& ListOf(Collider::Kind kind) { return kind == Collider::Kind::Trigger ? triggers : solids; }

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> triggers, solids;
    std::vector<std::uint64_t> touchingNow;
    std::vector<Contact> begun;
    std::uint64_t lastSerial = 0;
};

}  // namespace mirelo
