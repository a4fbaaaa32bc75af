/*
 * Lists the baked sprites once and reads their pixels one sprite at a time. SpriteAtlases parses
 * each atlas's list into sprites that know where their packed pixels lie, ReadPixels seeks there
 * and unpacks a single reduction, and FindSprite looks names up in an index made on first use.
 * Sprites point to their atlas and the index points to sprites, so the atlases must stay where
 * they were built.
 */
#include "engine/draw/sprite.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include <fmt/format.h>
#include <zstd.h>

#include "engine/base/files.h"
#include "engine/base/missing.h"

namespace mirelo {
namespace {

// `atlas` must already be at its final address, since each sprite keeps a pointer to it.
void ReadAtlas(const std::filesystem::path& list, SpriteAtlas& atlas) {
    atlas.pixels = std::filesystem::path(list).replace_extension(".sprites");
    // Checked here so that a lost pixel file shows when the atlases are listed, not when a sprite
    // is first drawn.
    if (!std::filesystem::exists(atlas.pixels)) throw std::runtime_error("cannot read " + atlas.pixels.string());

    const CsvRows rows = ReadCsv(list);
    for (size_t row = 1; row < rows.size(); ++row) {
        // A missing cell counts as empty, which is no number, so a row that is too short throws as
        // well.
        const auto number = [&](size_t column) {
            const std::string_view cell = column < rows[row].size() ? rows[row][column] : std::string_view();
            float value = 0;
            if (std::from_chars(cell.begin(), cell.end(), value).ec == std::errc()) return value;
            throw std::runtime_error(fmt::format("{}, row {}: '{}' is no number", list.string(), row + 1, cell));
        };
        const auto count = [&](size_t column) {
            const std::string_view cell = column < rows[row].size() ? rows[row][column] : std::string_view();
            size_t value = 0;
            const auto [end, error] = std::from_chars(cell.begin(), cell.end(), value);
            // The whole cell must be used up, so 12.5 is refused instead of being read as 12.
            if (error == std::errc() && end == cell.end()) return value;
            throw std::runtime_error(fmt::format("{}, row {}: '{}' is no count", list.string(), row + 1, cell));
        };
        atlas.sprites.push_back({.name = rows[row].at(0),
                                 .atlas = &atlas,
                                 .size = {number(1), number(2)},
                                 .pivot = {number(3), number(4)},
                                 .slice = {number(5), number(6), number(7), number(8)},
                                 .pixelsAt = count(9),
                                 .pixelsLength = {count(10), count(11), count(12), count(13)}});
    }
}

}  // namespace

const std::vector<SpriteAtlas>& SpriteAtlases() {
    // If this throws, the static stays unset and the next call tries again.
    static const std::vector<SpriteAtlas> atlases = [] {
        const auto folder = AssetDirectory() / "atlases";
        const auto lists = ListFiles(folder, ".csv");
        if (lists.empty()) throw std::runtime_error("there are no atlases in " + folder.string());
        // Made at full length at once, as growing would move atlases that sprites already point
        // to.
        std::vector<SpriteAtlas> all(lists.size());
        for (size_t i = 0; i < lists.size(); ++i) ReadAtlas(lists[i], all[i]);
        return all;
    }();
    return atlases;
}

Bitmap ReadPixels(const Sprite& sprite, int factor, bool bordered) {
    const SpriteAtlas& atlas = *sprite.atlas;
    const int level = std::countr_zero(static_cast<unsigned>(factor));
    // A factor of 6 has one trailing zero bit, and 1 << 1 is not 6, so it is refused.
    if (factor != 1 << level || factor > kMostReducedPixels) throw std::invalid_argument("no such reduction");
    size_t at = sprite.pixelsAt;
    // With pixels at 1000 and lengths of 400 and 120 first, a factor of 4 starts at 1520.
    for (int before = 0; before < level; ++before) at += sprite.pixelsLength[before];
    std::string packed(sprite.pixelsLength[level], '\0');
    std::ifstream file(atlas.pixels, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(at));
    file.read(packed.data(), static_cast<std::streamsize>(packed.size()));
    // Rounds up, so that a last partial block keeps its pixel: a width of 101 reduced by 4 is 26.
    const glm::ivec2 size = (glm::ivec2(sprite.size) + factor - 1) / factor;
    const int border = bordered ? 1 : 0;
    Bitmap bitmap(size + 2 * border);
    // Unpacked one pixel in from the top left edges, the rows then only move apart, each from the last up to the
    // second, by two pixels for each row above it.
    Pixel* const first = &bitmap.At(border, border);
    const size_t bytes = static_cast<size_t>(size.x) * size.y * sizeof(Pixel);
    const size_t made = file ? ZSTD_decompress(first, bytes, packed.data(), packed.size()) : 0;
    // A short read fails the stream, and comparing sizes catches a list that disagrees with the
    // packed pixels.
    if (!file || ZSTD_isError(made) || made != bytes) {
        throw std::runtime_error(fmt::format("cannot read {} from {}", sprite.name, atlas.pixels.string()));
    }
    if (bordered) {
        // Going from the last row up, no row is overwritten before it has moved. A row can overlap
        // its own new place, hence memmove.
        for (int y = size.y - 1; y > 0; --y)
            std::memmove(&bitmap.At(1, y + 1), first + y * size.x, size.x * sizeof(Pixel));
        bitmap.RepeatEdges();
    }
    return bitmap;
}

const Sprite* FindSprite(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const Sprite*> index;
        for (const SpriteAtlas& atlas : SpriteAtlases()) {
            // The keys view the sprites' own names, and emplace keeps the first of two sprites
            // with the same name.
            for (const Sprite& sprite : atlas.sprites) index.emplace(sprite.name, &sprite);
        }
        return index;
    }();
    if (const auto found = byName.find(name); found != byName.end()) return found->second;
    ReportMissing("sprite", name);
    return nullptr;
}

}  // namespace mirelo
