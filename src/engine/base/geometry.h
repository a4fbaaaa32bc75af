// Points, rectangles and the transforms between them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mirelo {

using Vec2 = glm::vec2;
using Vec3 = glm::dvec3;  // Doubles, because the hero runs to the right for days.

inline double Distance(Vec3 a, Vec3 b) {
    const Vec3 gap = b - a;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
}

// A step of at most `reach` that never overshoots.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, double reach) {
    const double distance = Distance(from, to);
    // With a reach of 0 or more, equal points take the first branch, so the division never meets a
    // distance of 0. From x = 0 to x = 10, a reach of 4 gives x = 4.
    return distance <= reach ? to : from + (to - from) * (reach / distance);
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Y grows downward.
struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // A rectangle turned inside out, as Intersect or a large Inset can leave it, counts as empty
    // too.
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    // The min edges are inside and the max edges are not, so a point on the shared edge of two
    // neighbours belongs to one of them.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Inset(Insets by) const { return {min + Vec2(by.left, by.top), max - Vec2(by.right, by.bottom)}; }
    Rect Inset(float by) const { return Inset(Insets::All(by)); }
    // Rectangles that do not meet give a max below the min: 0 to 10 and 20 to 30 become 20 to 10,
    // which Empty reports.
    Rect Intersect(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

// Maps a node's own plane onto the canvas.
struct Affine {
    glm::dvec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Apply(Vec2 p) const { return origin + xAxis * double{p.x} + yAxis * double{p.y}; }
    // Solves p = origin + xAxis * x + yAxis * y for x and y. With axes (2, 0) and (0, 4) and
    // origin (10, 10), the point (14, 18) gives d = (4, 8), area = 8 and the result (2, 2).
    Vec2 Unapply(Vec2 p) const {
        const glm::dvec2 d = glm::dvec2(p) - origin;
        const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        // Axes that fall on one line cannot be undone. No rectangle contains the infinite point.
        if (area == 0) return Vec2(INFINITY);
        return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
    }
    // Exact for a transform without rotation.
    Rect Apply(const Rect& rect) const {
        // A negative scale swaps the corners, so they are sorted again below.
        const Vec2 a = Apply(rect.min), b = Apply(rect.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    float Magnification() const {
        return static_cast<float>(
            std::sqrt(std::max(xAxis.x * xAxis.x + xAxis.y * xAxis.y, yAxis.x * yAxis.x + yAxis.y * yAxis.y)));
    }

    // Moves along the current axes: after a Scale by 2, a step of 5 shifts the origin by 10. The
    // order of the calls therefore matters.
    void Translate(glm::dvec2 by) { origin += xAxis * by.x + yAxis * by.y; }
    void Scale(Vec2 by) {
        xAxis *= double{by.x};
        yAxis *= double{by.y};
    }
    void Rotate(float degreesClockwise) {
        if (degreesClockwise == 0) return;
        const double cos = std::cos(Radians(degreesClockwise)), sin = std::sin(Radians(degreesClockwise));
        // Held apart because the next line still needs the old xAxis. At 90 degrees (1, 0) becomes
        // (0, 1), which is clockwise with y growing downward.
        const glm::dvec2 turned = xAxis * cos + yAxis * sin;
        yAxis = yAxis * cos - xAxis * sin;
        xAxis = turned;
    }
};

}  // namespace mirelo
