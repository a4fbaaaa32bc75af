// Idle copies of one template, handed out oldest first. It never refuses: with none left it makes another.
#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace mirelo {

class Pool : public Component {
public:
    Template PoolObject;
    Node* SavingPool = nullptr;
    int initialPoolCount = 0;

    void Configure(Template recipe, int initialCount);
    void Initialize(int initCount);
    Node& CreateNewObject();
    Node& GetObject(Node& TargetTransform);
    template <class T>
    T& GetObject(Node& TargetTransform) {
        return *GetObject(TargetTransform).Get<T>();
    }
    // Handles to the copy read as gone from here on. A copy that is already idle stays where it is in the queue.
    void ReturnObject(Node& obj);
    // The pool that made a copy; null for any other node.
    static Pool* Of(const Node& copy);
    // Back to the pool that made it, or destroyed when none did.
    static void ReturnOrDestroy(Node& node);

    void Build() override;
    void Start() override { Initialize(initialPoolCount); }

private:
    std::deque<Handle<Node>> poolingObjectQueue;
};

}  // namespace mirelo
