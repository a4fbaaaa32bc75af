// The icons that rows name. They are baked with the game's pictures, so they are looked for there.
#include "data/table_checker.h"
#include "engine/draw/sprite.h"

namespace mirelo {
namespace {

class SpriteNames {
public:
    SpriteNames() {
        for (const SpriteAtlas& atlas : SpriteAtlases()) {
            for (const Sprite& sprite : atlas.sprites) names.insert(sprite.name);
        }
    }

    template <class Value>
    void Require(const Cell<Value>& cell, std::string_view prefix) const {
        const std::string name = fmt::format("{}{}", prefix, cell.value);
        cell.Is(names.contains(name), fmt::format("needs the sprite {}", name));
    }

private:
    std::unordered_set<std::string> names;
};

// Each row of the table shows the sprite of its index after `prefix`.
template <class Row>
void RequireIcons(const Table<Row>& table, const SpriteNames& sprites, std::string_view prefix = "Icon_") {
    for (const auto& row : table.dataArray) sprites.Require(CELL(index), prefix);
}

}  // namespace

void CheckIcons(const DataTables& tables) {
    const SpriteNames sprites;
    RequireIcons(tables.ItemTable, sprites);
    RequireIcons(tables.SkillTable, sprites);
    RequireIcons(tables.MarbleTable, sprites);
    RequireIcons(tables.AbilityTable, sprites);
    RequireIcons(tables.SpiritAwakeningTable, sprites);
    RequireIcons(tables.ShopTable, sprites);
    RequireIcons(tables.DailyMissionTable, sprites);
    RequireIcons(tables.RebirthTable, sprites, "Icon_rebirth_");
    for (const auto& table = tables.ArtifactTable; const auto& row : table.dataArray)
        sprites.Require(CELL(iconname), "");
    // A series shows the icon of its first row.
    for (const auto& table = tables.AchievementTable; const auto& row : table.dataArray) {
        if (row.index % 1000 == 1) sprites.Require(CELL(index), "Icon_");
    }
}

}  // namespace mirelo
