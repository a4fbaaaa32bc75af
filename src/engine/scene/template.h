// A recipe for a subtree. A copy is named after it with "(Clone)" added, and awakes once it is whole.
#pragma once

#include <functional>
#include <string>

#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace mirelo {

struct Template {
    std::string name;
    std::function<void(Node&)> build;

    // The template of a component that builds its own subtree, named after its class.
    template <class T, class... Args>
    static Template Of(Args... args) {
        return {std::string(TypeName<T>()), [=](Node& root) { root.Add<T>(args...); }};
    }

    Template Named(std::string newName) const { return {std::move(newName), build}; }

    std::unique_ptr<Node> MakeCopy() const {
        auto copy = std::make_unique<Node>(name + "(Clone)");
        build(*copy);
        return copy;
    }
};

inline Node& Instantiate(const Template& recipe, Node& parent) {
    return parent.Attach(recipe.MakeCopy());
}

template <class T, class... Args>
T& Instantiate(Node& parent, Args... args) {
    return *Instantiate(Template::Of<T>(args...), parent).template Get<T>();
}

}  // namespace mirelo
