/*
 * Shows how far the player is from opening a locked pass. Build makes a row for each condition,
 * with a text, a gauge and a tick, and PassPopup calls Init whenever it shows a locked pass. Init
 * counts the progress once and fills rows, gauges and the button's colour from that one count.
 * ButtonActivate opens the pass and calls the parent's Init, which changes over to the ladder.
 */
#include "meta/passes/pass_locked_slot.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/toasts.h"
#include "meta/passes/pass_popup.h"
#include "meta/shop/shop_look.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Taken by condition index in ConditionRow, so the order must be that of the condition constants
// used in Describe.
constexpr std::array<std::string_view, pass::kConditionCount> kConditionIcons{
    "Menu_rebirth", "Menu_items", "Menu_skills", "Menu_artifact", "Menu_marble"};

// The values are captured by copy because the label keeps the callback and makes its text from it.
// The needed number is passed twice, for the demand and for the count: 5 of 20 gives the grade,
// 20, 5, 20.
void DescribeGraded(Label& label, std::string key, int grade, pass::Progress progress) {
    label.SetLocalized([=] {
        return Format(Localize(key), ColorManager::SetGradeText(grade), progress.needed, progress.counted,
                      progress.needed);
    });
}

}  // namespace

Widget PassLockedSlot::ConditionRow(int condition) {
    // Conditions count from 0 but the names from 1, so condition 0 binds "Label_Condition1".
    const auto numbered = [=](std::string_view name) { return Format("{0}{1}", name, condition + 1); };
    Widget words =
        Column(kit::Body().TextAlign(0).Bind(MakeField(Label_Condition[condition], numbered("Label_Condition"))),
               kit::Gauge(MakeField(Image_Gauge[condition], numbered("Image_Gauge")), kit::kConfirm));
    Widget tick = kit::Icon("Kit_check", kit::kSmallIcon).Bind(MakeField(Complete[condition], numbered("Complete")));
    // The round ground stays when the tick on it is hidden, so the row keeps its shape whether or
    // not the condition is met.
    return kit::Card(Row(kit::Icon(kConditionIcons[condition], kit::kSmallCell),
                         words.Gap(kit::kSmallGap).AlignY(0.5f).Grow(),
                         kit::Rounded(kit::kInk, Box::kRound).Size(kit::kSmallIcon + kit::kGap).Add(std::move(tick))));
}

void PassLockedSlot::Build() {
    Widget words =
        Column(kit::Title().TextAlign(0).Bind(FIELD(Label_PassName)), kit::Body("pass_locked_guide").TextAlign(0));
    Column(shop::Showcase(ColorManager::Grade4)
               .Pad(kit::kGap, kit::kLargeGap)
               .Add(Row(shop::Art(FIELD(Image_Pass), kit::kHugeIcon), words.AlignY(0.5f).Grow())),
           kit::Well(Column(Repeat(pass::kConditionCount, [this](int i) { return ConditionRow(i).Grow(); }))).Grow(),
           kit::MainButton("pass_activate")
               .Bind(FIELD(activateFace))
               .Named("ButtonActivate")
               .OnPress(ACTION(ButtonActivate)))
        .Into(node());
}

void PassLockedSlot::Init(std::string passType) {
    type = std::move(passType);
    // Cleared before the early return, so that a pass without requirements does not inherit the
    // answer of the pass shown before, and the button refuses.
    isComplete = false;
    const pass::Requirements* needs = pass::FindRequirements(type);
    if (!needs) return;

    const auto progress = pass::CountProgress(*needs, UserDataManager::Instance(), DataTableManager::Instance());
    Describe(*needs, progress);
    for (int i = 0; i < pass::kConditionCount; ++i) {
        const auto [counted, needed] = progress[i];
        // The cast comes before the division, which would otherwise drop the fraction: 3 of 5
        // fills 0.6. More than needed, such as 7 of 5, stops at a full gauge.
        Image_Gauge[i]->fillAmount = std::min(1.f, static_cast<float>(counted) / static_cast<float>(needed));
        Complete[i]->SetActive(progress[i].IsMet());
    }
    isComplete = std::ranges::all_of(progress, &pass::Progress::IsMet);
    // The colour alone tells whether the pass is ready. The button can be pressed either way, and
    // ButtonActivate then says why it refuses.
    activateFace->color = isComplete ? kit::kConfirm : kit::kRaised;
}

void PassLockedSlot::Describe(const pass::Requirements& needs,
                              const std::array<pass::Progress, pass::kConditionCount>& progress) {
    using namespace pass;
    Label_PassName->SetKey(std::string(needs.titleKey));
    // The found entry is used without a test, so a pass that has requirements must also be listed
    // in kGradePasses. Its product number picks the picture.
    Image_Pass->SetSprite(
        ResourceManager::GetIcon(std::ranges::find(kGradePasses, needs.key, &GradePass::key)->product));

    // The grade's name is a text key too. Both keys are looked up inside the callback, so that the
    // sentence and the grade in it come out in the same language.
    const std::string gradeKey = "Rebirth/" + DataTableManager::Instance().RebirthTableDic[needs.rebirthGrade].name;
    Label_Condition[kRebirthGrade]->SetLocalized(
        [gradeKey] { return Format(Localize("pass_rebirthgrade_condition"), Localize(gradeKey)); });
    DescribeGraded(*Label_Condition[kItemBook], "pass_itembook_condition", needs.itemGrade, progress[kItemBook]);
    Label_Condition[kSkillBook]->SetKey("pass_skillbook_condition", needs.skillLevel, needs.skills,
                                        progress[kSkillBook].counted, needs.skills);
    DescribeGraded(*Label_Condition[kArtifactBook], "pass_artifactbook_condition", needs.artifactGrade,
                   progress[kArtifactBook]);
    Label_Condition[kMarbleStars]->SetKey("pass_marblebook_condition", needs.marbleStars,
                                          progress[kMarbleStars].counted, needs.marbleStars);
}

void PassLockedSlot::ButtonActivate() {
    // Relies on the count made by the last Init and does not count again.
    if (!isComplete) return ToastRefusal("message_notenoughpasscondition");
    pass::Open(UserDataManager::Instance(), type);
    ToastSuccess("message_passactivated");
    // Comes after the pass is opened, because the parent reads the record to choose between this
    // slot and the ladder. The type is copied into the call, so this slot may be filled again
    // during it.
    ParentPopup.Init(type);
}

}  // namespace mirelo
