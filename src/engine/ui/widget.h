// A subtree under construction, with the short way to say how it is laid out and what it is bound to:
//
//     Column(kit::Body().Bind(FIELD(Label_Name)), kit::MainButton("equip").OnPress(ACTION(EquipItem))).Into(node());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/template.h"

namespace mirelo {

// A field of a screen and its name, which the node bound to it takes. FIELD(Rows[i]) is named "Rows".
template <class T>
struct Field {
    T** slot = nullptr;
    std::string_view name;
};
template <class T>
Field<T> MakeField(T*& slot, std::string_view name) {
    return {&slot, name.substr(0, name.find('['))};
}
#define FIELD(field) ::mirelo::MakeField(field, #field)

// What a button does and the name of that, which the button takes unless it is bound to a field.
struct Action {
    std::string name;
    std::function<void()> run;
};
#undef ACTION  // GoogleMock has a macro of this name, which no test here uses.
#define ACTION(operation, ...)                                  \
    ::mirelo::Action {                                          \
#operation, [=, this] { this->operation(__VA_ARGS__); } \
    }

struct Anchor {
    float x, y;
};
inline constexpr Anchor kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Anchor kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Anchor kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

class Widget {
public:
    explicit Widget(std::string name = {});
    explicit Widget(std::unique_ptr<Node> made);
    Widget(Widget&&) noexcept;
    Widget& operator=(Widget&&) noexcept;
    ~Widget();

    Node& node() const { return *root; }
    Node& Into(Node& parent);

    // Children: widgets, or vectors of them.
    template <class... Children>
    Widget&& Add(Children&&... children) {
        (Append(std::forward<Children>(children)), ...);
        return std::move(*this);
    }
    template <class T, class... Args>
    Widget&& With(Args&&... args) {
        root->Add<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }
    // Runs `change` on the first T in the subtree, or on the node itself for T = Node.
    template <class T>
    Widget&& Edit(const std::function<void(T&)>& change) {
        change(First<T>());
        return std::move(*this);
    }
    // Points the field at the first T in the subtree, or at the node itself for T = Node.
    template <class T>
    Widget&& Bind(Field<T> field) {
        if (!field.slot) return std::move(*this);
        T& found = First<T>();
        *field.slot = &found;
        if constexpr (std::is_same_v<T, Node>) {
            found.name = field.name;
        } else if (&found.node() != root.get() || !isBound) {
            found.node().name = field.name;
        }
        isBound |= root->name == field.name;
        return std::move(*this);
    }
    Widget&& Named(std::string name);
    // Gives the action to the node's button, which is made if there is none.
    Widget&& OnPress(Action action);
    Widget&& Hidden();

    // Its size. Without one it is stretched across a row or column, and over the whole of a stack.
    Widget&& Size(float width, float height);
    Widget&& Size(float side) { return Size(side, side); }
    Widget&& Width(float width);
    Widget&& Height(float height);
    Widget&& MinSize(float width, float height);
    Widget&& Aspect(float widthOverHeight);
    Widget&& Grow(float share = 1);  // takes what its row or column has left
    // In a column with room to spare, it grows by up to `most` of its own height, beside others that do, before the
    // column justifies what is still left. Unlike Grow it never takes less than it needs, so it suits a list.
    Widget&& Fill(float most = 0.5f);
    // Its place. An aligned widget keeps its own size instead of being stretched.
    Widget&& Align(Anchor anchor);
    Widget&& AlignX(float x);
    Widget&& AlignY(float y);
    Widget&& Margin(Insets margin);
    Widget&& Margin(float all) { return Margin(Insets::All(all)); }
    Widget&& Float(Anchor anchor, Vec2 offset = {});  // over its parent, outside the flow
    Widget&& Cover();                                 // the same, over all of its parent
    Widget&& Offset(Vec2 offset);
    // Its children.
    Widget&& Flows(Flow flow);
    Widget&& Pad(Insets padding);
    Widget&& Pad(float all) { return Pad(Insets::All(all)); }
    Widget&& Pad(float x, float y) { return Pad(Insets{x, y, x, y}); }
    Widget&& Gap(float gap);
    Widget&& Justify(float where);  // 0 packs them at the start, 0.5 in the middle, 1 at the end

    // For the label, image or box on its node.
    Widget&& Colored(Color color);
    Widget&& TextAlign(float where);
    Widget&& Wrapped(bool wraps = true);

private:
    void Append(Widget&& child);
    void Append(std::vector<Widget>&& children);

    template <class T>
    T& First() const {
        if constexpr (std::is_same_v<T, Node>) {
            return *root;
        } else {
            T* found = root->GetInChildren<T>();
            if (!found) ThrowAbsent(TypeName<T>());
            return *found;
        }
    }
    [[noreturn]] void ThrowAbsent(std::string_view type) const;

    std::unique_ptr<Node> root;
    bool isBound = false;
};

inline constexpr float kDefaultGap = 20;

template <class... Children>
Widget Stack(Children&&... children) {
    return Widget().Add(std::forward<Children>(children)...);
}

template <class... Children>
Widget Row(Children&&... children) {
    return Widget().Flows(Flow::Row).Gap(kDefaultGap).Add(std::forward<Children>(children)...);
}

template <class... Children>
Widget Column(Children&&... children) {
    return Widget().Flows(Flow::Column).Gap(kDefaultGap).Add(std::forward<Children>(children)...);
}

// Cells of equal size. Justify says where a last row that is not full stands.
Widget Grid(int columns, std::vector<Widget> children = {});

// A layer for things that code places itself: each child has its own size, at `position` from the layer's centre.
Widget Layer();

// Pushes the others in its row or column apart.
Widget Spacer();

// `make(0)` to `make(count - 1)`.
std::vector<Widget> Repeat(int count, const std::function<Widget(int)>& make);

// A component that builds its own subtree, on a node named after its class.
template <class T, class... Args>
Widget Make(Args&&... args) {
    return Widget(std::string(TypeName<T>())).With<T>(std::forward<Args>(args)...);
}

// The same, bound to a field of that type.
template <class T, class... Args>
Widget Embed(Field<T> field, Args&&... args) {
    return Make<T>(std::forward<Args>(args)...).Bind(field);
}

}  // namespace mirelo
