// The row of a marble in its tab and in the book.
#pragma once

#include "growth/slots/counted_row.h"

namespace mirelo {

class MarbleSlot;

class MarbleInventorySlot : public CountedRow {
public:
    Button* Button_MarbleInventorySlot = nullptr;
    mirelo::MarbleSlot* MarbleSlot = nullptr;

    void Init(int marbleIndex);
    void BookInit(int marbleIndex);
    void RegisterBook();

    void Build() override;

private:
    void OpenPopupOnPress(bool isBook);
};

}  // namespace mirelo
