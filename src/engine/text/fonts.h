// The fonts: a base face and a list of fallbacks, searched glyph by glyph.
#pragma once

#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/draw/bitmap.h"

namespace mirelo {

struct FontFace;

struct Glyph {
    FontFace* face = nullptr;
    unsigned index = 0;  // 0 is the face's box for a character that no font has
    float advance = 0;   // in font sizes
};

struct GlyphPicture {
    Bitmap bitmap;
    glm::ivec2 corner;  // from the pen
};

// White. With an outline, the glyph is grown by that many pixels all round.
GlyphPicture RenderGlyph(Glyph glyph, int pixelSize, int outlinePixels);

// The font of every label.
class FontAsset : public Service<FontAsset> {
public:
    // Throws one readable line when a font is not installed.
    FontAsset();

    Glyph Find(char32_t character) const;

    // Names of font assets, in the order in which they are searched.
    const std::vector<std::string>& Fallbacks() const { return fallbacks; }
    void SetFallbacks(std::vector<std::string> names);
    int Revision() const { return revision; }

private:
    std::vector<std::string> fallbacks;
    int revision = 0;
};

}  // namespace mirelo
