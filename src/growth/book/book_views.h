// The four tabs of the book. Each shows one row for every row of a table, and makes them when it is first opened.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class ArtifactInventorySlot;
class ItemSlot;
class MarbleInventorySlot;
class SkillInventorySlot;

class BookView : public Component {
public:
    void Init() { SetBookData(); }
    virtual void SetBookData() = 0;

    void Build() override;
    void OnEnable() override { Init(); }

protected:
    explicit BookView(int columns) : columns(columns) {}

    // `arguments` follow the index in each row's BookInit.
    template <class Slot, class... Args>
    void Fill(std::vector<Slot*>& slots, const std::vector<int>& indices, Args... arguments);

private:
    int columns;
    Node* Rows = nullptr;
};

class BookView_Item : public BookView {
public:
    std::vector<ItemSlot*> BookItemSlot;

    BookView_Item() : BookView(5) {}
    void SetBookData() override;
};

class BookView_Skill : public BookView {
public:
    std::vector<SkillInventorySlot*> BookSkillSlot;

    BookView_Skill() : BookView(4) {}
    void SetBookData() override;
};

class BookView_Artifact : public BookView {
public:
    std::vector<ArtifactInventorySlot*> BookArtifactSlot;

    BookView_Artifact() : BookView(4) {}
    void SetBookData() override;
};

class BookView_Marble : public BookView {
public:
    std::vector<MarbleInventorySlot*> BookMarbleSlot;

    BookView_Marble() : BookView(4) {}
    void SetBookData() override;
};

}  // namespace mirelo
