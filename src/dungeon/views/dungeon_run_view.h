// What takes the lobby's place during a dungeon: the clock, the progress, the foe's values and the end buttons.
#pragma once

#include "dungeon/dungeon_kind.h"
#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class DungeonRunView : public Component {
public:
    explicit DungeonRunView(const DungeonKind& kind) : kind(kind) {}

    Graphic* Image_RemainTimeGauge = nullptr;
    Label *Label_RemainTime = nullptr, *Label_Description = nullptr;
    Label *Label_RetryCostKey = nullptr, *Label_NextCostKey = nullptr;
    Node *Button_Exit = nullptr, *Button_Retry = nullptr, *Button_Next = nullptr, *Button_Proceeding = nullptr;

    void Init();
    virtual void UpdateAttributeMonsterInfo() = 0;

    // After a clear the stored stage has moved on, so this also starts the next.
    void ButtonRetry();
    void ButtonProceeding();
    void ButtonExit();

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    static Widget Meter(std::string_view sprite, Widget gauge);
    void UpdateStatus();
    void SetOverStatus(bool isClear);

    virtual Widget MakeProgress() = 0;
    virtual Widget MakeMonsterInfo() = 0;
    virtual void UpdateProgress() = 0;

    const DungeonKind& kind;

private:
    Widget MakeButtons();
    Sequence Exit();

    Handle<CanvasGroup> lobby;
    bool awaitsChoice = false;  // from the end of a run until exit or retry is taken
};

}  // namespace mirelo
