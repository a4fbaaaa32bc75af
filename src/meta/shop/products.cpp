/*
 * Answers questions about a product from its index: its table row, text keys, limits, purchase
 * count and gold. Packages and rebirth offers are searched in the constant arrays of the header,
 * the rest comes from the data tables.
 */
#include "meta/shop/products.h"

#include <algorithm>

#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "player/user_data_manager.h"

namespace mirelo::product {

const Package* FindPackage(int index) {
    const auto found = std::ranges::find(kPackages, index, &Package::index);
    // Points into the constant array, so the caller neither owns nor frees it; null means that the
    // index is no package.
    return found == kPackages.end() ? nullptr : &*found;
}

int RebirthLimit(int index, const RebirthTableData& grade) {
    const auto offer = std::ranges::find(kRebirthOffers, index, &RebirthOffer::index);
    // The offer holds a pointer to a member, which picks its column out of the given grade's row.
    return offer == kRebirthOffers.end() ? 0 : grade.*offer->limit;
}

const ShopTableData& Row(int index) {
    return DataTableManager::Instance().ShopTableDic[index];
}

std::string NameKey(int index) {
    return "Shop/shop_name_" + std::to_string(index);
}

std::string SummaryKey(int index) {
    return "Shop/shop_desc0_" + std::to_string(index);
}

std::string DetailKey(int index) {
    return "Shop/shop_desc1_" + std::to_string(index);
}

std::string PriceKey(int index) {
    return "Price/" + Row(index).aosid;
}

void CountPurchase(std::vector<ProductPurchase>& records, int index) {
    if (ProductPurchase* record = FindByIndex(records, index)) {
        ++record->Count;
    } else {
        records.push_back({.Index = index, .Count = 1});
    }
}

double GoldOfPack(int seconds, double goldPerKill) {
    // Storing an int drops the unfinished kill: at 7 seconds a kill, 60 seconds count as 8 kills.
    const int kills = seconds / GameRule::OfflineRewardMonsterKillSec;
    return goldPerKill * kills;
}

double GoldOfPackNow(int index) {
    // Read at the time of the call, so the same pack is worth a different amount when the stage's
    // gold differs.
    const auto& stage = DataTableManager::Instance().StageTableDic[GameManager::Instance().stage];
    return GoldOfPack(Row(index).productamount, stage.rewardgold);
}

}  // namespace mirelo::product
