/*
 * Width goes down the tree and the height needed at that width comes back up. Run sizes the root;
 * Arrange hands a node's inner rectangle to the function for its flow, which measures the
 * children, divides the room and calls Place, and Place calls Arrange for the next level. Measure
 * uses the same flow functions with `place` off. Results are kept in each node's `placement` and
 * stand until a flag there is raised or a different width or size is asked for.
 */
#include "engine/ui/layout.h"

#include <ranges>

#include "engine/draw/visual.h"
#include "engine/ui/screen.h"

namespace mirelo {
namespace {

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Gaps(const LayoutStyle& style, int count) {
    return style.gap * static_cast<float>(std::max(0, count - 1));
}

}  // namespace

// The return type is deduced, so this must be defined above the functions that call it. The view
// is lazy: each loop tests the children anew.
auto Layout::InFlow(Node& node) {
    return node.children |
           std::views::filter([](const auto& child) { return child->active && !child->style.floating; });
}

void Layout::Run(Node& root, Vec2 size) {
    root.placement.centre = size / 2.f;
    Arrange(root, size);
}

// Keeps one result, for the last width asked. A fixed width replaces `maxWidth` before the
// comparison, so such a node is not measured again when only the room offered to it differs.
Vec2 Layout::Measure(Node& node, float maxWidth) {
    const LayoutStyle& style = node.style;
    LayoutResult& result = node.placement;
    maxWidth = style.width.value_or(std::max(0.f, maxWidth));
    if (!result.needsMeasure && result.measuredFor == maxWidth) return result.measured;

    Vec2 size{};
    if (style.aspect > 0) {
        size = {maxWidth, maxWidth / style.aspect};
    } else if (!style.width || !style.height) {
        for (Visual* visual : node.visuals) size = Max(size, visual->PreferredSize(maxWidth));
        const Vec2 padding = style.padding.Total();
        size = Max(size, LayOutChildren(node, {{0, 0}, {maxWidth - padding.x, 0}}, false) + padding);
    }
    // The minimum gives way to a fixed size and to `maxWidth`: with a minimum of 300 and 200 on
    // offer, the width is 200.
    size = Max(size, style.minSize);
    result.needsMeasure = false;
    result.measuredFor = maxWidth;
    return result.measured = {style.width.value_or(std::min(size.x, maxWidth)), style.height.value_or(size.y)};
}

Vec2 Layout::MeasureWithMargin(Node& node, float maxWidth) {
    const Vec2 margin = node.style.margin.Total();
    return Measure(node, maxWidth - margin.x) + margin;
}

// Stretches the node over its room, unless a fixed size or an alignment makes it keep its measured
// size on that axis. In a room 100 wide from x = 0, a width of 40 with alignX 1 puts the centre at
// 60 + 20 = 80.
void Layout::Place(Node& node, Rect room) {
    const LayoutStyle& style = node.style;
    room = room.Inset(style.margin);
    Vec2 size = Max(room.Size(), {0, 0});
    // What floats may be larger than its parent, as a caption under a small button is.
    if (style.width || style.alignX) size.x = Measure(node, style.floating ? kCanvasWidth : size.x).x;
    // Height is measured at the width just settled, since it may depend on it: an aspect of 1.5 at
    // width 300 gives 200. A height that follows from alignment alone is cut to the room.
    if (style.height || style.alignY || style.aspect > 0) {
        const float wanted = Measure(node, size.x).y;
        size.y = style.height || style.floating || style.aspect > 0 ? wanted : std::min(wanted, size.y);
    }
    const Vec2 align(style.alignX.value_or(0.5f), style.alignY.value_or(0.5f));
    node.placement.centre = room.min + (room.Size() - size) * align + size / 2.f;
    Arrange(node, size);
}

void Layout::Arrange(Node& node, Vec2 size) {
    LayoutResult& result = node.placement;
    // The centre does not matter here: children are placed relative to their parent, so a node
    // that only moves keeps its subtree.
    if (!result.needsArrange && result.size == size) return;
    result.size = size;
    result.placed = true;
    result.needsArrange = false;
    if (node.declaresSpace && node.childSpace == Space::World) return;

    LayOutChildren(node, node.LocalRect().Inset(node.style.padding), true);
    for (const auto& child : node.children) {
        // Floating children get the whole rectangle, padding included.
        if (child->active && child->style.floating) Place(*child, node.LocalRect());
    }
}

Vec2 Layout::LayOutChildren(Node& node, const Rect& inner, bool place) {
    if (node.declaresSpace && node.childSpace == Space::World) return {};
    switch (node.style.flow) {
        case Flow::Stack: return LayOutStack(node, inner, place);
        case Flow::Row: return LayOutRow(node, inner, place);
        case Flow::Column: return LayOutColumn(node, inner, place);
        case Flow::Grid: return LayOutGrid(node, inner, place);
        case Flow::Free: break;
    }
    // Free children are centred on the parent's origin at their own size. They add nothing to what
    // the parent needs.
    for (const auto& child : InFlow(node)) {
        if (place) Place(*child, Rect::Around({}, MeasureWithMargin(*child, kCanvasWidth)));
    }
    return {};
}

Vec2 Layout::LayOutStack(Node& node, const Rect& inner, bool place) {
    Vec2 needed{};
    for (const auto& child : InFlow(node)) {
        if (place) {
            Place(*child, inner);
        } else {
            needed = Max(needed, MeasureWithMargin(*child, inner.Size().x));
        }
    }
    return needed;
}

// Children with a fixed width keep it, and the others shrink by one factor when they do not fit.
// With 1000 available, a gap of 20, one fixed at 200 and two wanting 600 and 400, the room is 760,
// so `squeeze` is 0.76 and they get 456 and 304. Growing children divide what is spare, which
// leaves nothing to justify.
Vec2 Layout::LayOutRow(Node& node, const Rect& inner, bool place) {
    const float available = inner.Size().x;
    float fixed = 0, flexible = 0, growth = 0;
    int count = 0;
    for (const auto& child : InFlow(node)) {
        ++count;
        growth += child->style.grow;
        if (child->style.grow == 0) (child->style.width ? fixed : flexible) += MeasureWithMargin(*child, available).x;
    }
    const float room = std::max(0.f, available - fixed - Gaps(node.style, count));
    const float squeeze = flexible > room ? room / flexible : 1;
    const float spare = std::max(0.f, room - flexible);

    float x = inner.min.x + (growth > 0 ? 0 : spare * node.style.justify);
    Vec2 needed(Gaps(node.style, count), 0);
    for (const auto& child : InFlow(node)) {
        const LayoutStyle& style = child->style;
        const float width = style.grow > 0 ? spare * style.grow / growth
                                           : MeasureWithMargin(*child, available).x * (style.width ? 1 : squeeze);
        if (place) {
            Place(*child, {{x, inner.min.y}, {x + width, inner.max.y}});
        } else {
            // A squeezed or growing child is measured at its final width, where wrapped text may
            // need more lines. Otherwise asking for `available` again finds the kept result.
            const bool keepsItsWidth = style.grow == 0 && squeeze == 1;
            needed = {needed.x + width,
                      std::max(needed.y, MeasureWithMargin(*child, keepsItsWidth ? available : width).y)};
        }
        x += width + node.style.gap;
    }
    return needed;
}

Vec2 Layout::LayOutColumn(Node& node, const Rect& inner, bool place) {
    const float width = inner.Size().x;
    Vec2 needed{};
    float yielding = 0, growth = 0, filling = 0;
    int count = 0;
    for (const auto& child : InFlow(node)) {
        ++count;
        growth += child->style.grow;
        // When placing, a growing child counts as zero high and later takes a share of the spare
        // height. When measuring, its natural height counts.
        if (place && child->style.grow > 0) continue;
        const Vec2 size = MeasureWithMargin(*child, width);
        needed = {std::max(needed.x, size.x), needed.y + size.y};
        if (child->style.yields) yielding += size.y;
        filling += size.y * child->style.fills;
    }
    needed.y += Gaps(node.style, count);
    if (!place) return needed;

    const float spare = inner.Size().y - needed.y;
    // Only yielding children shrink: 60 too much over 300 of them gives 0.8. Whatever they cannot
    // absorb runs past the bottom.
    const float squeeze = spare < 0 && yielding > 0 ? std::max(0.f, 1 + spare / yielding) : 1;
    // The fillers share the spare room in proportion to what each may take.
    const float filled = growth > 0 || filling <= 0 ? 0 : std::clamp(spare, 0.f, filling);
    // Say two children of 200 and 400 both have `fills` at 0.5, so `filling` is 300. A spare 150
    // is shared as 50 and 100; of a spare 400 they take 300, and `justify` distributes the last
    // 100.
    float y = inner.min.y + (growth > 0 ? 0 : std::max(0.f, spare - filled) * node.style.justify);
    for (const auto& child : InFlow(node)) {
        const LayoutStyle& style = child->style;
        const float natural = style.grow > 0 ? 0 : MeasureWithMargin(*child, width).y;
        const float height = style.grow > 0 ? std::max(0.f, spare) * style.grow / growth
                                            : natural * (style.yields ? squeeze : 1) +
                                                  (filled > 0 ? natural * style.fills * filled / filling : 0);
        Place(*child, {{inner.min.x, y}, {inner.max.x, y + height}});
        y += height + node.style.gap;
    }
    return needed;
}

// The tallest child sets the height of every cell. `columns` must be at least 1, as it is a
// divisor.
Vec2 Layout::LayOutGrid(Node& node, const Rect& inner, bool place) {
    const LayoutStyle& style = node.style;
    Vec2 cell((inner.Size().x - Gaps(style, style.columns)) / static_cast<float>(style.columns), 0);
    int count = 0;
    for (const auto& child : InFlow(node)) {
        cell.y = std::max(cell.y, MeasureWithMargin(*child, cell.x).y);
        ++count;
    }
    const int rows = (count + style.columns - 1) / style.columns;
    int index = 0;
    for (const auto& child : InFlow(node)) {
        if (!place) break;
        const int row = index / style.columns, inRow = std::min(style.columns, count - row * style.columns);
        // Shifts a last row that is not full: 7 children in 3 columns leave one in the third row,
        // and with `justify` 0.5 it stands at column 0 + 0.5 * 2 = 1, the middle.
        const float column = static_cast<float>(index++ % style.columns) + style.justify * (style.columns - inRow);
        const Vec2 corner = inner.min + Vec2(column, row) * (cell + style.gap);
        Place(*child, {corner, corner + cell});
    }
    return {inner.Size().x, cell.y * static_cast<float>(rows) + Gaps(style, rows)};
}

}  // namespace mirelo
