/*
 * Runs the draws of artifacts and marbles along one shared path. Buy takes the cost and calls
 * Draw, which draws and grants result by result; Present or PresentAsBatch then opens a popup and
 * refreshes the shop and the badges. Two subclasses supply the currency, table, cells, popups and
 * notifications. They hold no data of their own, so a single constant instance of each is enough.
 */
#include "meta/rewards/gacha.h"

#include "data/data_table_manager.h"
#include "growth/slots/artifact_slot.h"
#include "growth/slots/marble_slot.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/shop_view_item.h"
#include "player/analytics_manager.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kTopArtifactGrade = 7;

// Works for either table, since all it needs of a row is its index. PrizeOf does the rest, so a
// listed prize and one looked up singly come out the same.
std::vector<Gacha::Prize> PrizesOfRows(const Gacha& gacha, const auto& rows) {
    std::vector<Gacha::Prize> prizes;
    for (const auto& row : rows) prizes.push_back(gacha.PrizeOf(row.index));
    return prizes;
}

class ArtifactGacha final : public Gacha {
    ResType Currency() const override { return ResType::Gem; }

    Prize PrizeOf(int index) const override {
        const auto& row = DataTableManager::Instance().ArtifactTableDic[index];
        return {index, row.grade, row.weight, "Artifact/" + row.name, row.iconname};
    }

    std::vector<Prize> Prizes() const override {
        return PrizesOfRows(*this, DataTableManager::Instance().ArtifactTable.dataArray);
    }

    Widget MakeCell() const override { return Make<ArtifactSlot>(); }

    void FillCell(Node& cell, int index) const override {
        ArtifactSlot& slot = *cell.Get<ArtifactSlot>();
        slot.Init(index);
        slot.HideMarks();
    }

    int DrawAndGrantOne() const override {
        // The draw and the grant belong together: a batch of ten makes ten separate grants of one
        // artifact.
        const int index = RewardManager::Instance().ArtifactMaxGradeGachaResult(kTopArtifactGrade);
        RewardManager::Instance().GetArtifact(index, 1);
        return index;
    }

    void CountDraws(int count) const override { UserDataManager::Instance().AddGachaCount(count); }
    void ShowOne(int index) const override { PopupManager::Instance().Show_GachaRewardPopup(index); }

    void ShowBatch(const std::vector<int>& results) const override {
        PopupManager::Instance().Show_GachaMultipleRewardPopup(results);
    }

    void RefreshShopAndBadges() const override {
        // The item view is reached through the main scene and its shop popup, so these must exist
        // by the time results are presented.
        MainScene::Instance().ShopPopup->ShopView_Item->UpdateChestSpecialRewardData();
        CheckArtifactBadges();
    }
};

class MarbleGacha final : public Gacha {
    ResType Currency() const override { return ResType::BlueCoin; }

    Prize PrizeOf(int index) const override {
        const auto& row = DataTableManager::Instance().MarbleTableDic[index];
        // The name key and the sprite come from the index alone: 12 gives "Marble/marble_name_12"
        // and "Icon_12".
        return {index, row.grade, row.weight, Format("Marble/marble_name_{0}", index), Format("Icon_{0}", index)};
    }

    std::vector<Prize> Prizes() const override {
        return PrizesOfRows(*this, DataTableManager::Instance().MarbleTable.dataArray);
    }

    Widget MakeCell() const override { return Make<MarbleSlot>(); }
    void FillCell(Node& cell, int index) const override { cell.Get<MarbleSlot>()->DummyInit(index, 0); }

    int DrawAndGrantOne() const override {
        const int index = RewardManager::Instance().MarbleGachaResult();
        RewardManager::Instance().GetMarble(index);
        return index;
    }

    void CountDraws(int count) const override { UserDataManager::Instance().AddMarbleGachaCount(count); }
    void ShowOne(int index) const override { PopupManager::Instance().Show_MarbleGachaRewardPopup(index); }

    void ShowBatch(const std::vector<int>& results) const override {
        PopupManager::Instance().Show_MarbleGachaMultipleRewardPopup(results);
    }

    void RefreshShopAndBadges() const override {
        MainScene::Instance().ShopPopup->ShopView_Item->UpdateBlueCoinData();
        NotiManager::Instance().NotiCheck_BookNoti();
        NotiManager::Instance().NotiCheck_PetNoti_Marble();
    }
};

}  // namespace

const Gacha& Gacha::Artifacts() {
    // Made on the first call and kept until the program ends, so a popup may hold the reference
    // for its whole life.
    static const ArtifactGacha gacha;
    return gacha;
}

const Gacha& Gacha::Marbles() {
    static const MarbleGacha gacha;
    return gacha;
}

std::vector<int> Gacha::Buy(int productIndex) const {
    // The cost is for the whole product: a costamount of 300 with a productamount of 10 takes 300
    // once and draws ten times.
    const auto& product = DataTableManager::Instance().ShopTableDic[productIndex];
    RewardManager::Instance().ConsumeCost(Currency(), product.costamount);
    std::vector<int> results = Draw(product.productamount);
    AnalyticsManager::Instance().ReportPurchaseProduct(productIndex);
    return results;
}

std::vector<int> Gacha::Draw(int count) const {
    std::vector<int> results(count);
    for (int& result : results) result = DrawAndGrantOne();
    // The batch is counted in one go, after its last result has been granted.
    CountDraws(count);
    return results;
}

void Gacha::Present(const std::vector<int>& results) const {
    // The batch path refreshes by itself, so returning here avoids a second refresh. An empty
    // result goes that way too.
    if (results.size() != 1) return PresentAsBatch(results);
    ShowOne(results.front());
    RefreshShopAndBadges();
}

void Gacha::PresentAsBatch(const std::vector<int>& results) const {
    ShowBatch(results);
    RefreshShopAndBadges();
}

void CheckArtifactBadges() {
    NotiManager& badges = NotiManager::Instance();
    badges.NotiCheck_BookNoti();
    badges.NotiCheck_PetNoti_Artifact(false);
    badges.NotiCheck_PetNoti_ArtifactMerge();
}

}  // namespace mirelo
