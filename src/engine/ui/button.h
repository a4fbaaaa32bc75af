// What the pointer can press, and what keeps it from pressing what lies below.
#pragma once

#include <functional>
#include <vector>

#include <sigc++/signal.h>

#include "engine/draw/visual.h"

namespace mirelo {

class Blocker : public Visual {
public:
    bool Catches(Vec2 point) const override { return node().LocalRect().Contains(point); }
};

// Its subtree sinks while it is held, and is grey while it is not interactable.
class Button : public Visual {
public:
    enum class Feedback { Sink, None };
    explicit Button(Feedback feedback = Feedback::Sink) : feedback(feedback) {}

    bool interactable = true;
    std::function<void()> action;          // what the screen bound it to
    sigc::signal<void(bool)> heldChanged;  // for buttons that repeat while they are held

    // Further actions, which run after its own.
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Press();
    bool IsHeld() const { return held; }

    void Modify(ViewState& state) override;
    bool Catches(Vec2 point) const override;
    void OnDisable() override { SetHeld(false); }

private:
    friend class Input;
    void SetHeld(bool on);

    Feedback feedback;
    std::vector<std::function<void()>> listeners;
    bool held = false;
};

}  // namespace mirelo
