/*
 * Builds a reveal with a bobbing icon, a name and a description, then fills it for one product and
 * plays it. Init uses the labels, the image and the Reveal that Build stored, so Build has to come
 * first.
 */
#include "meta/shop/purchase_result_popup.h"

#include "core/resource_manager.h"
#include "meta/rewards/reveal.h"
#include "meta/shop/products.h"
#include "shell/kit/kit.h"

namespace mirelo {

void PurchaseResultPopup::Build() {
    reveal = &node().Add<Reveal>(RevealParts{
        .header = kit::Title("purchaseresult_header"),
        .prize = Stack(kit::Bobbing(kit::Icon(kPrizeSide).Bind(FIELD(Image_Icon)))).Pad(kit::kMediumIcon),
        .details = Column(kit::Banner().Bind(FIELD(Label_Name)), kit::Body().Bind(FIELD(Label_Description)))});
}

void PurchaseResultPopup::Init(int productIndex) {
    Image_Icon->SetSprite(ResourceManager::GetIcon(productIndex));
    Label_Name->SetKey(product::NameKey(productIndex));
    Label_Description->SetKey(product::SummaryKey(productIndex));
    // Played last, when the picture and both texts already belong to this product.
    reveal->Play({&Image_Icon->node()});
}

}  // namespace mirelo
