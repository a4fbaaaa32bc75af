// Draws into memory, for pictures taken without a window and for machines without a graphics driver.
#pragma once

#include "engine/draw/surface.h"

namespace mirelo {

class PictureSurface : public Surface {
public:
    void Resize(glm::ivec2 size) { picture = Bitmap(size); }
    const Bitmap& Picture() const { return picture; }

    void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) override;
    void Draw(const DrawList& list) override;

private:
    void DropPages() override { pages.clear(); }
    void FillTriangle(const Bitmap& page, const Rect& clip, const Vertex* a, const Vertex* b, const Vertex* c);

    Bitmap picture;
    std::vector<Bitmap> pages;
};

}  // namespace mirelo
