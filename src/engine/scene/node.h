// A node of the scene tree: a name, a transform, ordered children and components. Children draw over their parent,
// later ones over earlier ones. A node is live when it and all its ancestors are active and it stands in a scene.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layout_style.h"

namespace mirelo {

class Visual;

// What positions are counted in. Sizes of sprites and text are canvas units in both.
enum class Space {
    Canvas,  // canvas units, y down
    World,   // world units, y up
};
inline constexpr double kCanvasUnitsPerWorldUnit = 240;

class Node {
public:
    // A node that stands nowhere yet; nothing on it awakes before it is attached to a live one.
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    Vec3 position{};  // from the parent; for a widget, from where the layout put it
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise on screen
    float opacity = 1;   // of the whole subtree
    Vec3 scroll{};       // taken off the position of every child

    // The tree.
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    std::vector<Node*> Children() const;  // a copy, so the tree may change while it is walked
    Node* FindDescendant(std::string_view wanted) const;
    bool IsInside(const Node& ancestor) const;
    Node& AddChild(std::string childName = {});
    Node& Attach(std::unique_ptr<Node> child);
    void SetParent(Node& newParent);  // keeps the local transform and comes last
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Life.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsLive() const { return live; }
    bool IsDestroyed() const { return destroyed; }
    // Disables the node and takes it from its parent at once; its memory stays valid to the end of the frame.
    void Destroy();
    void DestroyChildren();
    // Makes every handle taken so far read as gone. A pool does this to what it takes back.
    void InvalidateHandles() { ++*epoch; }

    // Components.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;  // this node included
    template <class T>
    T* GetInChildren() const;  // this node included, active or not

    // Places. The world position of a node under a camera is in world units; of any other, its canvas position.
    void SetChildSpace(Space space) { childSpace = space, declaresSpace = true; }
    Space OwnSpace() const { return parent ? parent->ChildSpace() : Space::Canvas; }
    Space ChildSpace() const { return declaresSpace ? childSpace : OwnSpace(); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 target);
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    void SetCanvasPosition(Vec2 target);
    Affine ToCanvas() const;
    Rect CanvasRect() const;
    // Turns the parent's transform into this node's.
    void Descend(Affine& transform, Space space) const;

    // Layout.
    const LayoutStyle& Style() const { return style; }
    LayoutStyle& EditStyle();
    Rect LocalRect() const { return Rect::Around({}, placement.size); }
    Rect RectInParent() const { return Rect::Around(placement.centre, placement.size); }
    bool IsLaidOut() const { return placement.placed; }
    void InvalidateLayout();

private:
    friend class Engine;
    friend class Layout;
    friend class Physics;
    friend class Tweens;
    friend class View;
    template <class T>
    friend class Handle;

    void Adopt(std::unique_ptr<Component> component, Visual* visual);
    std::unique_ptr<Node> Detach();
    void RefreshLiveness();
    void MarkLive(bool on, std::vector<Node*>& changed);
    Affine ToCanvasAsLaidOut() const;

    template <class Visit>
    void ForSubtree(const Visit& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForSubtree(visit);
    }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Visual*> visuals;
    std::shared_ptr<unsigned> epoch = std::make_shared<unsigned>(0);
    LayoutStyle style;
    LayoutResult placement;
    Space childSpace = Space::Canvas;
    int tweenCount = 0;    // playing tweens of its own
    int tweenedCount = 0;  // steps of others' playing tweens that move it
    int building = 0;      // children added during a Build wait for its end before they awake
    bool active = true, live = false, destroyed = false, declaresSpace = false;
};

template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *made;
    // Only a component that overrides a per-frame callback is ever visited for it.
    static_cast<Component&>(component).wantsPhase = {!InheritsFixedUpdate<T>, !InheritsUpdate<T>,
                                                     !InheritsLateUpdate<T>};
    Visual* visual = nullptr;
    if constexpr (std::is_convertible_v<T*, Visual*>) visual = &component;
    Adopt(std::move(made), visual);
    return component;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
}

// Points at a node or component that may die before its holder, and reads as null once that has been destroyed or
// has gone back to its pool. T may be incomplete wherever no handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        if (!target || NodeOf(*target).IsDestroyed()) return;
        pointer = target;
        epoch = NodeOf(*target).epoch;
        takenAt = *epoch;
    }

    T* Get() const { return pointer && *epoch == takenAt ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw std::logic_error("a handle to something that is gone was used");
        return *pointer;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Node& NodeOf(const Node& node) { return node; }
    static const Node& NodeOf(const Component& component) { return component.node(); }

    T* pointer = nullptr;
    std::shared_ptr<const unsigned> epoch;
    unsigned takenAt = 0;
};

}  // namespace mirelo
