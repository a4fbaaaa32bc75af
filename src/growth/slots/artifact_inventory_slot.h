// The row of an artifact in its tab and in the book.
#pragma once

#include "growth/slots/counted_row.h"

namespace mirelo {

class ArtifactSlot;

class ArtifactInventorySlot : public CountedRow {
public:
    Button* Button_ArtifactInventorySlot = nullptr;
    mirelo::ArtifactSlot* ArtifactSlot = nullptr;

    void Init(int artifactIndex);
    void BookInit(int artifactIndex);
    void RegisterBook();

    void Build() override;

private:
    void OpenPopupOnPress(bool isBook);
};

}  // namespace mirelo
