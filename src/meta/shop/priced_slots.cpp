/*
 * Builds and fills the shop rows of gem packs, packages and passes. Build lays out the widgets and
 * binds the pointers; Init writes texts, prices and the sold-out state through them, so it must
 * come later and run again when a purchase is recorded. LimitedSlot holds what packages and passes
 * share, and packages add the choice of whether the row appears at all. A press hands the slot's
 * index to IAPManager.
 */
#include "meta/shop/priced_slots.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "data/data_tables.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_look.h"
#include "player/stat_sources.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// In the order of kGemPacks, which also sets the length: a pack added there without a colour here
// would get a default Color.
constexpr std::array<Color, product::kGemPacks.size()> kColorsOfGemPacks{ColorManager::Grade3, ColorManager::Grade3,
                                                                         ColorManager::Grade4, ColorManager::Grade4,
                                                                         ColorManager::Grade5, ColorManager::Grade5};

// A package with an artifact wears the colour of its grade.
Color ColorOfPackage(int index) {
    const auto bundle = std::ranges::find(kArtifactPackages, index, &ArtifactPackage::product);
    // Without an artifact, the removal of advertisements gets a colour of its own and the other
    // packages share Grade4.
    if (bundle == kArtifactPackages.end()) return index == product::kRemoveAds ? kit::kInfo : ColorManager::Grade4;
    return ColorManager::SetGradeColor(DataTables::Shared().ArtifactTableDic[bundle->artifact].grade);
}

}  // namespace

void PricedSlot::ButtonPurchase() {
    IAPManager::Instance().Buy(index);
}

void ShopGemSlot::Build() {
    Widget bonus = kit::Outlined(kit::kDanger, Box::kRound)
                       .Pad(kit::kGap, kit::kOutline)
                       .Add(kit::Caption().Bind(FIELD(Label_Bonus)));
    // The place in kGemPacks picks the colour: 9001003 is at place 2 and gets Grade4. The index
    // must be one of the packs, since a failed search gives 6, one past the last colour.
    const auto tier = std::ranges::find(product::kGemPacks, index) - product::kGemPacks.begin();
    shop::ProductCard(kColorsOfGemPacks[tier], FIELD(Label_Name), FIELD(Image_Icon), shop::PriceTag(FIELD(Label_Cost)))
        .Add(bonus.Float(kTopRight, {kit::kSmallGap, -kit::kSmallGap}).Bind(FIELD(BonusTag)))
        .OnPress(ACTION(ButtonPurchase))
        .Into(node());
}

void ShopGemSlot::Init() {
    ShowSummaryAndIcon();
    Label_Cost->SetKey(product::PriceKey(index));
    // The first and smallest index of the packs goes without a bonus tag.
    BonusTag->SetActive(index != product::kGemPacks.front());
    Label_Bonus->SetKey(product::DetailKey(index));
}

// Binds the pointers that LimitedSlot::Init writes through, so the Build of a subclass has to call
// it.
void LimitedSlot::BuildRow(Color color) {
    Widget buy = kit::PlateButton(kit::kConfirm, kit::Heading().Bind(FIELD(Label_Cost)))
                     .Size(kit::kLargeCell, kit::kButtonHeight)
                     .OnPress(ACTION(ButtonPurchase))
                     .Bind(FIELD(PurchaseButton));
    Widget words = Column(kit::Body().Bind(FIELD(Label_Description)).TextAlign(0),
                          kit::Note().Bind(FIELD(Label_Description2)).TextAlign(0).Colored(kit::kMain));
    Widget offer = Column(kit::Title().Bind(FIELD(Label_Name)).TextAlign(0),
                          Row(words.Gap(kit::kSmallGap).Justify(0).Grow(), buy.AlignY(1)).Grow());
    // Stamped over the price, so that the name and the words stay readable under the shade.
    Widget stamp = kit::Outlined(kit::kDanger)
                       .Pad(kit::kGap, kit::kSmallGap)
                       .Add(kit::Heading("shop_soldout"))
                       .Align(kCentre)
                       .Width(kit::kLargeCell);
    stamp.node().rotation = -8;
    // The shade covers the whole panel, so the stamp has to find the price by itself. Its box has
    // the size of the buy button, and its margins add the panel's padding to the offer's margin:
    // kGap + kSmallGap on the right, kLargeGap + kSmallGap below. Change these together, or the
    // stamp misses the button.
    shop::Showcase(color)
        .Pad(kit::kGap, kit::kLargeGap)
        .Add(Row(shop::Art(FIELD(Image_Icon), kit::kHugeIcon), offer.Gap(kit::kSmallGap).Margin(kit::kSmallGap).Grow()),
             kit::Shine(FIELD(ShinyEffect)),
             kit::Rounded(kit::kInk.WithAlpha(0.6f))
                 .Cover()
                 .Add(Stack(std::move(stamp))
                          .Size(kit::kLargeCell, kit::kButtonHeight)
                          .Align(kBottomRight)
                          .Margin(Insets{0, 0, kit::kGap + kit::kSmallGap, kit::kLargeGap + kit::kSmallGap}))
                 .Bind(FIELD(AlreadyPurchased)))
        .Into(node());
}

void LimitedSlot::Init() {
    Label_Name->SetKey(product::NameKey(index));
    Label_Description->SetKey(product::SummaryKey(index));
    Label_Description2->SetKey(product::DetailKey(index));
    Label_Cost->SetKey(product::PriceKey(index));
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));

    const int bought = UserDataManager::Instance().PurchaseCount(index);
    // Once set, the flag stays set for the life of the slot. With a maxcount of 2, one purchase
    // leaves the product on sale and the second sells it out. The check for `bought > 0` keeps a
    // maxcount of 0 from reading as sold out before the first purchase.
    isAlreadyPurchased |= bought > 0 && bought >= product::Row(index).maxcount;
    PurchaseButton->interactable = !isAlreadyPurchased;
    PurchaseButton->node().opacity = isAlreadyPurchased ? 0 : 1;  // the stamp takes its place
    AlreadyPurchased->SetActive(isAlreadyPurchased);
    isAlreadyPurchased ? ShinyEffect->SetEnabled(false) : ShinyEffect->Play();
}

void ShopPackageSlot::Build() {
    BuildRow(ColorOfPackage(index));
}

void ShopPackageSlot::Init() {
    // Comes first, because the last line needs the isAlreadyPurchased that it works out.
    LimitedSlot::Init();
    const ShopTableData& row = product::Row(index);
    const int before = UserDataManager::Instance().PurchaseCount(row.preconditionindex);
    // A precondition of 0 means offered from the start. Otherwise the purchases of the package
    // named there are measured against this row's maxcount, and at least one is required.
    const bool isOffered = row.preconditionindex == 0 || (before > 0 && before >= row.maxcount);
    // A sold-out 9005021 leaves the shelf, while 9005023 stays on it under the stamp. The index
    // must be in kPackages, because the result of the lookup is used without a null check.
    node().SetActive(isOffered && (!isAlreadyPurchased || product::FindPackage(index)->staysOnShelf));
}

// Passes keep the inherited Init, so a sold-out one stays visible under its stamp.
void ShopPassSlot::Build() {
    BuildRow(ColorManager::Grade5);
}

}  // namespace mirelo
