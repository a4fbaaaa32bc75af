/*
 * Runs a rebirth shop row: it shows how many purchases are left, takes payment in gems or by
 * advertisement, and draws the reward. ButtonPurchase first turns away what cannot be bought, then
 * goes one of two ways. A priced row passes through the confirmation popup to Purchase, a free one
 * through ClaimAfterAds, and both end in ClaimSuccess. Init works out the remaining stock that the
 * next press relies on.
 */
#include "meta/shop/shop_rebirth_product_slot.h"

#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/toasts.h"
#include "meta/quests/quest_chests.h"
#include "meta/rewards/chest_reward_popup.h"
#include "meta/rewards/chest_select_popup.h"
#include "meta/rewards/gacha.h"
#include "meta/shop/offer_row.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_look.h"
#include "player/ads_manager.h"
#include "player/analytics_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// Matched by position to product::kRebirthOffers, so reordering the offers means reordering the
// colours.
constexpr std::array<Color, product::kRebirthOffers.size()> kColorsOfOffers{
    ColorManager::Grade3, ColorManager::Grade3, ColorManager::Grade5, ColorManager::Grade4, ColorManager::Grade4};

int CurrentQuest() {
    // A quest number above maxQuest is treated as maxQuest, for the table lookup as well as for
    // the skill draw.
    return std::min(UserDataManager::Instance().Quest(), GameRule::maxQuest);
}

// True if at least one skill in the quest's pool is below the maximum level, and false for an
// empty pool.
bool CanGrowFrom(const QuestTableData& quest) {
    return std::ranges::any_of(
        quest.skillindexpool, [](int skill) { return UserDataManager::Instance().SkillLevel(skill) < kSkillMaxLevel; });
}

// A skill outside the quest's pool cannot be drawn yet, and nobody should pay for an empty chest. The refusal says
// whether later quests have skills to give.
std::string_view SkillChestRefusal() {
    const DataTables& tables = DataTableManager::Instance();
    const int quest = CurrentQuest();
    // An empty result means that the chest may be sold.
    if (CanGrowFrom(tables.QuestTableDic[quest])) return {};
    // Suppose the player is at quest 5 and its pool is at the maximum. If quest 8 has a skill that
    // can still grow, the answer is "message_skillsatbest"; if no later quest has one, it is
    // "message_nomoreskill".
    const bool later = std::ranges::any_of(
        tables.QuestTable.dataArray, [&](const QuestTableData& row) { return row.index > quest && CanGrowFrom(row); });
    return later ? "message_skillsatbest" : "message_nomoreskill";
}

// A producttype not named here draws nothing, so a new kind of offer needs its own branch.
void DrawAndPresent(std::string_view producttype) {
    RewardManager& rewards = RewardManager::Instance();
    if (producttype == "Item") {
        ChestRewardPopup::ShowItem(rewards.GetItem(rewards.ItemGachaByRebirthGradeResult()));
    } else if (producttype == "Skill") {
        PopupManager::Instance().Show_ChestSelectPopup().Init(DrawSkillChoice(CurrentQuest()));
    } else if (producttype == "Artifact" || producttype == "Marble") {
        const Gacha& gacha = producttype == "Marble" ? Gacha::Marbles() : Gacha::Artifacts();
        gacha.Present(gacha.Draw(1));
    }
}

}  // namespace

void ShopRebirthProductSlot::Build() {
    const auto& offers = product::kRebirthOffers;
    // For a product that is not among the offers, place equals the number of offers and at() below
    // throws.
    const auto place = std::ranges::find(offers, index, &product::RebirthOffer::index) - offers.begin();
    Widget stock = Row(kit::Line("shop_left").Colored(kit::kMuted), kit::Line().Bind(FIELD(Label_Count)));
    shop::OfferRow(
        kColorsOfOffers.at(place), shop::Art(FIELD(Image_Icon), shop::kRowArtSide),
        Column(kit::Title().TextAlign(0).Bind(FIELD(Label_Name)), shop::StockPill(std::move(stock))),
        Stack(shop::AdTag().Bind(FIELD(FreeCost)), shop::PriceTag(FIELD(Label_Cost), ResType::Gem).Bind(FIELD(Cost)),
              shop::NoneLeftTag("shop_afterrebirth").Bind(FIELD(NoCount))),
        ACTION(ButtonPurchase))
        .Into(node());
}

void ShopRebirthProductSlot::Init() {
    const UserDataManager& user = UserDataManager::Instance();
    const ProductPurchase* bought = FindByIndex(user.RebirthShopPurchaseList(), index);
    maxCount = product::RebirthLimit(index, DataTableManager::Instance().RebirthTableDic[user.RebirthMaxGrade()]);
    // A product without a purchase record counts as not bought yet. With a limit of 3 and one
    // purchase, 2 remain and the label reads "2/3".
    remainCount = maxCount - (bought ? bought->Count : 0);

    CurrencySlot::Init();
    Label_Count->SetText(Format("{0}/{1}", remainCount, maxCount));
    const bool costsGems = product::Row(index).costamount > 0;
    // Exactly one of the three tags is active: the advertisement or the price while stock remains,
    // and NoCount once it is gone.
    FreeCost->SetActive(remainCount > 0 && !costsGems);
    Cost->SetActive(remainCount > 0 && costsGems);
    NoCount->SetActive(remainCount <= 0);
}

void ShopRebirthProductSlot::ButtonPurchase() {
    const ShopTableData& row = product::Row(index);
    if (remainCount <= 0) return ToastRefusal("message_availableafterrebirth");
    if (row.producttype == "Skill") {
        // Asked before either way of paying, so a refused chest costs neither gems nor the time of
        // an advertisement.
        if (const std::string_view refusal = SkillChestRefusal(); !refusal.empty()) return ToastRefusal(refusal);
    }
    if (row.costamount > 0) return ShowPurchaseConfirm();
    // Further presses are ignored while an advertisement sequence is running, so one viewing
    // cannot be started twice.
    if (!adsSequence.IsRunning()) adsSequence = StartSequence(ClaimAfterAds());
}

void ShopRebirthProductSlot::Purchase() {
    RewardManager::Instance().ConsumeCost(ResType::Gem, product::Row(index).costamount);
    ClaimSuccess();
}

Sequence ShopRebirthProductSlot::ClaimAfterAds() {
    const bool watched = co_await AdsManager::Instance().Watch();
    // An advertisement that was not watched leaves the stock as it was and gives nothing.
    if (watched) ClaimSuccess();
}

void ShopRebirthProductSlot::ClaimSuccess() {
    product::CountPurchase(UserDataManager::Instance().EditRebirthShopPurchaseList(), index);
    DrawAndPresent(product::Row(index).producttype);
    AnalyticsManager::Instance().ReportPurchaseProduct(index);
    // Comes after CountPurchase, because it reads the purchase list again to lower remainCount and
    // switch the tags.
    Init();
}

}  // namespace mirelo
