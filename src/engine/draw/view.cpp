#include "engine/draw/view.h"

#include "engine/draw/painter.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace mirelo {

ViewState View::RootState() {
    Engine::Instance().EnsureLayout();
    return {.clip = {{0, 0}, Screen::Instance().CanvasSize()}};
}

void View::Draw(Painter& painter) {
    Draw(Engine::Instance().Root(), Space::Canvas, RootState(), painter);
}

View::Hit View::HitTest(Vec2 point) {
    return HitTest(Engine::Instance().Root(), Space::Canvas, RootState(), point);
}

void View::ForEachShown(const std::function<void(Node&)>& visit) {
    ForEachShown(Engine::Instance().Root(), RootState(), visit);
}

void View::DrawAhead(Node& root, Painter& painter) {
    if (root.live || root.destroyed) return;
    // With every part as if switched on, so that each tab and state is found, laid out in the room it is given when
    // shown; what a screen shown before measured without those parts counts for nothing. Then all is as it was, and
    // laid out anew when shown, up to the holder that hides it.
    const Node* parent = root.parent;
    const Vec2 room = parent && parent->placement.placed ? parent->placement.size : Screen::Instance().CanvasSize();
    const LayoutResult placement = root.placement;
    std::vector<Node*> switchedOff;
    const auto forget = [](Node& node) { node.placement.needsMeasure = node.placement.needsArrange = true; };
    root.ForSubtree([&](Node& node) {
        if (!node.active) switchedOff.push_back(&node), node.active = true;
        forget(node);
    });
    Layout::Run(root, room);
    Draw(root, Space::Canvas, {.clip = {{0, 0}, Screen::Instance().CanvasSize()}}, painter, true);
    for (Node* node : switchedOff) node->active = false;
    root.ForSubtree(forget);
    root.placement = placement;
    root.InvalidateLayout();
}

bool View::Enter(Node& node, Space space, ViewState& state, bool ahead) {
    if (ahead ? node.destroyed : !node.live) return false;
    node.Descend(state.transform, space);
    state.tint.a *= node.opacity;
    for (Visual* visual : node.visuals) {
        if (visual->IsEnabled()) visual->Modify(state);
    }
    // What is about to fade in is wanted all the same.
    return state.drawn && (ahead || state.tint.a > 0);
}

// A row or cell well outside its list is not walked at all. The margin leaves room for badges that stick out.
bool View::IsScrolledAway(const Node& node, const ViewState& state) {
    constexpr float kMargin = 100;
    if (!node.parent || (node.parent->style.flow != Flow::Column && node.parent->style.flow != Flow::Grid))
        return false;
    return state.transform.Apply(node.LocalRect()).Inset(-kMargin).Intersect(state.clip).Empty();
}

void View::Draw(Node& node, Space space, ViewState state, Painter& painter, bool ahead) {
    if (!Enter(node, space, state, ahead) || IsScrolledAway(node, state)) return;
    const auto drawVisuals = [&](void (Visual::*draw)(Painter&)) {
        for (Visual* visual : node.visuals) {
            painter.state = state;
            if (visual->IsEnabled()) (visual->*draw)(painter);
        }
    };
    drawVisuals(&Visual::Draw);
    for (const auto& child : node.children) {
        if (ahead || child->live) Draw(*child, node.declaresSpace ? node.childSpace : space, state, painter, ahead);
    }
    if (!node.children.empty()) drawVisuals(&Visual::DrawOverChildren);
}

View::Hit View::HitTest(Node& node, Space space, ViewState state, Vec2 point) {
    // A popup that is only just fading in must already keep the pointer from what lies under it.
    Enter(node, space, state);
    if (!node.live || !state.drawn || !state.hearsPointer || !state.clip.Contains(point)) return {};
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (!(*child)->live) continue;
        const Hit hit = HitTest(**child, node.declaresSpace ? node.childSpace : space, state, point);
        if (hit.visual) return hit;
    }
    for (auto visual = node.visuals.rbegin(); visual != node.visuals.rend(); ++visual) {
        if ((*visual)->IsEnabled() && (*visual)->Catches(state.transform.Unapply(point))) {
            return {*visual, state.interactable};
        }
    }
    return {};
}

void View::ForEachShown(Node& node, ViewState state, const std::function<void(Node&)>& visit) {
    if (!Enter(node, Space::Canvas, state)) return;
    visit(node);
    for (const auto& child : node.children) ForEachShown(*child, state, visit);
}

}  // namespace mirelo
