/*
 * Keeps the tree of nodes, settles which are live, and converts positions between canvas and
 * world. Attach, SetActive and Destroy lead to RefreshLiveness, which marks the whole changed
 * subtree and then lets each component catch up through SyncWithNode. Destroy detaches and buries
 * a node without freeing it, since its callbacks may still be running. Changes that touch the
 * layout mark the way up the tree, and ToCanvas runs the layout before it reads a place.
 */
#include "engine/scene/node.h"

#include "engine/motion/tweens.h"
#include "engine/scene/engine.h"

namespace mirelo {
namespace {

// Canvas units in one unit of the space; the y axis is turned over between canvas and world.
glm::dvec2 UnitOf(Space space) {
    return space == Space::World ? glm::dvec2(kCanvasUnitsPerWorldUnit, -kCanvasUnitsPerWorldUnit) : glm::dvec2(1, 1);
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    InvalidateHandles();
    // A tween that moves this node from another must not write to it once it is gone, hidden or not.
    if (tweenedCount) Tweens::Instance().KillAllMoving(*this);
    children.clear();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        // Goes down before it goes on: a match deep under the first child is found ahead of a
        // second child of that name.
        if (Node* found = child->name == wanted ? child.get() : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Node& Node::AddChild(std::string childName) {
    return Attach(std::make_unique<Node>(std::move(childName)));
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    Node& added = *children.emplace_back(std::move(child));
    added.parent = this;
    if (destroyed) added.ForSubtree([](Node& node) { node.destroyed = true; });
    if (added.active) InvalidateLayout();
    added.RefreshLiveness();
    return added;
}

// Needs a parent and leaves `live` as it is; whoever takes the node must attach it or bury it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    if (active) parent->InvalidateLayout();
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent) {
    if (destroyed) return;
    if (newParent.destroyed) return Destroy();
    if (!parent || newParent.IsInside(*this)) throw std::logic_error("'" + name + "' cannot be moved there");
    // The old layout result belongs to the old parent. A live node moved under a live parent stays
    // live, and its components get no callback.
    placement = {};
    newParent.Attach(Detach());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node& holder = *parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts without this node: in A, B, C, index 1 for A gives B, A, C. Put back
    // without Attach, the node keeps its liveness and no callback runs.
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
    parent = &holder;
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

void Node::SetActive(bool on) {
    if (active == on) return;
    active = on;
    // Marked from the parent, because InvalidateLayout goes no higher than a node that is off.
    if (parent) parent->InvalidateLayout();
    RefreshLiveness();
}

void Node::Destroy() {
    if (destroyed) return;
    if (!parent) throw std::logic_error("'" + name + "' stands nowhere, so only its owner can end it");
    ForSubtree([](Node& node) { node.destroyed = true; });
    // Handles still hold while OnDisable runs, so that a list of handles can find the node and strike it off.
    RefreshLiveness();
    ForSubtree([](Node& node) { node.InvalidateHandles(); });
    Engine::Instance().Bury(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::Adopt(std::unique_ptr<Component> component, Visual* visual) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    if (visual) {
        visuals.push_back(visual);
        InvalidateLayout();
    }
    // Children attached during Build do not go live yet, and a nested Adopt on this node returns
    // early; the outermost one brings everything to life, this node's components ahead of its
    // children's.
    ++building;
    added.Build();
    --building;
    if (!live || building) return;

    std::vector<Node*> changed;
    for (const auto& child : children) {
        if (child->active && !child->live && !child->destroyed) child->MarkLive(true, changed);
    }
    changed.insert(changed.begin(), this);
    for (Node* node : changed) {
        for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->SyncWithNode();
    }
}

void Node::MarkLive(bool on, std::vector<Node*>& changed) {
    live = on;
    changed.push_back(this);
    for (const auto& child : children) {
        if (child->live != on && (!on || (child->active && !child->destroyed))) child->MarkLive(on, changed);
    }
}

// The whole subtree changes state before the first callback, so that each callback sees the tree as it will be.
void Node::RefreshLiveness() {
    // While the parent builds, a node does not become live, but one that is live already stays so.
    const bool on = active && !destroyed && parent && parent->live && (live || !parent->building);
    if (on == live) return;

    // One list serves all calls as a stack, since callbacks come back here.
    std::vector<Node*>& changed = Engine::Instance().changingNodes;
    const size_t first = changed.size();
    // Shown again by a callback of its own hiding: what has lost its sequences and tweens must still hear of both.
    if (on && first > 0) {
        std::vector<Component*> untold;
        ForSubtree([&](Node& node) {
            for (const auto& component : node.components) {
                if (component->running) untold.push_back(component.get());
            }
        });
        for (Component* component : untold) component->SyncWithNode();
        if (!untold.empty()) return RefreshLiveness();
    }
    MarkLive(on, changed);
    const size_t end = changed.size();
    // All tweens and sequences of the nodes being hidden end before the first OnDisable of this
    // pass.
    for (size_t n = first; !on && n < end; ++n) {
        if (changed[n]->tweenCount) Tweens::Instance().KillAll(*changed[n]);
        for (const auto& component : changed[n]->components) component->StopAllSequences();
    }
    for (size_t n = first; n < end; ++n) {
        Node& node = *changed[n];
        for (size_t i = 0; i < node.components.size(); ++i) node.components[i]->SyncWithNode();
    }
    changed.resize(first);
}

void Node::Descend(Affine& transform, Space space) const {
    const Vec3 offset = parent ? position - parent->scroll : position;
    transform.Translate(glm::dvec2(offset.x, offset.y) * UnitOf(space) + glm::dvec2(placement.centre));
    transform.Rotate(rotation);
    transform.Scale(scale);
}

Affine Node::ToCanvasAsLaidOut() const {
    Affine transform = parent ? parent->ToCanvasAsLaidOut() : Affine{};
    Descend(transform, OwnSpace());
    return transform;
}

Affine Node::ToCanvas() const {
    Engine::Instance().EnsureLayout();
    return ToCanvasAsLaidOut();
}

Rect Node::CanvasRect() const {
    const Affine transform = ToCanvas();
    return transform.Apply(LocalRect());
}

void Node::SetCanvasPosition(Vec2 target) {
    if (!parent) return;
    // Undoes Descend: under an unturned, unscaled canvas parent at (100, 50) with scroll (0, 20),
    // and a centre of (10, 0), the target (130, 90) gives local (20, 40) and position (20, 60).
    const Vec2 local = parent->ToCanvas().Unapply(target) - placement.centre;
    if (!std::isfinite(local.x)) return;
    const glm::dvec2 inUnits = glm::dvec2(local) / UnitOf(OwnSpace());
    position = {inUnits.x + parent->scroll.x, inUnits.y + parent->scroll.y, position.z};
}

// Climbs to the parent that declares world space, whose own place does not count. Each parent on
// the way turns, scales and shifts the point: x 3 under a parent at x 1 with scale 2 gives 7.
// Without such a parent the answer is the canvas position with z 0.
Vec3 Node::WorldPosition() const {
    Vec3 point = position;
    Space space = OwnSpace();
    for (const Node* above = parent; above; above = above->parent) {
        if (above->declaresSpace && above->childSpace == Space::World) return point;
        const Space outer = above->declaresSpace ? above->OwnSpace() : space;
        if (outer != space || above->rotation != 0 || above->scale != Vec2(1, 1)) {
            Affine own;
            own.Rotate(above->rotation);
            own.Scale(above->scale);
            own.Translate(glm::dvec2(point.x, point.y) * UnitOf(space));
            point = Vec3(own.origin / UnitOf(outer), point.z);
        }
        point += above->position;
        space = outer;
    }
    return Vec3(ToCanvas().origin, 0);
}

void Node::SetWorldPosition(Vec3 target) {
    if (OwnSpace() == Space::Canvas) return SetCanvasPosition({target.x, target.y});
    if (parent->declaresSpace) {
        position = target;
        return;
    }
    // Where the parent's origin and axes lie in the world.
    const auto worldOf = [this](Vec3 local) { return position = local, WorldPosition(); };
    // Tries three positions on the node itself to learn how its parents map them, then solves for
    // the target. A parent at (1, 0) with scale 2 gives axes (2, 0) and (0, 2) and area 4, so the
    // target (7, 0) becomes (3, 0). Axes that are parallel or vanish give area 0 and the zero
    // position.
    const Vec3 origin = worldOf({0, 0, 0}), x = worldOf({1, 0, 0}) - origin, y = worldOf({0, 1, 0}) - origin;
    const Vec3 d = target - origin;
    const double area = x.x * y.y - x.y * y.x;
    position = area == 0 ? Vec3() : Vec3((d.x * y.y - d.y * y.x) / area, (d.y * x.x - d.x * x.y) / area, d.z);
}

LayoutStyle& Node::EditStyle() {
    // Marked before the caller writes, so the change must be made at once: one made through a kept
    // reference after the next layout goes unnoticed.
    InvalidateLayout();
    return style;
}

void Node::InvalidateLayout() {
    // Nothing in the world is laid out, and a hidden node waits until it is shown.
    for (Node* node = this; node; node = node->active ? node->parent : nullptr) {
        if (node != this && node->declaresSpace && node->childSpace == Space::World) return;
        node->placement.needsMeasure = node->placement.needsArrange = true;
    }
}

}  // namespace mirelo
