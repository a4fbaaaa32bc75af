/*
 * Presses through the shop's gem and rebirth tabs and compares gems, counters, inventory and
 * toasts with their values before. The fixture logs in and prepares the player before a test body
 * runs, so a test can still change the player's data before Open starts the game and brings up a
 * tab. An offer paid by advertisement then needs FinishAdvertisement followed by Dismiss, while
 * one without goes straight to its reward popup.
 */
#include "data/data_table_manager.h"
#include "meta/shop/products.h"
#include "player/ads_manager.h"
#include "player/reward_manager.h"
#include "support/double_press.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

constexpr int kFreeClaims = GameRule::DailyMaxFreeGemCount, kFreeGems = GameRule::DailyFreeGemAmount;

class Offers : public GameTest {
protected:
    // Each value is both the slot number on the screen and the position in kRebirthOffers, so the
    // order here must match both: kGemItem is 1 and gives "ShopRebirthProductSlot[1]".
    enum Offer { kAdItem, kGemItem, kSkill, kArtifact, kMarble };

    Offers() {
        game.Login();
        BecomePlayer("middle");
        user().SetAchSkillGetCount(20);
    }

    void Open(std::string_view tab) {
        game.Start();
        game.Press("Button_Shop");
        game.Wait(0.3);
        game.Press(Format("ShopPopup/{0}", tab));
    }

    // Goes back only once the card says that the advertisement was watched, so callers test the
    // path that pays.
    void FinishAdvertisement() {
        game.WaitFor([&] { return game.Shown("AdCard/Watched"); }, 40, "the advertisement to end");
        game.Back();
        game.Wait(0.1);
    }

    // The topmost popup comes first in Popups(): the reward until Back, the shop after it. A
    // failed ASSERT leaves only this helper, and the test itself runs on.
    void Dismiss(std::string_view popup) {
        game.Wait(1.5);
        ASSERT_EQ(game.Popups().front(), popup);
        game.Back();
        ASSERT_EQ(game.Popups().front(), "ShopPopup");
    }

    static void RemoveAds() { user().SetProductPurchaseList({{product::kRemoveAds, 1}}); }
    static std::string RowOf(Offer offer) { return Format("ShopRebirthProductSlot[{0}]", static_cast<int>(offer)); }
    static int CostOf(Offer offer) { return product::Row(product::kRebirthOffers[offer].index).costamount; }
    // The row follows the player's highest rebirth grade, so read it after any change to that
    // grade.
    static const RebirthTableData& Limits() {
        return DataTableManager::Instance().RebirthTableDic[user().RebirthMaxGrade()];
    }
    std::string Stock(Offer offer) const { return game.Text(RowOf(offer) + "/Label_Count"); }

    // Replaces the whole skill inventory. A listed skill is counted once and lands one level below
    // the maximum, the others land on it, and an empty list leaves nothing to grow.
    static void MaxAllSkillsBut(const std::vector<int>& growing) {
        std::vector<Skill> skills;
        for (const auto& row : DataTableManager::Instance().SkillTable.dataArray) {
            skills.push_back({row.index, kSkillMaxLevel - static_cast<int>(std::ranges::count(growing, row.index))});
        }
        user().SetSkillInventory(skills);
    }
};

TEST_F(Offers, FreeGemsArePaidWhenTheAdvertisementEndsUpToTheDailyLimit) {
    // One claim is left, so the second of the two presses must not count, and the press after the
    // reward must be refused.
    user().SetDailyFreeGemCount(kFreeClaims - 1);
    Open("Button_Gem");
    const int gems = user().Gem();
    EXPECT_TRUE(game.Shown("FreeGemSlot/Cost"));
    PressTwiceInOneFrame(game, "ButtonShowAds");
    // Starting the advertisement pays nothing yet.
    EXPECT_EQ(user().Gem(), gems);
    FinishAdvertisement();
    Dismiss("RewardPopup");
    EXPECT_EQ(game.Text("FreeGemSlot/Label_Count"), TextOf("shop_freegemcount", 0, kFreeClaims));

    game.Press("ButtonShowAds");
    EXPECT_EQ(Toast(), TextOf("message_nofreegemcount"));
    EXPECT_EQ(user().Gem(), gems + kFreeGems);
}

TEST_F(Offers, WithoutAdvertisementsOnePressClaimsAllThatIsLeft) {
    RemoveAds();
    user().SetDailyFreeGemCount(kFreeClaims - 3);
    Open("Button_Gem");
    const int gems = user().Gem();
    game.Press("FreeGemSlot/ClaimAll");
    EXPECT_EQ(user().Gem(), gems + 3 * kFreeGems);
    EXPECT_EQ(user().DailyFreeGemCount(), kFreeClaims);
    EXPECT_TRUE(game.Shown("FreeGemSlot/NoCount"));
}

TEST_F(Offers, NothingIsCountedUnlessAnAdvertisementWasWatched) {
    Open("Button_Rebirth");
    const auto items = user().ItemInventory().size();
    // Drops the loaded advertisement, so that the press finds none ready and must leave the
    // purchase list empty.
    AdsManager::Instance().DestroyAd();
    game.Press(RowOf(kAdItem));
    EXPECT_EQ(Toast(), TextOf("message_notreadytowatchads"));
    game.WaitFor([] { return AdsManager::isAdsLoaded; }, 10, "the next advertisement");
    game.Press(RowOf(kAdItem));
    EXPECT_TRUE(user().RebirthShopPurchaseList().empty());

    FinishAdvertisement();
    Dismiss("ChestRewardPopup");
    EXPECT_EQ(user().ItemInventory().size(), items + 1);
    EXPECT_EQ(user().RebirthShopPurchaseList(), (std::vector<ProductPurchase>{{9008001, 1}}));
}

TEST_F(Offers, DrawsAreFreeWithoutAdvertisementsAndCountAsDraws) {
    RemoveAds();
    user().SetRebirthMaxGrade(10);
    Open("Button_Rebirth");
    const int gems = user().Gem(), artifacts = user().GachaCount(), marbles = user().MarbleGachaCount();
    // Two presses in one frame must make one draw, which the count of artifacts + 1 below
    // confirms.
    PressTwiceInOneFrame(game, RowOf(kArtifact));
    Dismiss("GachaRewardPopup");
    game.Press(RowOf(kMarble));
    Dismiss("MarbleGachaRewardPopup");
    EXPECT_EQ(user().GachaCount(), artifacts + 1);
    EXPECT_EQ(user().MarbleGachaCount(), marbles + 1);
    EXPECT_EQ(user().Gem(), gems);
}

TEST_F(Offers, AnOfferSellsOutUntilTheNextRebirth) {
    const int limit = Limits().rebirthshopgemitemcount;
    // Leaves a single purchase, so a double press on Confirm must neither go past the limit nor
    // take the price twice.
    user().SetRebirthShopPurchaseList({{9008002, limit - 1}});
    Open("Button_Rebirth");
    const int gems = user().Gem();
    game.Press(RowOf(kGemItem));
    PressTwiceInOneFrame(game, "PurchaseConfirmPopup/Confirm");
    Dismiss("ChestRewardPopup");
    EXPECT_EQ(Stock(kGemItem), Format("0/{0}", limit));
    EXPECT_TRUE(game.Shown(RowOf(kGemItem) + "/NoCount"));
    game.Press(RowOf(kGemItem));
    EXPECT_EQ(Toast(), TextOf("message_availableafterrebirth"));
    EXPECT_EQ(user().Gem(), gems - CostOf(kGemItem));

    // A new rebirth refills the offer. Leaving the tab and returning shows the slot afresh, and
    // "{0}/{0}" uses its one argument twice, so a limit of 5 reads "5/5".
    user().SetRebirthUserData(DriverOptions().now);
    game.Press("Button_Gem");
    game.Press("ShopPopup/Button_Rebirth");
    EXPECT_EQ(Stock(kGemItem), Format("{0}/{0}", limit));
}

TEST_F(Offers, TheSkillChestOffersOnlyWhatCanStillGrow) {
    Open("Button_Rebirth");
    MaxAllSkillsBut({});
    game.Press(RowOf(kSkill));
    EXPECT_EQ(Toast(), TextOf("message_nomoreskill"));

    const auto& pool = DataTableManager::Instance().QuestTableDic[user().Quest()].skillindexpool;
    // Exactly two skills of the current quest's pool can grow, so the chest has to list two.
    MaxAllSkillsBut({pool[0], pool[1]});
    game.Press(RowOf(kSkill));
    game.Press("PurchaseConfirmPopup/Confirm");
    game.Wait(1.5);
    EXPECT_EQ(game.FindAll("ChestSelectPopup/SkillSelectList").size(), 2);
    EXPECT_FALSE(game.Shown("ChestSelectPopup/AdsCost"));
    // Leaving without a choice still grants one level: the two skills start at 2 * kSkillMaxLevel
    // - 2 together and end one higher, whichever of them was raised.
    game.Back();
    EXPECT_EQ(user().SkillLevel(pool[0]) + user().SkillLevel(pool[1]), 2 * kSkillMaxLevel - 1);
}

TEST_F(Offers, NobodyPaysForASkillThatTheQuestCannotDrawYet) {
    user().SetQuest(1);
    const DataTables& tables = DataTableManager::Instance();
    // Only skills outside the first quest's pool keep room to grow. The offer must therefore
    // refuse with a different toast from the one for a player with every skill at its maximum, and
    // do so before the confirmation.
    std::vector<int> outsidePool;
    for (const auto& row : tables.SkillTable.dataArray) {
        if (!std::ranges::count(tables.QuestTableDic[1].skillindexpool, row.index)) outsidePool.push_back(row.index);
    }
    MaxAllSkillsBut(outsidePool);
    Open("Button_Rebirth");
    const int gems = user().Gem();
    game.Press(RowOf(kSkill));
    EXPECT_EQ(Toast(), TextOf("message_skillsatbest"));
    EXPECT_FALSE(game.Shown("PurchaseConfirmPopup"));
    EXPECT_EQ(user().Gem(), gems);
}

}  // namespace
}  // namespace mirelo
