/*
 * Finds a glyph for a character in a process-wide set of FreeType faces and draws it.
 * FontAsset::Find asks Look, which opens a face on first need and remembers the result per face;
 * the Glyph it returns points into `library`, and RenderGlyph goes back to the face through that
 * pointer. Faces and their glyph maps are shared and unlocked, so calls must not overlap between
 * threads.
 */
#include "engine/text/fonts.h"

#include <array>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace mirelo {

struct FontFace {
    std::string_view name, file, package;
    int faceIndex = 0;
    FT_Face opened = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

namespace {

constexpr std::string_view kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Shared by the whole process. The first is the base face; each is opened when it is first needed.
struct Library {
    Library() { FT_Init_FreeType(&handle); }
    // Closes the opened faces too, as they belong to the library handle.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Library handle = nullptr;
    // All but the first become the default fallbacks, in this order. The face index picks one font
    // inside a .ttc collection, which is how three entries share a file.
    std::array<FontFace, 5> faces{{
        {"SpoqaHanSans", "/usr/share/fonts/truetype/nanum/NanumSquareRoundEB.ttf", "fonts-nanum-extra"},
        {"Symbols", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
        {"NotoSansJP-Bold SDF", kNoto, "fonts-noto-cjk", 0},
        {"NotoSansSC-Bold SDF", kNoto, "fonts-noto-cjk", 2},
        {"NotoSansTC-Bold SDF", kNoto, "fonts-noto-cjk", 3},
    }};
} library;

std::runtime_error NoFont(const FontFace& face) {
    return std::runtime_error(fmt::format("cannot read the font {} (package {})", face.file, face.package));
}

// `file` has to view a string literal, because FreeType reads it up to the terminating zero.
FT_Face Open(FontFace& face) {
    if (!face.opened && FT_New_Face(library.handle, face.file.data(), face.faceIndex, &face.opened)) throw NoFont(face);
    return face.opened;
}

Glyph Look(FontFace& face, char32_t character) {
    const auto [entry, isNew] = face.glyphs.try_emplace(character);
    if (!isNew) return entry->second;

    const FT_Face opened = Open(face);
    unsigned index = FT_Get_Char_Index(opened, character);
    // Unscaled metrics are in font units and need no pixel size: an advance of 920 at 1000 units
    // per em becomes 0.92.
    FT_Load_Glyph(opened, index, FT_LOAD_NO_SCALE);
    // The base face lists rare syllables that it leaves blank.
    const bool isSpace = character == U' ' || character == U'\u00A0' || character == U'\u3000';
    // Index 0 makes Find try the next face. A space is rightly blank and keeps its index.
    if (opened->glyph->outline.n_points == 0 && !isSpace) index = 0;
    return entry->second = {&face, index,
                            static_cast<float>(opened->glyph->metrics.horiAdvance) / opened->units_per_EM};
}

// The base face has thin kana and punctuation of its own, which would not match the characters around them.
bool BelongsToFallbacks(char32_t character) {
    // Hangul syllables such as U+AC00 lie outside these ranges and stay with the base face; the
    // ideograph U+4E00 goes to the fallbacks.
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFFEF);
}

}  // namespace

FontAsset::FontAsset() {
    for (const FontFace& face : library.faces) {
        if (!std::filesystem::exists(face.file)) throw NoFont(face);
        if (&face != &library.faces.front()) fallbacks.emplace_back(face.name);
    }
}

Glyph FontAsset::Find(char32_t character) const {
    // Looked up even for characters meant for the fallbacks, because it is the answer when none of
    // them has the character.
    const Glyph base = Look(library.faces.front(), character);
    if (base.index && !BelongsToFallbacks(character)) return base;
    for (const std::string& name : fallbacks) {
        const auto face = std::ranges::find(library.faces, name, &FontFace::name);
        if (face == library.faces.end()) continue;
        if (const Glyph glyph = Look(*face, character); glyph.index) return glyph;
    }
    return base;
}

void FontAsset::SetFallbacks(std::vector<std::string> names) {
    fallbacks = std::move(names);
    // Tells holders of earlier Find results to look again. The glyph maps can stay, since they do
    // not depend on the search order.
    ++revision;
}

GlyphPicture RenderGlyph(Glyph glyph, int pixelSize, int outlinePixels) {
    const FT_Face face = Open(*glyph.face);
    FT_Glyph shape = nullptr;
    // The size is set on each call because the face is shared by all sizes. FT_Get_Glyph takes a
    // copy out of the face, which has to be freed below.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (outlinePixels > 0) {
        FT_Stroker stroker;
        FT_Stroker_New(library.handle, &stroker);
        // The radius is in 64ths of a pixel, so 3 pixels are 192. Only the outer border is kept,
        // and filling it gives the grown glyph.
        FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    GlyphPicture picture{};
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& cover = rendered->bitmap;
        // Adds a margin of one pixel on each side and turns FreeType's upward `top` into y down: a
        // 20 by 28 cover with left 2 and top 30 gives a 22 by 30 picture with its corner at (1,
        // -31).
        picture = {Bitmap(glm::ivec2(cover.width + 2, cover.rows + 2)), {rendered->left - 1, -rendered->top - 1}};
        for (unsigned y = 0; y < cover.rows; ++y) {
            for (unsigned x = 0; x < cover.width; ++x) {
                // Rows may be padded, so they are `pitch` bytes apart and not `width`.
                const std::uint8_t value = cover.buffer[y * cover.pitch + x];
                picture.bitmap.At(x + 1, y + 1) = {value, value, value, value};
            }
        }
    }
    // Frees the bitmap, or the outline if rendering failed and left it in place.
    FT_Done_Glyph(shape);
    return picture;
}

}  // namespace mirelo
