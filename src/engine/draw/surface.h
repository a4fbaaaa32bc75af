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
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;  // one draw call each
};

class Surface {
public:
    virtual ~Surface() = default;
    // Writes into a texture page, which is made when it is first named.
    virtual void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) = 0;
    // Clears to black first.
    virtual void Draw(const DrawList& list) = 0;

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
