// The two draws, of artifacts and of marbles. They differ only in what this class leaves open.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "player/res_type.h"

namespace mirelo {

class Gacha {
public:
    // One thing that can be drawn.
    struct Prize {
        int index = 0, grade = 0, weight = 0;
        std::string nameKey, sprite;
    };

    static const Gacha& Artifacts();
    static const Gacha& Marbles();

    // Takes the product's cost, without a look at the balance, and then draws as often as it says.
    std::vector<int> Buy(int productIndex) const;
    // Draws, grants and counts.
    std::vector<int> Draw(int count) const;
    // Opens the popup of one result or of several, then refreshes the shop and the badges.
    void Present(const std::vector<int>& results) const;
    // The same, with the popup of several whatever their number.
    void PresentAsBatch(const std::vector<int>& results) const;

    virtual ResType Currency() const = 0;
    virtual Prize PrizeOf(int index) const = 0;
    virtual std::vector<Prize> Prizes() const = 0;  // in table order

    // A cell for a result. Filled, it shows the prize as new: without the player's marks and levels.
    virtual Widget MakeCell() const = 0;
    virtual void FillCell(Node& cell, int index) const = 0;

protected:
    ~Gacha() = default;

private:
    virtual int DrawAndGrantOne() const = 0;
    virtual void CountDraws(int count) const = 0;
    virtual void ShowOne(int index) const = 0;
    virtual void ShowBatch(const std::vector<int>& results) const = 0;
    virtual void RefreshShopAndBadges() const = 0;
};

// The three badges that a new artifact can light.
void CheckArtifactBadges();

}  // namespace mirelo
