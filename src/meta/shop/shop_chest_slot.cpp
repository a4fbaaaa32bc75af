/*
 * Shows one offer of draws and, once confirmed, buys from the Gacha it was given and presents the
 * result. That Gacha also decides the currency icon and the colour, so one class serves artifacts
 * and marbles.
 */
#include "meta/shop/shop_chest_slot.h"

#include "core/color_manager.h"
#include "meta/rewards/gacha.h"
#include "meta/shop/shop_look.h"

namespace mirelo {

void ShopChestSlot::Build() {
    Widget offer = Column(kit::Heading().Bind(FIELD(Label_Name)), shop::PriceTag(FIELD(Label_Cost), gacha.Currency()));
    shop::Showcase(gacha.Currency() == ResType::Gem ? ColorManager::Grade4 : kit::kInfo)
        .Add(Row(shop::Art(FIELD(Image_Icon), kit::kLargeCell), offer.Grow()).Gap(kit::kSmallGap))
        .OnPress(ACTION(ShowPurchaseConfirm))
        .Into(node());
}

void ShopChestSlot::Purchase() {
    gacha.Present(gacha.Buy(index));
}

}  // namespace mirelo
