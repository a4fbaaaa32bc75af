/*
 * Builds the shop sheet with its four views stacked on one another and a tab bar that shows one at
 * a time. The ShopView array links the two: a tab's number is the index of its view, so the stack,
 * the tabs and the View enum must keep the same order. While the shop is enabled the lobby behind
 * it is made transparent.
 */
#include "meta/shop/shop_popup.h"

#include "engine/ui/canvas_group.h"
#include "meta/shop/shop_view_item.h"
#include "meta/shop/shop_views.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// A shopper wants to read the balances, so the scrim fades out below them.
void KeepOffResourceBar(Node& scrim) {
    // The scrim now starts kCell lower. The strip added below sits just above that new edge and
    // runs from clear to the scrim's colour.
    scrim.EditStyle().margin.top = kit::kCell;
    kit::Rounded(kit::kScrim.WithAlpha(0), 0)
        .Edit<Box>([](Box& fade) { fade.bottomColor = kit::kScrim; })
        .Height(kit::kSmallIcon)
        .Cover()
        .AlignY(0)
        .Offset({0, -kit::kSmallIcon})
        .Into(scrim);
}

}  // namespace

void ShopPopup::Build() {
    Widget views = Stack(Embed(FIELD(ShopView_Gem)).Hidden(), Embed(FIELD(ShopView_Item)).Hidden(),
                         Embed(FIELD(ShopView_Package)).Hidden(), Embed(FIELD(ShopView_Rebirth)).Hidden());
    // Children are taken by position, so child 0 has to be the gem view, child 1 the item view and
    // so on, as in View.
    for (int i = 0; i < kViewCount; ++i) ShopView[i] = &views.node().Child(i);

    std::vector<Widget> tabs;
    const auto addTab = [&](std::string_view key, std::string_view sprite, Field<Button> button) -> Widget& {
        // Read before the tab is added, so the first call gets 0, which is kGemView. The lambda
        // copies the number because it is called after this local is gone.
        const int view = static_cast<int>(tabs.size());
        return tabs.emplace_back(kit::Tab(key, sprite, [=, this] { return ShopView[view]->IsActive(); })
                                     .OnPress(ACTION(ShowShopView, view))
                                     .Bind(button));
    };
    // The badge is added at once, as the returned reference may dangle when the next tab makes the
    // vector grow.
    addTab("shop_gemshop", "Icon_Gem", FIELD(Button_Gem)).Add(kit::BadgeDot(Badge::ShopNoti_GemShop));
    addTab("shop_itemshop", "Icon_9002001", FIELD(Button_Item));
    addTab("shop_packageshop", "Menu_gift", FIELD(Button_Package));
    addTab("shop_rebirthtab", "Menu_rebirth", FIELD(Button_Rebirth)).Add(kit::BadgeDot(Badge::ShopNoti_RebirthShop));

    kit::Sheet(node(), "shop_header", Column(views.Grow(), kit::TabBar(std::move(tabs))));
    KeepOffResourceBar(*node().FindDescendant("Scrim"));
}

void ShopPopup::ShowShopView(int index) {
    for (int i = 0; i < kViewCount; ++i) ShopView[i]->SetActive(i == index);
}

void ShopPopup::OnEnable() {
    MainScene::Instance().LobbyObject->SetAlpha(0);
}

void ShopPopup::OnDisable() {
    // Undoes OnEnable; without it the lobby would stay invisible after the shop closes.
    MainScene::Instance().LobbyObject->SetAlpha(1);
    SimplePopupDisableOnly::OnDisable();
}

}  // namespace mirelo
