#include "meta/rewards/chest_reward_popup.h"

#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "growth/slots/item_slot.h"
#include "meta/rewards/reveal.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void ChestRewardPopup::Build() {
    Widget materials = Row(Repeat(kMaterialKinds, [this](int i) {
        const auto type = static_cast<ResType>(static_cast<int>(ResType::Material_1001) + i);
        return kit::Pill(kit::Amount(type, FIELD(Label_AwakeningMaterialCount[i])))
            .Pad(kit::kSmallGap)
            .Bind(FIELD(AwakeningMaterialSlot[i]));
    }));
    ActiveAnimation = &node().Add<Reveal>(
        RevealParts{.vessel = Vessel::Chest,
                    .header = kit::Title().Bind(FIELD(Label_Header)),
                    .prize = Embed(FIELD(ItemSlot)).Size(kPrizeSide),
                    .details = Column(kit::Title().Bind(FIELD(Label_Des1)), kit::Body().Bind(FIELD(Label_Des2)),
                                      materials.Justify(0.5f).Bind(FIELD(GetMaterialList))),
                    .light = [this] { return ItemSlot->Image_Grade->color; }});
}

ChestRewardPopup& ChestRewardPopup::ShowItem(int uid, std::string_view headerKey) {
    const auto& row = DataTableManager::Instance().ItemTableDic[UserDataManager::Instance().FindItem(uid)->Index];
    auto& popup = PopupManager::Instance().Show_ChestRewardPopup(LocalizationManager::Get(headerKey),
                                                                 LocalizationManager::Get("Item/" + row.name),
                                                                 LocalizationManager::Get("Item/" + row.description));
    popup.ItemSlot->Init(uid);
    popup.ItemSlot->Image_Use->SetActive(false);
    popup.ItemSlot->Button_ItemSlot->RemoveAllListeners();
    popup.ItemSlot->Button_ItemSlot->AddListener(kit::Closing(popup.node()).run);
    return popup;
}

void ChestRewardPopup::Init(const std::string& header, const std::string& des1, const std::string& des2) {
    ShowMaterials({});
    if (!header.empty()) Label_Header->SetText(header);
    if (!des1.empty()) Label_Des1->SetText(des1);
    if (!des2.empty()) Label_Des2->SetText(des2);
    ActiveAnimation->Play({&ItemSlot->node()});
}

void ChestRewardPopup::ShowMaterials(const std::array<int, kMaterialKinds>& counts) {
    for (int i = 0; i < kMaterialKinds; ++i) {
        AwakeningMaterialSlot[i]->SetActive(counts[i] > 0);
        Label_AwakeningMaterialCount[i]->SetText(Format("x{0}", counts[i]));
    }
    GetMaterialList->SetActive(std::ranges::max(counts) > 0);
}

}  // namespace mirelo
