// Something that can be drawn on: a window, or a picture in memory. Everything arrives as textured triangles in
// premultiplied alpha, so that a vertex with no alpha adds light and one batch can hold both kinds of blending.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/bitmap.h"

namespace mirelo {

// The largest texture page; a smaller window takes smaller ones.
inline constexpr int kLargestPage = 4096;

struct Vertex {
    Vec2 position;  // in pixels
    Pixel color;
    Vec2 uv;  // from 0 to 1 across the page
};

struct DrawList {
    struct Batch {
        int page;
        Rect clip;  // in whole pixels
        int firstIndex, indexCount;
    };
    // An opaque rectangle: whatever was drawn before the quad at `firstIndex` does not show inside it.
    struct Cover {
        Rect pixels;  // whole pixels
        int firstIndex;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;    // six to a quad, which has four vertices of its own
    std::vector<Batch> batches;  // one draw call each
    std::vector<Cover> covers;
};

// Leaves out of the list what its covers hide, so that the graphics driver fills no pixel twice under a popup: a quad
// wholly under a later cover goes, and a square-set one that a cover hides in part keeps only the parts beside it. The
// picture stays the same.
void LeaveOutCovered(DrawList& list);

class Surface {
public:
    virtual ~Surface() = default;
    // Writes into a texture page, which is made when it is first named.
    virtual void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) = 0;
    // Clears to black first.
    virtual void Draw(const DrawList& list) = 0;
    // Makes the first `count` pages ahead of need: in a graphics driver, making one can take most of a picture's time.
    virtual void MakePages(int /*count*/) {}

    glm::ivec2 PageSize() const { return pageSize; }
    // Lets go of every page; those made from now on have this size.
    void ResizePages(glm::ivec2 size) {
        pageSize = size;
        DropPages();
    }

private:
    virtual void DropPages() {}

    glm::ivec2 pageSize{kLargestPage};
};

}  // namespace mirelo
