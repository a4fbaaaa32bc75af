// A piece of behaviour on a node. Derive from it, override the callbacks you need, and add it with Node::Add.
#pragma once

#include <array>
#include <vector>

#include <sigc++/trackable.h>

#include "engine/scene/sequence.h"

namespace mirelo {

class Collider;
class Node;

// A slot made with sigc::mem_fun or sigc::track_obj on a component is disconnected when the component is destroyed.
class Component : public sigc::trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not available in the constructor; make children in Build.
    Node& node() const { return *owner; }

    // A disabled component is not updated or drawn; its sequences go on.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    bool IsRunning() const { return running; }  // enabled, on a live node

    // Does nothing on a node that is not live. A sequence ends when its node stops being live.
    SequenceHandle StartSequence(Sequence sequence);
    // Stops the sequence that `handle` names and puts the new one in its place.
    void RestartSequence(SequenceHandle& handle, Sequence sequence);
    void StopAllSequences();

    // Makes the subtree and binds the fields. The scene may be half assembled: fetch other components in Awake.
    virtual void Build() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Reaches every component that has awoken, shown or not.
    virtual void OnLanguageChanged() {}

private:
    friend class Engine;
    friend class Node;
    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
    static constexpr int kNowhere = -1;

    void SyncWithNode();

    Node* owner = nullptr;
    std::vector<SequenceHandle> sequences;
    std::array<bool, kPhaseCount> wantsPhase{};
    std::array<int, kPhaseCount> phaseSlot{kNowhere, kNowhere, kNowhere};
    int startSlot = kNowhere;
    bool enabled = true, awoken = false, running = false, started = false;
};

}  // namespace mirelo
