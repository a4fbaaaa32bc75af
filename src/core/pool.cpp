/*
 * Makes copies of a template and keeps the idle ones inactive under SavingPool, with a queue of
 * handles to them. GetObject takes from the front and ReturnObject adds to the back. Configure
 * must come before Start, which creates the first copies.
 */
#include "core/pool.h"

namespace mirelo {
namespace {

// Marks a copy with the pool that made it, which is how Of finds the way back.
struct PoolMember : Component {
    explicit PoolMember(Pool& pool) : pool(pool) {}
    Handle<Pool> pool;
};

}  // namespace

void Pool::Build() {
    SavingPool = &node().AddChild("SavingPool");
    SavingPool->SetActive(false);
}

void Pool::Configure(Template recipe, int initialCount) {
    PoolObject = std::move(recipe);
    initialPoolCount = initialCount;
}

void Pool::Initialize(int initCount) {
    for (int i = 0; i < initCount; ++i) poolingObjectQueue.emplace_back(CreateNewObject());
}

// The new copy is not queued here: Initialize queues it, while GetObject hands it straight out.
Node& Pool::CreateNewObject() {
    if (!PoolObject.build) throw std::logic_error(node().name + " has no template");
    std::unique_ptr<Node> copy = PoolObject.MakeCopy();
    copy->Add<PoolMember>(*this);
    copy->SetActive(false);
    return SavingPool->Attach(std::move(copy));
}

Node& Pool::GetObject(Node& TargetTransform) {
    Node* copy = nullptr;
    // Passes over handles whose copies have been destroyed in the meantime.
    for (; !copy && !poolingObjectQueue.empty(); poolingObjectQueue.pop_front())
        copy = poolingObjectQueue.front().Get();
    if (!copy) copy = &CreateNewObject();
    copy->SetParent(TargetTransform);
    copy->SetActive(true);
    return *copy;
}

void Pool::ReturnObject(Node& obj) {
    obj.SetActive(false);
    // A copy already under SavingPool is queued, and a second entry would hand it to two users.
    if (obj.Parent() == SavingPool || obj.IsDestroyed()) return;
    obj.SetParent(*SavingPool);
    // Must come before the new handle is queued, or that handle would read as gone as well.
    obj.InvalidateHandles();
    poolingObjectQueue.emplace_back(obj);
}

Pool* Pool::Of(const Node& copy) {
    const PoolMember* member = copy.Get<PoolMember>();
    return member ? member->pool.Get() : nullptr;
}

void Pool::ReturnOrDestroy(Node& node) {
    if (Pool* pool = Of(node)) {
        pool->ReturnObject(node);
    } else {
        node.Destroy();
    }
}

}  // namespace mirelo
