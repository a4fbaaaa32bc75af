// The shop's products by name, and what follows from a product's row.
#pragma once

#include <array>
#include <string>

#include "data/goal_rows.h"
#include "player/records.h"

namespace mirelo::product {

inline constexpr std::array kGemPacks{9001001, 9001002, 9001003, 9001004, 9001005, 9001006};
inline constexpr int kArtifactDraw = 9002001, kArtifactDraws10 = 9002002, kArtifactDraws30 = 9002003;
inline constexpr std::array kGoldPacks{9003001, 9003002, 9003003};
inline constexpr int kRemoveAds = 9004001;
inline constexpr int kMarbleDraw = 9007001, kMarbleDraws10 = 9007002;
inline constexpr std::array kBlueCoinPacks{9010001, 9010002, 9010003};
inline constexpr int kPiggyBank = 9011001;

struct Package {
    int index = 0;
    int gems = 0;
    bool staysOnShelf = false;  // when it is sold out; any other makes room for the next of its series
};

// In shelf order. Which of them hold an artifact is in kArtifactPackages.
inline constexpr std::array<Package, 13> kPackages{{
    {kRemoveAds, 0, true},
    {9005002, 4000},
    {9005021, 4000},
    {9005022, 4000},
    {9005023, 4000, true},
    {9005003, 20000},
    {9005024, 20000},
    {9005025, 20000},
    {9005026, 20000, true},
    {9005011, 4000},
    {9005012, 8000},
    {9005013, 12000},
    {9005014, 16000, true},
}};
const Package* FindPackage(int index);

// An offer of the rebirth shop, and the column that says how often it can be taken in one life.
struct RebirthOffer {
    int index = 0;
    int RebirthTableData::*limit = nullptr;
};
inline constexpr std::array<RebirthOffer, 5> kRebirthOffers{{
    {9008001, &RebirthTableData::rebirthshopadsitemcount},
    {9008002, &RebirthTableData::rebirthshopgemitemcount},
    {9008003, &RebirthTableData::rebirthshopgemskillcount},
    {9008004, &RebirthTableData::rebirthshopadsartifactcount},
    {9008005, &RebirthTableData::rebirthshopadsmarblecount},
}};
int RebirthLimit(int index, const RebirthTableData& grade);  // 0 for any other product

const ShopTableData& Row(int index);

std::string NameKey(int index);
std::string SummaryKey(int index);  // its {0} is the product's amount
std::string DetailKey(int index);
std::string PriceKey(int index);  // of a priced product

// One more in the product's record, which is made if there is none.
void CountPurchase(std::vector<ProductPurchase>& records, int index);

// A gold pack's amount is seconds of play, in whole kills.
double GoldOfPack(int seconds, double goldPerKill);
double GoldOfPackNow(int index);

}  // namespace mirelo::product
