// The base of every manager: `class X : public SceneSingleton<X>` is reached as X::Instance().
#pragma once

#include <memory>

#include "engine/base/type_name.h"
#include "engine/scene/engine.h"

namespace mirelo {

template <class T>
class SceneSingleton : public Component {
public:
    // The cached manager while it exists, else the first active one, else a new one on a node named after T.
    static T& Instance() {
        if (T* found = Find()) return *found;
        _instance = Engine::Instance().Scene().AddChild(std::string(TypeName<T>())).template Add<T>();
        return *_instance;
    }

    // The same, but null where Instance would make one.
    static T* Find() {
        if (!_instance) _instance = Engine::Instance().FindActive<T>();
        return _instance.Get();
    }

private:
    static inline Handle<T> _instance;
};

// The same for a plain object that is no component.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_instance) s_instance = std::make_unique<T>();
        return *s_instance;
    }
    static bool IsCreated() { return s_instance != nullptr; }

private:
    static inline std::unique_ptr<T> s_instance;
};

// Its node, with everything below it, survives scene loads. A second one destroys itself.
class DontDestroy : public SceneSingleton<DontDestroy> {
public:
    void Awake() override {
        if (&Instance() == this) {
            Engine::Instance().KeepAcrossScenes(node());
        } else {
            node().Destroy();
        }
    }
};

}  // namespace mirelo
