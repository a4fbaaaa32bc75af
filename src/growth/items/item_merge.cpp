/*
 * Picks the materials for a merge, checks them, consumes them and grants the result. A caller
 * passes the uids from PickMergeMaterials to MergeItems, which tests them again because items may
 * have been equipped, locked or consumed in between.
 */
#include "growth/items/item_merge.h"

#include "data/data_table_manager.h"
#include "engine/base/random.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr int kFirstMaterial = 1001, kFirstMaterialGrade = 4;

bool IsMaterial(const Item* item, int grade) {
    return item && !item->IsUse && !item->IsLocked &&
           DataTableManager::Instance().ItemTableDic[item->Index].grade == grade;
}

void Consume(int uid, MergeResult& result) {
    // A copy, so the loop does not depend on the item while rewards are being granted.
    const std::vector<int> options = UserDataManager::Instance().FindItem(uid)->Option;
    for (const int option : options) {
        const int kind = DataTableManager::Instance().OptionEffectTableDic[option].grade - kFirstMaterialGrade;
        // Options below grade 4 give nothing back. Grade 4 gives kind 0, material 1001, and grade
        // 7 gives kind 3, material 1004.
        if (kind < 0) continue;
        ++result.awakeningMaterials.at(kind);
        RewardManager::Instance().GetMaterials(kFirstMaterial + kind, 1);
    }
    RewardManager::Instance().ConsumeItem(uid);
}

}  // namespace

float MergeChance(int grade, int failures) {
    return GameRule::ItemMergeProbability.at(grade) +
           GameRule::ItemMergeFailUpProbability * static_cast<float>(failures);
}

std::vector<int> PickMergeMaterials(int grade) {
    std::vector<int> uids;
    for (const Item& item : UserDataManager::Instance().ItemInventory()) {
        if (IsMaterial(&item, grade)) uids.push_back(item.Uid);
        if (uids.size() == kMergeMaterialCount) break;
    }
    return uids;
}

std::optional<MergeResult> MergeItems(int grade, const std::vector<int>& uids) {
    UserDataManager& user = UserDataManager::Instance();
    // A uid whose item no longer exists finds null, which IsMaterial rejects.
    const auto isFree = [&](int uid) { return IsMaterial(user.FindItem(uid), grade); };
    if (uids.size() != kMergeMaterialCount || !std::ranges::all_of(uids, isFree)) return std::nullopt;

    MergeResult result;
    for (const int uid : uids) Consume(uid, result);
    // Failures are counted for each grade apart, and each one raises the chance of the next try
    // until a success sets the count to 0.
    int& failures = user.EditItemMergeStatus().at(grade);
    result.isSuccess = Random::Rules().Range(0.f, 1.f) <= MergeChance(grade, failures);
    failures = result.isSuccess ? 0 : failures + 1;

    RewardManager& rewards = RewardManager::Instance();
    // A failed merge still gives an item, of the same grade: four of grade 3 become one of grade 4
    // or one of grade 3.
    result.uid = rewards.GetItem(rewards.ItemGachaTargetGradeResult(result.isSuccess ? grade + 1 : grade));
    return result;
}

}  // namespace mirelo
