/*
 * Builds a node tree through chained calls, each of which changes the root node and hands the
 * widget on as an rvalue. The widget owns its root until Into moves it to a parent, and Append
 * does the same for children. Layout calls only write the node's style, which Layout reads later,
 * so the last call to set a value wins.
 */
#include "engine/ui/widget.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace mirelo {

Widget::Widget(std::string name) : root(std::make_unique<Node>(std::move(name))) {}
Widget::Widget(std::unique_ptr<Node> made) : root(std::move(made)) {}
Widget::Widget(Widget&&) noexcept = default;
Widget& Widget::operator=(Widget&&) noexcept = default;
Widget::~Widget() = default;

// Leaves this widget without a root, so only the returned node may be used afterwards.
Node& Widget::Into(Node& parent) {
    return parent.Attach(std::move(root));
}

void Widget::Append(Widget&& child) {
    child.Into(*root);
}

void Widget::Append(std::vector<Widget>&& children) {
    for (Widget& child : children) child.Into(*root);
}

void Widget::ThrowAbsent(std::string_view type) const {
    throw std::logic_error("the widget '" + root->name + "' holds no " + std::string(type));
}

Widget&& Widget::Named(std::string name) {
    root->name = std::move(name);
    // Marks the name as settled, so that OnPress, or a Bind to a component on this same node, does
    // not replace it.
    isBound = true;
    return std::move(*this);
}

Widget&& Widget::OnPress(Action action) {
    Button* button = root->Get<Button>();
    (button ? *button : root->Add<Button>()).action = std::move(action.run);
    // `isBound` stays false here, so a later Bind may still rename the node. A field's name
    // therefore wins over the action's in either order.
    if (!isBound) root->name = std::move(action.name);
    return std::move(*this);
}

Widget&& Widget::Hidden() {
    root->SetActive(false);
    return std::move(*this);
}

Widget&& Widget::Size(float width, float height) {
    return Width(width).Height(height);
}

Widget&& Widget::Width(float width) {
    root->EditStyle().width = width;
    return std::move(*this);
}

Widget&& Widget::Height(float height) {
    root->EditStyle().height = height;
    return std::move(*this);
}

Widget&& Widget::MinSize(float width, float height) {
    root->EditStyle().minSize = {width, height};
    return std::move(*this);
}

Widget&& Widget::Aspect(float widthOverHeight) {
    root->EditStyle().aspect = widthOverHeight;
    return std::move(*this);
}

Widget&& Widget::Fill(float most) {
    root->EditStyle().fills = most;
    return std::move(*this);
}

Widget&& Widget::Grow(float share) {
    root->EditStyle().grow = share;
    return std::move(*this);
}

Widget&& Widget::Align(Anchor anchor) {
    return AlignX(anchor.x).AlignY(anchor.y);
}

Widget&& Widget::AlignX(float x) {
    root->EditStyle().alignX = x;
    return std::move(*this);
}

Widget&& Widget::AlignY(float y) {
    root->EditStyle().alignY = y;
    return std::move(*this);
}

Widget&& Widget::Margin(Insets margin) {
    root->EditStyle().margin = margin;
    return std::move(*this);
}

Widget&& Widget::Float(Anchor anchor, Vec2 offset) {
    return Cover().Align(anchor).Offset(offset);
}

// Without an alignment, Layout stretches a floating node over its parent's whole rectangle. Float
// adds the alignment that makes it keep its own size.
Widget&& Widget::Cover() {
    root->EditStyle().floating = true;
    return std::move(*this);
}

// As a margin, so that `position` stays free for tweens.
Widget&& Widget::Offset(Vec2 offset) {
    // Adds to the margin already there, so a Margin call after this one discards the offset. What
    // one side gains the other loses: (30, 0) on no margin gives left 30 and right -30, which
    // moves the room without resizing it.
    const Insets margin = root->Style().margin;
    return Margin({margin.left + offset.x, margin.top + offset.y, margin.right - offset.x, margin.bottom - offset.y});
}

Widget&& Widget::Flows(Flow flow) {
    root->EditStyle().flow = flow;
    return std::move(*this);
}

Widget&& Widget::Pad(Insets padding) {
    root->EditStyle().padding = padding;
    return std::move(*this);
}

Widget&& Widget::Gap(float gap) {
    root->EditStyle().gap = gap;
    return std::move(*this);
}

Widget&& Widget::Justify(float where) {
    root->EditStyle().justify = where;
    return std::move(*this);
}

Widget&& Widget::Colored(Color color) {
    // A label on the node itself comes first. Failing that, the first Graphic in the subtree is
    // coloured, and having none throws.
    Label* label = root->Get<Label>();
    (label ? label->color : First<Graphic>().color) = color;
    return std::move(*this);
}

Widget&& Widget::TextAlign(float where) {
    First<Label>().EditStyle().align = where;
    return std::move(*this);
}

Widget&& Widget::Wrapped(bool wraps) {
    First<Label>().EditStyle().wraps = wraps;
    return std::move(*this);
}

// Justify(0) starts a last row that is not full at the left; the caller can still chain another
// value.
Widget Grid(int columns, std::vector<Widget> children) {
    Widget grid = Widget().Flows(Flow::Grid).Gap(kDefaultGap).Justify(0).Add(std::move(children));
    grid.node().EditStyle().columns = columns;
    return grid;
}

Widget Layer() {
    return Widget().Flows(Flow::Free);
}

// Empty, with a grow share of 1, so several spacers in one row or column divide the spare room
// equally.
Widget Spacer() {
    return Widget().Grow();
}

// A count of zero or less gives an empty vector.
std::vector<Widget> Repeat(int count, const std::function<Widget(int)>& make) {
    std::vector<Widget> widgets;
    for (int i = 0; i < count; ++i) widgets.push_back(make(i));
    return widgets;
}

}  // namespace mirelo
