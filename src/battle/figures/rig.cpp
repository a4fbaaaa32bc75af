/*
 * Reads the table of figures once, at the first Rig::Of, into a map keyed by figure name; later
 * calls only look up. The references handed out stay valid because the map is static and const.
 */
#include "battle/figures/rig.h"

#include <map>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/base/files.h"

namespace mirelo {
namespace {

using Rigs = std::map<std::string, Rig, std::less<>>;

Rigs ReadRigs() {
    enum Column { kFigure, kPiece, kParent, kSprite, kX, kY, kRotation };
    const CsvRows rows = ReadCsv(AssetDirectory() / "rigs.csv");
    Rigs rigs;
    // Row 0 is skipped as the heading.
    for (size_t line = 1; line < rows.size(); ++line) {
        const std::vector<std::string>& row = rows[line];
        // Reads whole numbers only: "12.7" becomes 12, and an empty cell or a short row throws.
        const auto number = [&](Column column) { return static_cast<float>(std::stoi(row.at(column))); };
        const Rig::Piece piece{row.at(kPiece),
                               row.at(kParent),
                               row.at(kSprite).empty() ? nullptr : FindSprite(row[kSprite]),
                               {number(kX), number(kY)},
                               number(kRotation)};
        Rig& rig = rigs[row[kFigure]];
        rig.pieces.push_back(piece);
        if (!piece.sprite || !piece.parent.empty()) continue;
        const Rect own = piece.sprite->Bounds();
        // A sprite spanning -20 to 20 in x, placed at 10, widens the box to take in -10 to 30.
        rig.bounds = {glm::min(rig.bounds.min, own.min + piece.position),
                      glm::max(rig.bounds.max, own.max + piece.position)};
    }
    return rigs;
}

}  // namespace

const Rig& Rig::Of(std::string_view figure) {
    static const Rigs rigs = ReadRigs();
    const auto found = rigs.find(figure);
    if (found == rigs.end()) throw std::runtime_error("rigs.csv has no figure " + std::string(figure));
    return found->second;
}

}  // namespace mirelo
