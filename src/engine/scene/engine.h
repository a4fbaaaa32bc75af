// Owns the scene tree and advances it one fixed frame at a time. It needs no window: drawing is a separate step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sigc++/signal.h>

#include "engine/base/service.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace mirelo {

class Engine : public Service<Engine> {
public:
    using SceneBuilder = std::function<void(Node& scene)>;
    static constexpr int kNoScene = -1;

    // Starts with an empty scene that has no index. Brings Time, Screen, Input, FontAsset and Localization with it.
    Engine();
    ~Engine();

    void Frame();
    void RunSeconds(double seconds);

    void DefineScene(int index, SceneBuilder build);
    void LoadScene(int index) { requestedScene = index; }  // at the end of this frame
    void LoadRequestedScene();
    int SceneIndex() const { return sceneIndex; }
    Node& Scene() const { return *scene; }
    Node& Root() const { return *root; }
    void KeepAcrossScenes(Node& node);

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Ends the scene and everything kept across scenes. The destructor does it if nobody has.
    void Shutdown();

    // The first component of the type on an active node.
    template <class T>
    T* FindActive() const {
        return static_cast<T*>(FindActive(*root, [](Component& it) { return dynamic_cast<T*>(&it) != nullptr; }));
    }
    int CountNodes() const;
    void EnsureLayout();

    sigc::signal<void()> frameBeginning;  // after input: services hand over their finished answers
    sigc::signal<void()> frameEnded;      // the store commits
    sigc::signal<void()> sceneEnding;     // while everything still stands: open popups close
    sigc::signal<void()> quitting;        // after sceneEnding, while everything still stands

private:
    friend class Component;
    friend class Node;
    struct Systems;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Bury(std::unique_ptr<Node> node) { buried.push_back(std::move(node)); }
    Component* FindActive(const Node& node, bool (*matches)(Component&)) const;
    void NotifyLanguageChanged();
    void RunStarts();
    void RunPhase(int phase, void (Component::*callback)());
    void CallOnDestroy(Node& subtree);
    void FreeBuried();
    void TearDown(Node& subtree);

    std::unique_ptr<Systems> systems;
    std::unique_ptr<Node> root;
    Node* kept = nullptr;
    Node* scene = nullptr;
    std::vector<SceneBuilder> sceneBuilders;
    int sceneIndex = kNoScene;
    std::optional<int> requestedScene;
    bool quitRequested = false;

    // An entry is null from when its component stops running until the next pass.
    std::vector<Component*> starting;
    std::array<std::vector<Component*>, Component::kPhaseCount> phases;
    std::vector<Node*> changingNodes;
    std::vector<std::unique_ptr<Node>> buried;
};

}  // namespace mirelo
