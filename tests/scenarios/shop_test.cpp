/*
 * These scenarios buy through the shop's popups and check what was paid, what was granted and what
 * the screen says of it. Purchases with a game currency go through PurchaseConfirmPopup, which Buy
 * handles, while priced products go through PurchaseSheet. Draws are granted at the moment of
 * purchase and revealed afterwards, so tests can compare the inventory with the reveal. Where a
 * test looks at saving, it first lets BackendSaver become idle, so that a later save can be put
 * down to one action.
 */
#include "data/data_table_manager.h"
#include "engine/ui/button.h"
#include "growth/slots/artifact_slot.h"
#include "meta/shop/priced_slots.h"
#include "meta/shop/products.h"
#include "player/ads_manager.h"
#include "player/backend_saver.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "support/double_press.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class ShopTest : public GameTest {
protected:
    // With no artifacts and no draws on record, the tests can compare totals instead of
    // differences. The large gem balance serves those that don't care about the price; the others
    // set their own.
    ShopTest() {
        game.Login();
        BecomePlayer("middle");
        user().SetArtifactEquip({});
        user().SetArtifactInventory({});
        user().SetGachaCount(0);
        user().SetGachaLevel(0);
        user().SetGem(100'000);
    }

    // Anything the shop should find at the start has to be set on the user before this call,
    // because it also starts the game.
    void OpenShop() {
        game.Start();
        game.Press("Button_Shop");
        game.Wait(0.3);
    }

    // Makes both presses and checks nothing, so it serves refused purchases as well. After a
    // refusal the confirm popup is still open.
    void Buy(std::string_view row) {
        game.Press(row);
        game.Press("PurchaseConfirmPopup/Confirm");
    }

    // The buttons for drawing again come up when the last result is out, which makes them the sign
    // that the reveal has ended.
    void WaitForReveal() {
        game.WaitFor([&] { return game.Shown("AgainButtons"); }, 2, "the end of the reveal");
        game.Wait(0.1);
    }

    // Gives the indices in the order in which the cells are found, unsorted, so a comparison also
    // checks the order on screen. Slot must be the component that the cells carry and have an
    // index field.
    template <class Slot>
    std::vector<int> IndicesShown(std::string_view path) const {
        std::vector<int> indices;
        for (const Node* cell : game.FindAll(path)) indices.push_back(cell->Get<Slot>()->index);
        return indices;
    }

    // Equal artifacts share one entry with a Count, so the entries alone would give too few: three
    // copies of one artifact are one entry but count as 3.
    static int ArtifactCopies() {
        int copies = 0;
        for (const Artifact& artifact : user().ArtifactInventory()) copies += artifact.Count;
        return copies;
    }

    void WaitForSaves() {
        game.WaitFor([] { return BackendSaver::Instance().IsIdle(); }, 5, "the saves");
    }
};

TEST_F(ShopTest, OneDrawNeedsItsWholePriceAndIsPaidOnce) {
    const int price = product::Row(product::kArtifactDraw).costamount;
    user().SetGem(price - 1);
    OpenShop();
    Buy("ShopChestSlot");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    // The refusal keeps the confirm popup open, and the next step presses its Confirm again
    // without going through the shop row.
    EXPECT_THAT(game.Popups(), ElementsAre("PurchaseConfirmPopup", "ShopPopup"));

    user().SetGem(price);
    // The balance is now exactly one price. Both presses arrive before the popup can go away over
    // time, and still one draw is counted and one artifact granted.
    PressTwiceInOneFrame(game, "PurchaseConfirmPopup/Confirm");
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_EQ(user().GachaCount(), 1);
    ASSERT_EQ(ArtifactCopies(), 1);
    EXPECT_THAT(game.Popups(), ElementsAre("GachaRewardPopup", "ShopPopup"));

    game.Press("GachaRewardPopup/DimButton");
    // The inventory was empty before the draw, so its first entry is the artifact that the popup
    // has to name.
    const auto& drawn = DataTableManager::Instance().ArtifactTableDic[user().ArtifactInventory()[0].Index];
    EXPECT_EQ(game.Text("Label_Des1"), TextOf("Artifact/" + drawn.name)) << "the first press only ends the suspense";
    game.Press("GachaRewardPopup/DimButton");
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
}

TEST_F(ShopTest, ABatchIsRevealedInOrderAndCanBeDrawnAgain) {
    const auto &ten = product::Row(product::kArtifactDraws10), &thirty = product::Row(product::kArtifactDraws30);
    // Pays for one batch of ten and one of thirty to the last gem, which is why the label reads 0
    // later and a further draw is refused.
    user().SetGem(ten.costamount + thirty.costamount);
    OpenShop();
    Buy("ShopChestSlot[1]");
    EXPECT_EQ(ArtifactCopies(), ten.productamount) << "the show does not hold the grant back";
    game.Wait(0.6);
    // In a batch a press on the background does not close the popup early, unlike the single draw,
    // where the second press closes it.
    game.Press("DimButton");
    ASSERT_EQ(game.Popups().front(), "GachaMultipleRewardPopup") << "it stays until every result is out";
    WaitForReveal();
    EXPECT_EQ(game.Require("GachaMultipleRewardPopup/Image_Frame").LocalRect().Size(), Vec2(1200, 800));

    // The first batch is taken away so that the inventory holds the second alone and can be
    // matched with the cells on screen.
    user().SetArtifactInventory({});
    game.Press("PurchaseAgain[1]");
    WaitForReveal();
    std::vector<int> granted;
    // Writes out each stack copy by copy, as the reveal shows it: an entry with Count 2 adds its
    // index twice. After sorting, equality also means that the cells run in ascending index order.
    for (const Artifact& owned : user().ArtifactInventory()) granted.insert(granted.end(), owned.Count, owned.Index);
    std::ranges::sort(granted);
    EXPECT_EQ(std::ssize(granted), thirty.productamount);
    EXPECT_EQ(IndicesShown<ArtifactSlot>("GachaMultipleRewardPopup/ArtifactSlot"), granted);
    EXPECT_EQ(game.Require("GachaMultipleRewardPopup/Image_Frame").LocalRect().Size(), Vec2(1200, 1450));
    EXPECT_EQ(game.Text("GachaMultipleRewardPopup/Label_Gem"), "0");
    EXPECT_THAT(game.Popups(), ElementsAre("GachaMultipleRewardPopup", "ShopPopup"));

    game.Press("PurchaseAgain");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    // The refused draw adds nothing to the count.
    EXPECT_EQ(user().GachaCount(), ten.productamount + thirty.productamount);

    // The saver must be idle first, or the check after closing could be met by a save that was
    // already running. Closing the reveal is what starts the new one.
    WaitForSaves();
    game.Press("CloseLabel");
    EXPECT_FALSE(BackendSaver::Instance().IsIdle());
    EXPECT_THAT(game.Text("Label_GachaCount"), testing::StartsWith(Format("{0}/", user().GachaCount())));
}

TEST_F(ShopTest, QuittingInTheMiddleOfARevealKeepsTheWholeBatch) {
    OpenShop();
    Buy("ShopChestSlot[1]");
    // Read after the purchase, so equality after the relaunch means that the price was neither
    // given back nor taken a second time.
    const int gems = user().Gem();
    game.Relaunch();
    game.Start();
    EXPECT_EQ(ArtifactCopies(), product::Row(product::kArtifactDraws10).productamount);
    EXPECT_EQ(user().Gem(), gems);
}

TEST_F(ShopTest, MarblesAreDrawnWithBlueCoinsOnceTheyAreUnlocked) {
    const auto &one = product::Row(product::kMarbleDraw), &ten = product::Row(product::kMarbleDraws10);
    // Covers the batch of ten and one single draw, so the third attempt below is the one that
    // fails.
    user().SetBlueCoin(ten.costamount + one.costamount);
    user().SetMarbleGachaCount(0);
    OpenShop();
    // The stage is changed with the shop already open, here and again further down, so the lock
    // has to be judged at the press and not when the shop is built. Reaching the unlock stage
    // itself is not enough; one stage more is.
    user().SetAchMaxStage(GameRule::ContentsUnlockMarble);
    for (const char* row : {"ShopMarbleChestSlot", "ShopBlueCoinSlot"}) {
        game.Press(row);
        EXPECT_EQ(Toast(), TextOf("message_needmarbleunlock"));
        EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    }

    user().SetAchMaxStage(GameRule::ContentsUnlockMarble + 1);
    Buy("ShopMarbleChestSlot[1]");
    WaitForReveal();
    EXPECT_EQ(std::ssize(game.FindAll("MarbleGachaMultipleRewardPopup/MarbleSlot")), ten.productamount);
    game.Press("PurchaseAgain");
    WaitForReveal();
    EXPECT_EQ(game.FindAll("MarbleGachaMultipleRewardPopup/MarbleSlot").size(), 1u);
    game.Press("PurchaseAgain");
    EXPECT_EQ(Toast(), TextOf("message_notenoughbluecoin"));
    EXPECT_EQ(user().MarbleGachaCount(), ten.productamount + 1);
    EXPECT_EQ(game.Text("Label_MarbleAmount"), "0");
}

TEST_F(ShopTest, GemsBuyBlueCoinsAndTheGoldOfWholeKills) {
    // A pack is worth whole kills only. With 7 gold a kill, a pack of 25 pays for two of them, 14
    // gold, and a pack of 5 does not reach one and pays 0.
    EXPECT_EQ(product::GoldOfPack(25, 7), 14);
    EXPECT_EQ(product::GoldOfPack(5, 7), 0);

    const auto &coins = product::Row(product::kBlueCoinPacks[0]), &gold = product::Row(product::kGoldPacks[0]);
    user().SetBlueCoin(0);
    user().SetGem(coins.costamount + gold.costamount);
    OpenShop();
    Buy("ShopBlueCoinSlot");
    EXPECT_EQ(game.Text("RewardSlot1/Label_Amount"), Format("x{0}", coins.productamount));
    EXPECT_EQ(game.Text("Label_MarbleAmount"), std::to_string(coins.productamount));
    game.Back();

    game.Press("ShopResourceSlot");
    // Gold is cleared right before the confirming press, so that what the user holds afterwards is
    // the pack's gold and nothing earned earlier.
    user().SetGold(0);
    game.Press("PurchaseConfirmPopup/Confirm");
    // The worth of a kill depends on the stage the player was last on, so the expected gold is
    // worked out from that stage's row.
    const double perKill = DataTableManager::Instance().StageTableDic[user().LastStage()].rewardgold;
    EXPECT_EQ(user().Gold(), product::GoldOfPack(gold.productamount, perKill));
    EXPECT_EQ(user().Gem(), 0);
}

TEST_F(ShopTest, TheLastDrawLevelPaysOnceItsDrawsAreMade) {
    const auto levels = DataTableManager::Instance().GachaLevelTable.dataArray;
    // The last row stands for the finished state and has no claim of its own, so the last level
    // that pays is the one before it. The table needs at least two rows for this.
    const GachaLevelTableData& last = levels[levels.size() - 2];
    user().SetGachaLevel(last.index);
    // One draw short of what this level asks for, to test the boundary from below.
    user().SetGachaCount(last.gachacount - 1);
    OpenShop();
    game.Press("ButtonChestSpecialReward");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgacha"));

    user().SetGachaCount(levels.back().gachacount);
    game.Press("ButtonChestSpecialReward");
    EXPECT_TRUE(user().FindArtifact(last.rewardartifactindex));
    game.Back();
    EXPECT_EQ(game.Text("Label_GachaCount"), TextOf("shop_gachalevelmax"));
    game.Press("ButtonChestSpecialReward");
    EXPECT_EQ(Toast(), TextOf("message_gachalevelmax"));
    // The press at the highest level granted nothing more: the one copy is the reward claimed
    // before it.
    EXPECT_EQ(ArtifactCopies(), 1);
}

TEST_F(ShopTest, TheOddsListEveryPrizeAndAddUp) {
    OpenShop();
    const auto& tables = DataTableManager::Instance();
    // The expected number of labels comes from the tables, so a prize added to the data must also
    // turn up in the list.
    for (const auto& [button, count] : {std::pair{"ButtonGachaInfo", tables.ArtifactTableDic.Count()},
                                        std::pair{"ButtonMarbleGachaInfo", tables.MarbleTableDic.Count()}}) {
        game.Press(button);
        ASSERT_EQ(std::ssize(game.FindAll("Label_Probability")), count);
        double percent = 0;
        // std::stod reads the number at the front of the label and ignores what follows it, such
        // as a percent sign.
        for (int i = 0; i < count; ++i) percent += std::stod(game.Text(Format("Label_Probability[{0}]", i)));
        // Rounding to one decimal can move a label by up to 0.05, so the tolerance grows with the
        // number of rows: 20 rows may be off by 1 in total.
        EXPECT_NEAR(percent, 100, 0.05 * count);
        game.Back();
    }
}

TEST_F(ShopTest, PendingOffersLightTheShopFromTheStartUntilTheirTabIsOpened) {
    // Both marks are set before the game starts, because the dots must be lit without anything
    // happening in the shop first.
    user().AddTempNoti("FreeGem");
    user().AddTempNoti("RebirthShop");
    OpenShop();
    EXPECT_TRUE(game.Shown("ShopNoti_GemShop"));
    EXPECT_TRUE(game.Shown("ShopNoti_RebirthShop"));
    for (const auto& [tab, dot] : {std::pair{"ShopPopup/Button_Gem", "ShopNoti_GemShop"},
                                   {"ShopPopup/Button_Rebirth", "ShopNoti_RebirthShop"}}) {
        // Checked at the top of both rounds: in the second the gem tab has been opened already,
        // and the rebirth offer alone must keep the lobby badge lit.
        EXPECT_TRUE(NotiManager::Instance().IsOn(Badge::LobbyNoti_Shop)) << tab;
        game.Press(tab);
        EXPECT_FALSE(game.Shown(dot));
    }
    EXPECT_FALSE(NotiManager::Instance().IsOn(Badge::LobbyNoti_Shop));
    EXPECT_FALSE(user().HasTempNoti("FreeGem") || user().HasTempNoti("RebirthShop"));
}

TEST_F(ShopTest, APricedProductIsGrantedOnlyOnceItsSheetIsConfirmedAndThenSaved) {
    const int pack = product::kGemPacks[1];
    user().SetGem(0);
    user().AddTempNoti("FreeGem");
    OpenShop();
    game.Press("ShopPopup/Button_Gem");
    EXPECT_FALSE(user().HasTempNoti("FreeGem"));
    // Opening the tab changed the user data. Saves still running from before would make the idle
    // check after the cancel meaningless.
    WaitForSaves();

    // The sheet shows what is bought and its price, and a cancel grants nothing.
    game.Press("ShopGemSlot[1]");
    EXPECT_THAT(game.Popups(), ElementsAre("PurchaseSheet", "ShopPopup"));
    EXPECT_EQ(game.Text("PurchaseSheet/Label_Name"), TextOf(product::NameKey(pack)));
    EXPECT_EQ(game.Text("PurchaseSheet/Label_Price"), TextOf(product::PriceKey(pack)));
    game.Press("PurchaseSheet/Cancel");
    game.Wait(0.1);
    EXPECT_THAT(game.Popups(), ElementsAre("ShopPopup"));
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_THAT(user().ProductPurchaseList(), testing::IsEmpty());
    EXPECT_TRUE(BackendSaver::Instance().IsIdle());

    game.Press("ShopGemSlot[1]");
    game.Press("PurchaseSheet/Buy");
    // The save is already under way right after the press, with no wait in between.
    EXPECT_FALSE(BackendSaver::Instance().IsIdle());
    EXPECT_EQ(user().Gem(), product::Row(pack).productamount);
    game.Back();

    // However fast the presses come, one sheet asks and one purchase is granted.
    PressTwiceInOneFrame(game, "ShopGemSlot[1]");
    EXPECT_EQ(game.FindAll("PurchaseSheet").size(), 1u);
    PressTwiceInOneFrame(game, "PurchaseSheet/Buy");
    // Twice the amount is one pack from the purchase above and one from the double press. A second
    // grant for that double press would make it three.
    EXPECT_EQ(user().Gem(), 2 * product::Row(pack).productamount);
    EXPECT_THAT(user().ProductPurchaseList(), ElementsAre(ProductPurchase{pack, 2}));
}

TEST_F(ShopTest, PackagesFollowOneAnotherUntilTheLastOfEachSeriesIsSoldOut) {
    user().SetGem(0);
    OpenShop();
    game.Press("Button_Package");
    // Reads the slots anew at each call, so the same lambda gives the shelf before and after the
    // purchases.
    const auto shelf = [&] { return IndicesShown<ShopPackageSlot>("ShopPackageSlot"); };
    // One entry for each of the four rows. Buying an offer puts the next of its series in the same
    // row, so the row number stays valid throughout the loop.
    EXPECT_THAT(shelf(), ElementsAre(9004001, 9005002, 9005003, 9005011));
    for (int row = 0; row < 4; ++row) {
        // A sold-out offer stays on the shelf with a stamp in place of its price.
        const std::string button = Format("ShopPackageSlot[{0}]/PurchaseButton", row);
        while (game.Shown(button)) {
            // The ASSERT lines also end the loop: if a purchase did not go through, the button
            // would stay and the loop would press it for ever.
            ASSERT_TRUE(game.Require(button).Get<Button>()->interactable);
            game.Press(button);
            game.Press("PurchaseSheet/Buy");
            ASSERT_EQ(game.Popups().front(), "PurchaseResultPopup");
            game.Back();
        }
    }
    EXPECT_THAT(shelf(), ElementsAre(9004001, 9005023, 9005026, 9005014));
    EXPECT_EQ(game.FindAll("AlreadyPurchased").size(), 4u);
    // The gems of the purchases add up to 16000 + 80000 + 40000 = 136000, with the balance set to
    // 0 at the start.
    EXPECT_EQ(user().Gem(), 4 * 4000 + 4 * 20000 + 4000 + 8000 + 12000 + 16000);
    EXPECT_TRUE(AdsManager::isAdsRemoveStatus);
    EXPECT_GT(FindByIndex(user().DailyMission(), 5001005)->Progress, 0);

    game.Relaunch();
    game.Start();
    // After a relaunch both the inventory and the stats must know the artifacts, since the
    // purchase flag in CharacterStats is checked apart from ownership.
    for (int artifact = 4001017; artifact <= 4001024; ++artifact) {
        EXPECT_TRUE(user().FindArtifact(artifact));
        EXPECT_TRUE(CharacterStats::Instance().IsPackagePurchased(artifact));
    }
}

}  // namespace
}  // namespace mirelo
