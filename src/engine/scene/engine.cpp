/*
 * Runs the tree frame by frame: input, Starts, fixed and plain updates, sequences, tweens, late
 * updates, then the freeing of destroyed nodes and the change of scene. Running components are
 * listed by phase; one that stops leaves a null in its place, so the slots of the others stay
 * right during a pass. Destroyed nodes are buried and freed later, which keeps pointers to them
 * good while callbacks are still on the stack.
 */
#include "engine/scene/engine.h"

#include "engine/motion/physics.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scheduler.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace mirelo {

// Made in this order and destroyed in reverse. Engine declares `systems` ahead of `root`, so nodes
// are freed first and their destructor can still reach Tweens.
struct Engine::Systems {
    Time time;
    Scheduler scheduler;
    Tweens tweens;
    Physics physics;
    Screen screen;
    Input input;
    FontAsset font;
    Localization localization;
};

Engine::Engine() : systems(std::make_unique<Systems>()), root(std::make_unique<Node>("Root")) {
    systems->localization.languageChanged.connect([this] { NotifyLanguageChanged(); });
    // Liveness comes down from the parent, and the root has none, so it is set by hand before
    // children are added.
    root->live = true;
    kept = &root->AddChild("Kept");
    scene = &root->AddChild("Scene");
    scene->SetSiblingIndex(0);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Frame() {
    systems->time.Advance();
    systems->input.Dispatch();
    frameBeginning.emit();
    RunStarts();
    if (Time::Step(Clock::Game) > 0) {
        RunPhase(Component::kFixedUpdate, &Component::FixedUpdate);
        systems->physics.Step();
    }
    RunPhase(Component::kUpdate, &Component::Update);
    systems->scheduler.ResumeDue();
    systems->tweens.Advance();
    RunPhase(Component::kLateUpdate, &Component::LateUpdate);
    systems->scheduler.ResumeEndOfFrame();
    FreeBuried();
    LoadRequestedScene();
    frameEnded.emit();
}

void Engine::RunSeconds(double seconds) {
    // Part of a frame counts as a whole one: two and a half frames' worth runs three.
    for (Microseconds left = ToMicroseconds(seconds); left > 0; left -= kFrameLength) Frame();
}

void Engine::DefineScene(int index, SceneBuilder build) {
    if (index >= std::ssize(sceneBuilders)) sceneBuilders.resize(index + 1);
    sceneBuilders[index] = std::move(build);
}

void Engine::LoadRequestedScene() {
    if (!requestedScene) return;
    // Cleared before any callback, so a LoadScene made during the change waits for the next call.
    const int index = *std::exchange(requestedScene, std::nullopt);
    sceneEnding.emit();
    TearDown(*scene);

    sceneIndex = index;
    scene = &root->AddChild("Scene");
    scene->SetSiblingIndex(0);
    // Off while it is built, so that Awake and OnEnable run only when the whole scene stands.
    scene->SetActive(false);
    sceneBuilders.at(index)(*scene);
    scene->SetActive(true);
}

void Engine::KeepAcrossScenes(Node& node) {
    node.SetParent(*kept);
}

void Engine::Shutdown() {
    if (!scene) return;
    sceneEnding.emit();
    quitting.emit();
    TearDown(*scene);
    scene = kept;
    TearDown(*kept);
    scene = kept = nullptr;
    frameEnded.emit();
}

// Everything is disabled and told before anything is freed, so that every manager can be reached to the last.
void Engine::TearDown(Node& subtree) {
    subtree.SetActive(false);
    FreeBuried();
    // This clears `awoken`, so the last FreeBuried does not tell these components again.
    CallOnDestroy(subtree);
    subtree.Destroy();
    FreeBuried();
}

// Tests `active`, not `live`, so a scene under assembly can yield a component that has not awoken.
Component* Engine::FindActive(const Node& node, bool (*matches)(Component&)) const {
    // The scene's own node is off while it is assembled and while it is torn down.
    if (!node.active && node.parent != root.get()) return nullptr;
    for (const auto& component : node.components) {
        if (matches(*component)) return component.get();
    }
    // What is kept across scenes is older, and comes first.
    if (&node == root.get()) {
        Component* found = kept ? FindActive(*kept, matches) : nullptr;
        return found || !scene ? found : FindActive(*scene, matches);
    }
    for (const auto& child : node.children) {
        if (Component* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

int Engine::CountNodes() const {
    int count = 0;
    root->ForSubtree([&](Node&) { ++count; });
    return count;
}

void Engine::NotifyLanguageChanged() {
    std::vector<Component*> all;
    root->ForSubtree([&](Node& node) {
        for (const auto& component : node.components) {
            if (component->awoken) all.push_back(component.get());
        }
    });
    // Gathered first, as a callback may change the tree; a node destroyed meanwhile is buried, not
    // freed, so its flag can still be read.
    for (Component* component : all) {
        if (!component->node().destroyed) component->OnLanguageChanged();
    }
}

void Engine::EnsureLayout() {
    Layout::Run(*root, systems->screen.CanvasSize());
}

void Engine::Enlist(Component& component) {
    const auto enlist = [&](std::vector<Component*>& list, int& slot) {
        slot = static_cast<int>(list.size());
        list.push_back(&component);
    };
    if (!component.started) enlist(starting, component.startSlot);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (component.wantsPhase[phase]) enlist(phases[phase], component.phaseSlot[phase]);
    }
}

void Engine::Delist(Component& component) {
    const auto delist = [](std::vector<Component*>& list, int& slot) {
        if (slot != Component::kNowhere) list[std::exchange(slot, Component::kNowhere)] = nullptr;
    };
    delist(starting, component.startSlot);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) delist(phases[phase], component.phaseSlot[phase]);
}

void Engine::RunStarts() {
    // The size is read anew each time, so a component enabled by a Start is started in this same
    // pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = std::exchange(starting[i], nullptr);
        if (!component) continue;
        component->startSlot = Component::kNowhere;
        component->started = true;
        component->Start();
    }
    starting.clear();
}

void Engine::RunPhase(int phase, void (Component::*callback)()) {
    std::vector<Component*>& list = phases[phase];
    int count = 0;
    // Closes the gaps: A, null, C becomes A in slot 0 and C in slot 1. Components listed during
    // the calls below lie past `count` and wait for the next pass.
    for (Component* component : list) {
        if (!component) continue;
        component->phaseSlot[phase] = count;
        list[count++] = component;
    }
    list.resize(count);
    for (int i = 0; i < count; ++i) {
        // An earlier callback may have emptied the place, and a component enabled since RunStarts
        // waits for its Start.
        if (list[i] && list[i]->started) (list[i]->*callback)();
    }
}

void Engine::CallOnDestroy(Node& subtree) {
    std::vector<Component*> told;
    subtree.ForSubtree([&](Node& node) {
        for (const auto& component : node.components) {
            if (std::exchange(component->awoken, false)) told.push_back(component.get());
        }
    });
    for (Component* component : told) component->OnDestroy();
}

void Engine::FreeBuried() {
    // OnDestroy may bury more nodes; going by index, the loop reaches them too.
    for (size_t i = 0; i < buried.size(); ++i) CallOnDestroy(*buried[i]);
    buried.clear();
}

}  // namespace mirelo
