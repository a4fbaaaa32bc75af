/*
 * Fills three short battle notices. Each Build lays out a band and binds its widgets to fields, so
 * it must run before Init. Each Init sets the texts and pictures and calls ShowFor last, when the
 * content is in place.
 */
#include "battle/display/notices.h"

#include "battle/stage/game_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/cells.h"

namespace mirelo {
namespace {

template <class... Children>
Widget Band(Children&&... children) {
    return kit::Rounded(kit::kInk.WithAlpha(0.85f), Box::kRound)
        .Pad(40, 12)
        .Add(Row(std::forward<Children>(children)...).Gap(14));
}

}  // namespace

void PowerDeltaNoti::Build() {
    BuildNotice(Band(kit::Icon("Menu_power", kit::kSmallIcon), kit::Heading().Bind(FIELD(Label_Power)),
                     kit::Icon("Kit_up", kit::kTinyIcon).Bind(FIELD(Image_Increase)),
                     kit::Icon("Kit_down", kit::kTinyIcon).Bind(FIELD(Image_Decrease)),
                     kit::Line().Bind(FIELD(Label_Delta))));
}

void PowerDeltaNoti::Init(double curPower, double lastPower) {
    const double delta = curPower - lastPower;
    Label_Power->SetKey("poweramount", curPower);
    // A loss brings its own minus sign; a gain is shown without a plus.
    Label_Delta->SetText(Format("{0:#,0}", delta));
    Label_Delta->color = delta < 0 ? kit::kDanger : kit::kGain;
    // With no change neither arrow shows, and the 0 takes the gain colour.
    Image_Increase->SetActive(delta > 0);
    Image_Decrease->SetActive(delta < 0);
    ShowFor(1);
}

void RegionClearInfo::Build() {
    BuildNotice(Band(kit::Icon("Chest_special_closed", 64), kit::Line().Bind(FIELD(Label_RemainStage))));
}

void RegionClearInfo::Init() {
    const int stage = GameManager::Instance().stage;
    // Stages count from 1 and the current one is included, so the result does not reach 0: if a
    // region had ten stages, stage 1 would give 10, stage 10 would give 1, and stage 11 would
    // start again at 10.
    Label_RemainStage->SetKey("regionclear_remainstage",
                              GameManager::kStagesPerRegion - (stage - 1) % GameManager::kStagesPerRegion);
    ShowFor(1.5f);
}

void SkillActiveSplash::Build() {
    BuildNotice(
        Band(kit::Icon(96).Bind(FIELD(Image_Icon)),
             Column(kit::Line().Bind(FIELD(Label_Name)), Widget().With<Image>().Height(32).Bind(FIELD(Image_StarGrade)))
                 .Gap(0)));
}

void SkillActiveSplash::Init(int skillIndex) {
    index = skillIndex;
    if (const Skill* owned = UserDataManager::Instance().FindSkill(index)) level = owned->Level;
    Label_Name->SetKey("Skill/" + DataTableManager::Instance().SkillTableDic[index].name);
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
    Image_StarGrade->SetSprite(kit::StarGrade(level));
    ShowFor(1);
}

}  // namespace mirelo
