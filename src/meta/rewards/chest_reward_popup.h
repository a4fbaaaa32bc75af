// Opens a chest on one item that has just been granted.
#pragma once

#include <string>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class AwakeningMaterialList;
class ItemSlot;
class Reveal;

class ChestRewardPopup : public SimplePopupDisableOnly {
public:
    mirelo::ItemSlot* ItemSlot = nullptr;
    Label *Label_Header = nullptr, *Label_Des1 = nullptr, *Label_Des2 = nullptr;
    Reveal* ActiveAnimation = nullptr;
    AwakeningMaterialList* GetMaterialList = nullptr;

    // Opens the popup on an owned item, with its name and description. A press on the item closes it.
    static ChestRewardPopup& ShowItem(int uid, std::string_view headerKey = "chestreward_header");

    // An empty text leaves its label as it was.
    void Init(const std::string& header, const std::string& des1, const std::string& des2);

    void Build() override;
};

}  // namespace mirelo
