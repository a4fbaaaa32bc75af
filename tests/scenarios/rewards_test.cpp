/*
 * These scenarios play through a chest's rewards from the player's side: they open popups through
 * PopupManager, press buttons by node path and read back both the screen and the user data. The
 * fixture prepares a player with no skills, and the tests on skill offers then work through Offer,
 * Cards and ReRolls. A reroll deals its new cards after a delay, so WaitForCards has to come
 * between the press and the next look at them.
 */
#include "core/scenes.h"
#include "data/data_table_manager.h"
#include "engine/ui/input.h"
#include "growth/common/awakening_material_list.h"
#include "growth/slots/skill_inventory_slot.h"
#include "meta/rewards/chest_reward_popup.h"
#include "meta/rewards/chest_select_popup.h"
#include "platform/ads_client.h"
#include "player/ads_manager.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFirst = 7001001, kSecond = 7002001, kThird = 7003001;

class RewardsTest : public GameTest {
protected:
    // The player is edited between login and start. A skill count of 4 is what lets an offer show
    // a reroll button: a later test lowers it to 3 and finds none.
    RewardsTest() {
        game.Login();
        BecomePlayer("middle");
        user().SetSkillEquip({});
        user().SetSkillInventory({});
        user().SetAchSkillGetCount(4);
        game.Start();
    }

    // Waits for the cards before it returns, so a caller can read or press them at once.
    void Offer(std::vector<int> skills = {kFirst, kSecond, kThird}) {
        PopupManager::Instance().Show_ChestSelectPopup().Init(std::move(skills));
        WaitForCards();
    }

    void WaitForCards() { game.Wait(1); }

    std::vector<int> Cards() const {
        std::vector<int> skills;
        for (const Node* card : game.FindAll("SkillSelectList"))
            skills.push_back(card->Get<SkillInventorySlot>()->index);
        return skills;
    }

    // The names come back in the order of this list, whatever their place on screen, and
    // ElementsAre relies on that.
    std::vector<std::string> ReRolls() const {
        std::vector<std::string> shown;
        for (const std::string name : {"AdsCost", "FreeCost", "GemCost"}) {
            if (game.Shown("ChestSelectPopup/" + name)) shown.push_back(name);
        }
        return shown;
    }
};

TEST_F(RewardsTest, TheRewardPopupShortensOnlyGoldAndDustAndHidesOnlyMinusOne) {
    // Gold is shortened by thousands, so 1500 reads 1.50a, while the same number of gems stays
    // written out.
    PopupManager::Instance().Show_RewardPopup(ResType::Gold, 1500, ResType::Gem, 1500);
    EXPECT_EQ(game.Text("RewardSlot1/Label_Amount"), "x1.50a");
    EXPECT_EQ(game.Text("RewardSlot2/Label_Amount"), "x1500");
    PopupManager::Instance().Show_RewardPopup(ResType::Dust, 2000);
    EXPECT_EQ(game.Text("RewardSlot1/Label_Amount"), "x2.00a");
    EXPECT_FALSE(game.Shown("RewardSlot2"));
    // An amount of 0 is still a reward to show. The second slot was hidden above because that call
    // named no second reward.
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, 1, ResType::Stone, 0);
    EXPECT_EQ(game.Text("RewardSlot2/Label_Amount"), "x0");
    EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup"));
}

TEST_F(RewardsTest, AChestClosedInItsSuspenseOpensCleanTheNextTime) {
    const int worn = user().ItemEquip()[0];
    // The first chest is given materials and closed 0.2 seconds in. The second gets none, so a
    // material list seen there would be left over from the first.
    ChestRewardPopup::ShowItem(worn).GetMaterialList->Init({0, 2, 0, 0});
    game.Wait(0.2);
    game.Back();

    ChestRewardPopup::ShowItem(worn);
    WaitForCards();
    EXPECT_FALSE(game.Shown("GetMaterialList"));
    EXPECT_FALSE(game.Shown("ChestRewardPopup/Image_Use"));
    game.Press("ChestRewardPopup/ItemSlot");
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(RewardsTest, AnOfferIsRerolledByAnAdvertisementThenForGemsAndThePickIsGranted) {
    // One gem short of the price, so that the single gem added later pays for exactly one reroll
    // and leaves 0.
    user().SetGem(GameRule::SkillReRollCostGem - 1);
    Offer();
    EXPECT_THAT(ReRolls(), ElementsAre("AdsCost"));
    game.Press("AdsCost");
    game.Wait(0.5);
    EXPECT_THAT(Cards(), ElementsAre(kFirst, kSecond, kThird)) << "not before the advertisement has closed";
    game.Wait(AdsClient::kCardSeconds);
    game.Back();
    WaitForCards();
    ASSERT_THAT(ReRolls(), ElementsAre("GemCost"));

    // The refused press must leave the offer open, since the same button is pressed again once the
    // gem is there.
    game.Press("GemCost");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    user().AddGem(1);
    game.Press("GemCost");
    EXPECT_EQ(user().Gem(), 0);
    WaitForCards();
    EXPECT_THAT(ReRolls(), IsEmpty());

    // After two rerolls the cards are no longer known in advance, so the expected skill is read
    // from the third card, the one pressed next.
    const int picked = Cards().at(2);
    game.Press("Button_SkillSelect[2]");
    game.Wait(0.1);
    EXPECT_THAT(user().SkillInventory(), ElementsAre(Skill{picked, 1}));
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(RewardsTest, ThereIsNoRerollWithoutAnAdvertisementAFullOfferOrFourEarlierSkills) {
    Offer();
    AdsManager::Instance().DestroyAd();
    game.Press("AdsCost");
    EXPECT_EQ(Toast(), TextOf("message_notreadytowatchads"));
    EXPECT_THAT(ReRolls(), ElementsAre("AdsCost"));
    game.Back();

    Offer({kSecond});
    EXPECT_THAT(Cards(), ElementsAre(kSecond));
    EXPECT_THAT(ReRolls(), IsEmpty());
    game.Back();

    user().SetAchSkillGetCount(3);
    Offer();
    EXPECT_THAT(ReRolls(), IsEmpty());
}

TEST_F(RewardsTest, AFreeRerollOffersTheFewSkillsThatCanStillGrow) {
    // With this product owned, the offer has FreeCost where the other tests find AdsCost.
    user().EditProductPurchaseList().push_back({9004001, 1});
    AdsManager::Instance().LoadAds();
    for (const auto& skill : DataTableManager::Instance().SkillTable.dataArray) {
        // Level 7 is the highest, so of the whole table just two skills are left to offer, one
        // card fewer than usual.
        if (skill.index != kSecond && skill.index != kThird) user().EditSkillInventory().push_back({skill.index, 7});
    }
    Offer();
    game.Press("FreeCost");
    WaitForCards();
    const std::vector<int> offered = Cards();
    ASSERT_THAT(offered, testing::UnorderedElementsAre(kSecond, kThird));
    EXPECT_THAT(ReRolls(), IsEmpty());
    // Closing without a pick grants the first card. The two may come in either order, hence the
    // check through offered instead of fixed indices.
    game.Back();
    EXPECT_EQ(user().SkillLevel(offered[0]), 1);
    EXPECT_EQ(user().SkillLevel(offered[1]), 0);
}

TEST_F(RewardsTest, ADoubleTapOnTheFreeRerollDoesNotBuyTheOneThatTakesItsPlace) {
    user().EditProductPurchaseList().push_back({9004001, 1});
    AdsManager::Instance().LoadAds();
    Offer();
    const int gems = user().Gem();
    // The place is noted before the press because the button is gone afterwards. The second tap is
    // a raw pointer event there, so it reaches whatever has taken that place.
    const Vec2 finger = game.Require("FreeCost").CanvasPosition();
    game.Press("FreeCost");
    game.Wait(0.1);
    Input::Instance().PointerDown(finger);
    Input::Instance().PointerUp(finger);
    WaitForCards();
    EXPECT_EQ(user().Gem(), gems);
    EXPECT_THAT(ReRolls(), ElementsAre("GemCost"));
}

TEST_F(RewardsTest, AnOpenOfferGrantsItsFirstSkillOnceOnAReloadAndOnQuitting) {
    Offer();
    Engine::Instance().LoadScene(kMainScene);
    game.Wait(0.1);
    EXPECT_THAT(user().SkillInventory(), ElementsAre(Skill{kFirst, 1}));

    // The skill is already at level 1 from the reload, so one more grant makes 2, and a double
    // grant would show as 3.
    Offer();
    game.Relaunch();
    game.Start();
    EXPECT_THAT(user().SkillInventory(), ElementsAre(Skill{kFirst, 2}));
}

}  // namespace
}  // namespace mirelo
