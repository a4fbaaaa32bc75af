/*
 * Moves bodies by their velocity and tells trigger nodes about new overlaps. Components enter and
 * leave the lists as they are enabled and disabled. A step moves the bodies, takes all centres,
 * gathers the contacts and only then calls back, so callbacks cannot disturb the search.
 */
#include "engine/motion/physics.h"

namespace mirelo {

void Rigidbody::OnEnable() {
    Physics::Instance().bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(Physics::Instance().bodies, this);
}

void Collider::OnEnable() {
    Physics& physics = Physics::Instance();
    // A fresh serial makes a collider that was switched off and on count as a new contact.
    serial = ++physics.lastSerial;
    touching.clear();
    physics.ListOf(kind).push_back(this);
}

void Collider::OnDisable() {
    std::erase(Physics::Instance().ListOf(kind), this);
}

void Physics::Step() {
    const double seconds = Time::Step(Clock::Game) / 1e6;
    for (Rigidbody* body : bodies) body->node().position += body->velocity * seconds;
    if (triggers.empty()) return;

    for (const auto* list : {&triggers, &solids}) {
        for (Collider* each : *list) each->centre = each->node().WorldPosition() + Vec3(each->offset, 0);
    }
    begun.clear();
    for (Collider* trigger : triggers) {
        touchingNow.clear();
        for (Collider* solid : solids) {
            const Vec3 gap = solid->centre - trigger->centre;
            const Vec2 reach = (solid->size + trigger->size) / 2.f;
            // Boxes that just touch count as overlapping: sizes 2 and 4 reach 3, and a gap of 3
            // passes.
            if (std::abs(gap.x) > reach.x || std::abs(gap.y) > reach.y) continue;
            touchingNow.push_back(solid->serial);
            if (std::ranges::find(trigger->touching, solid->serial) == trigger->touching.end()) {
                begun.push_back({trigger, solid, solid->serial});
            }
        }
        trigger->touching = touchingNow;
    }

    // A callback may end a collider whose contact is still to be told.
    for (const Contact& contact : begun) {
        const Node& node = contact.trigger->node();
        // By index, since a callback may add components, and `stands` is checked anew before each
        // call.
        for (size_t i = 0; i < node.components.size(); ++i) {
            const bool stands = contact.trigger->IsRunning() && contact.other->IsRunning() &&
                                contact.other->serial == contact.otherSerial;
            if (stands && node.components[i]->IsRunning()) node.components[i]->OnTriggerEnter(*contact.other);
        }
    }
}

}  // namespace mirelo
