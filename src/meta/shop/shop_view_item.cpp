/*
 * Builds and refreshes the tab with artifact draws, marble draws, blue coin packs and gold packs.
 * Build embeds the slots and stores pointers to them; OnEnable then calls Init, which refreshes
 * every part from the player's data. Each part also has its own update method, so a purchase can
 * refresh just what it changed. The draw level reward is handled here as well: NextDrawLevel finds
 * the level to claim, and both the display and the claim button depend on it.
 */
#include "meta/shop/shop_view_item.h"

#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/toasts.h"
#include "growth/slots/artifact_slot.h"
#include "meta/rewards/gacha.h"
#include "meta/shop/balance_pill.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_chest_slot.h"
#include "meta/shop/shop_look.h"
#include "meta/shop/shop_resource_slot.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// Null once all are claimed: the table's last row only marks the end.
const GachaLevelTableData* NextDrawLevel() {
    const auto& levels = DataTableManager::Instance().GachaLevelTableDic;
    const int level = UserDataManager::Instance().GachaLevel();
    // With four rows, levels 0 to 2 look up their row and level 3 gives null.
    return level < levels.Count() - 1 ? levels.Find(level) : nullptr;
}

// Three of the best prizes, one in front, and the button that tells their odds.
Widget Lineup(std::string_view left, std::string_view middle, std::string_view right, Action showOdds) {
    Widget prizes = Stack(kit::Rays(kit::kHugeIcon), kit::Icon(left, kit::kSmallCell).Align(kBottomLeft),
                          kit::Icon(right, kit::kSmallCell).Align(kBottomRight),
                          kit::Bobbing(kit::Icon(middle, kit::kLargeIcon).Align(kBottom)));
    return Row(prizes.Size(2 * kit::kCell, kit::kCell),
               kit::IconButton("Kit_help").OnPress(std::move(showOdds)).AlignY(0))
        .Gap(0);
}

}  // namespace

void ShopView_Item::Build() {
    // Called once for each place in ShopBlueCoinSlot, so kBlueCoinPacks needs at least as many
    // entries as that array. The same holds for the gold packs below.
    const auto blueCoins = [this](int i) {
        return Embed(FIELD(ShopBlueCoinSlot[i]), product::kBlueCoinPacks[i], ResType::BlueCoin);
    };
    const auto gold = [this](int i) {
        return Embed(FIELD(ShopResourceSlot[i]), product::kGoldPacks[i], ResType::Gold);
    };
    shop::Page(Column(BuildArtifactShelf(), BuildMarbleShelf(), shop::ShelfTitle("shop_bluecoinpacks"),
                      shop::Shelf(Repeat(std::ssize(ShopBlueCoinSlot), blueCoins)), shop::ShelfTitle("shop_goldpacks"),
                      shop::Shelf(Repeat(std::ssize(ShopResourceSlot), gold))))
        .Into(node());
    // Slot 0 is the row built for kArtifactDraw, and for marbles the one for kMarbleDraw. The
    // slots must already be embedded when their buttons are looked up.
    ShopGachaMultipleButton = ShopChestSlot[0]->node().GetInChildren<Button>();
    ShopMarbleGachaButton = ShopMarbleChestSlot[0]->node().GetInChildren<Button>();
}

Widget ShopView_Item::BuildArtifactShelf() {
    return Column(shop::Banner(ColorManager::Grade4, product::NameKey(product::kArtifactDraw),
                               product::DetailKey(product::kArtifactDraw),
                               Lineup("Icon_4001022", "Icon_4001025", "Icon_4001027", ACTION(ButtonGachaInfo))),
                  Row(Embed(FIELD(ShopChestSlot[0]), product::kArtifactDraw, Gacha::Artifacts()).Grow(),
                      Embed(FIELD(ShopChestSlot[1]), product::kArtifactDraws10, Gacha::Artifacts()).Grow()),
                  BuildDrawLevel());
}

Widget ShopView_Item::BuildDrawLevel() {
    Widget progress = Column(kit::Line("shop_gachalevel").TextAlign(0),
                             kit::Gauge(FIELD(Image_GachaGauge), kit::kMain, FIELD(Label_GachaCount)));
    Widget claim = kit::ConfirmButton("common_claim").OnPress(ACTION(ButtonChestSpecialReward)).Width(kit::kLargeCell);
    // Fetched before claim is moved into the card below. UpdateChestSpecialRewardData recolours
    // the button through this pointer.
    claimFace = claim.node().Get<Graphic>();
    return kit::Card(
        Row(Embed(FIELD(ArtifactSlot)).Size(kit::kSmallCell), progress.Gap(kit::kSmallGap).Grow(), std::move(claim)));
}

Widget ShopView_Item::BuildMarbleShelf() {
    return Column(shop::Banner(kit::kInfo, product::NameKey(product::kMarbleDraw),
                               product::DetailKey(product::kMarbleDraw),
                               Lineup("Icon_1501015", "Icon_1501010", "Icon_1501020", ACTION(ButtonMarbleGachaInfo))),
                  Row(Embed(FIELD(ShopMarbleChestSlot[0]), product::kMarbleDraw, Gacha::Marbles()).Grow(),
                      Embed(FIELD(ShopMarbleChestSlot[1]), product::kMarbleDraws10, Gacha::Marbles()).Grow()),
                  BalancePill(ResType::BlueCoin, FIELD(Label_MarbleAmount)))
        .Margin(Insets{0, kit::kLargeGap, 0, 0});
}

// From the top, where the tutorials point.
void ShopView_Item::OnEnable() {
    node().GetInChildren<ScrollList>()->ScrollTo(0);
    // Runs each time the tab is enabled, so changes made elsewhere show when the player comes
    // back.
    Init();
}

void ShopView_Item::Init() {
    UpdateChestData();
    UpdateMarbleChestData();
    UpdateResourceData();
    UpdateBlueCoinData();
    UpdateChestSpecialRewardData();
}

void ShopView_Item::UpdateChestData() {
    for (auto* row : ShopChestSlot) row->Init();
}

void ShopView_Item::UpdateMarbleChestData() {
    for (auto* row : ShopMarbleChestSlot) row->Init();
}

void ShopView_Item::UpdateResourceData() {
    for (auto* row : ShopResourceSlot) row->Init();
}

// Separate from the other updates because ShopResourceSlot::Purchase calls it after selling blue
// coins.
void ShopView_Item::UpdateBlueCoinData() {
    for (auto* row : ShopBlueCoinSlot) row->Init();
    Label_MarbleAmount->SetText(std::to_string(UserDataManager::Instance().BlueCoin()));
}

void ShopView_Item::UpdateChestSpecialRewardData() {
    const GachaLevelTableData* next = NextDrawLevel();
    const int draws = UserDataManager::Instance().GachaCount();
    ArtifactSlot->node().SetActive(next != nullptr);
    // Only the colour tells whether the reward is ready. The button can be pressed either way, and
    // ButtonChestSpecialReward makes its own checks.
    claimFace->color = next && draws >= next->gachacount ? kit::kConfirm : kit::kRaised;
    // With no level left there is no threshold to divide by and no artifact to show, so the gauge
    // is set full and the rest is skipped.
    if (!next) {
        Label_GachaCount->SetKey("shop_gachalevelmax");
        Image_GachaGauge->fillAmount = 1;
        return;
    }
    Label_GachaCount->SetText(Format("{0}/{1}", draws, next->gachacount));
    // Both counts are cast because an integer division would give 0 for 30 of 50 draws, where the
    // gauge needs 0.6.
    Image_GachaGauge->fillAmount = static_cast<float>(draws) / static_cast<float>(next->gachacount);
    Gacha::Artifacts().FillCell(ArtifactSlot->node(), next->rewardartifactindex);
}

void ShopView_Item::ButtonChestSpecialReward() {
    UserDataManager& user = UserDataManager::Instance();
    // Kept from before the level rises, so the reward and the popup below both refer to the level
    // being claimed.
    const GachaLevelTableData* next = NextDrawLevel();
    // Null has to be ruled out first, since the next test reads the row.
    if (!next) return ToastRefusal("message_gachalevelmax");
    if (user.GachaCount() < next->gachacount) return ToastRefusal("message_notenoughgacha");

    RewardManager::Instance().GetArtifact(next->rewardartifactindex, 1);
    user.AddGachaLevel(1);
    // Saved after both changes, so the artifact and the raised level are stored together.
    user.SaveToServerData(false, false, false);
    PopupManager::Instance().Show_GachaRewardPopup(next->rewardartifactindex);
    // Looks up the new level. One press claims one level, so if the draws already reach the next
    // threshold the button keeps its confirm colour for another claim.
    UpdateChestSpecialRewardData();
}

void ShopView_Item::ButtonGachaInfo() {
    PopupManager::Instance().Show_GachaInfoPopup();
}

void ShopView_Item::ButtonMarbleGachaInfo() {
    PopupManager::Instance().Show_MarbleGachaInfoPopup();
}

}  // namespace mirelo
