/*
 * Shows what a rebirth would give and carries it out once confirmed. SetRebirthResult works out a
 * preview from the current run and fills the labels and rewards from it. ButtonRebirth only opens
 * the confirmation panel, and SetRebirth then pays out from the stored preview, so
 * SetRebirthResult must have run before. After the payout it raises the counters, saves, and hands
 * over to the result popup and the game manager.
 */
#include "growth/rebirth/rebirth_popup.h"

#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/confirm_panel.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "meta/goals/achievement_manager.h"
#include "meta/rewards/reward_slot.h"
#include "player/analytics_manager.h"
#include "player/backend_controller.h"
#include "player/character_stats.h"
#include "player/reward_manager.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

Widget Pictured(std::string_view sprite, Widget text) {
    return Row(kit::Icon(sprite, kit::kSmallIcon), text.TextAlign(0).Grow());
}

// The action given here sits on the panel's only button of its own, so the losses and what is kept
// are listed before anything is carried out.
Widget Confirmation(Action confirm) {
    return Column(kit::Showcase(kit::Picture("Menu_rebirth")), kit::Heading("rebirthconfirm_question"),
                  Section("rebirthconfirm_losttitle", Pictured("Menu_warning", kit::Body("rebirthconfirm_lost"))),
                  Section("rebirthconfirm_kepttitle", Pictured("Kit_check", kit::Body("rebirthconfirm_kept"))),
                  kit::MainButton("rebirth_confirm").OnPress(std::move(confirm)));
}

}  // namespace

void RebirthPopup::Build() {
    Widget effects = Column(Pictured("Menu_power", kit::Heading().Colored(kit::kGain).Bind(FIELD(Label_Effect1))),
                            Pictured("Menu_levelup", kit::Line().Bind(FIELD(Label_Effect2))),
                            Pictured("Menu_gift", kit::Line().Bind(FIELD(Label_Effect3))),
                            Pictured("Menu_shop", kit::Line().Bind(FIELD(Label_Effect4))));
    Widget rewards = Row(kit::Heading("rebirth_rewards").TextAlign(0).Grow(), Row().Bind(FIELD(RewardList)));
    kit::Dialog(
        node(), "lobby_rebirth",
        Column(BuildEmblem(), kit::Well(effects.Gap(kit::kSmallGap)), kit::Card(std::move(rewards)),
               kit::Note().Bind(FIELD(Label_Guide)),
               kit::Note("rebirth_firstguide").Colored(kit::kGain).Bind(FIELD(FirstRebirthGuide)),
               Pictured("Menu_warning", kit::Note("rebirth_alertguide").Colored(kit::kMain)).Bind(FIELD(AlertGuide)),
               kit::MainButton("rebirth_button").OnPress(ACTION(ButtonRebirth)),
               kit::Note().Bind(FIELD(Label_RemainCount))),
        {.wide = true});
    ConfirmPanel::Of(FIELD(RebirthConfirmPopup), "lobby_rebirth", Confirmation(ACTION(SetRebirth))).Into(node());
}

Widget RebirthPopup::BuildEmblem() {
    Widget emblem = kit::Showcase(Widget().With<Image>().Bind(FIELD(Image_Grade)), FIELD(NewGradeEffect));
    // The pill is placed inside NewGradeEffect, so it appears and disappears along with it. The
    // showcase has to be built first, because it binds that field.
    kit::Pulsing(kit::Pill(kit::Caption("rebirth_newgrade")).Colored(kit::kDanger))
        .Float(kCentre, {kit::kHugeIcon, -kit::kMediumIcon})
        .Into(*NewGradeEffect);
    return Column(std::move(emblem), kit::Title().Colored(kit::kMain).Bind(FIELD(Label_Name)),
                  kit::Note().Bind(FIELD(Label_ConditionStage)))
        .Gap(0);
}

void RebirthPopup::SetRebirthResult() {
    const UserDataManager& user = UserDataManager::Instance();
    const RebirthRun run{GameManager::Instance().stage, user.RebirthMaxGrade(), user.ItemInventory(),
                         user.SkillInventory()};
    // The result is kept in a member because SetRebirth uses it later. Progress made after this
    // point does not change the payout until the preview is worked out again.
    preview = PreviewRebirth(run, DataTableManager::Instance());
    ShowGrade(run.grade);
    FirstRebirthGuide->SetActive(user.RebirthCount() == 0);
    ShowRewards();
    // If the daily count ever exceeds the limit, such as 4 of 3, the label shows 0 and not -1.
    Label_RemainCount->SetKey("rebirth_remaincount",
                              std::max(0, GameRule::RebirthDailyMaxCount - user.RebirthDailyCount()),
                              GameRule::RebirthDailyMaxCount);
    AlertGuide->SetActive(preview.losesValuables);
}

// Two grades are at work here: the held one gives the next condition and the guide text, and the
// one this rebirth would reach gives the picture, name and effects.
void RebirthPopup::ShowGrade(int heldGrade) {
    const auto& grades = DataTableManager::Instance().RebirthTableDic;
    NewGradeEffect->SetActive(preview.isNewGrade);
    // The row after the held grade is read only below the maximum, since there is no next
    // condition to show at the top.
    if (heldGrade < GameRule::RebirthMaxGrade) {
        Label_ConditionStage->SetKey("rebirth_conditionstage", grades[heldGrade + 1].conditionstage);
    } else {
        Label_ConditionStage->SetKey("rebirth_maxgrade");
    }
    const RebirthTableData& row = grades[preview.rebirthGrade];
    Image_Grade->SetSprite(FindSprite(Format("Icon_rebirth_{0}", row.index)));
    Label_Name->SetKey("Rebirth/" + row.name);
    Label_Effect1->SetText(
        Format(CharacterStats::StatsStringToEffectDescription(row.rewardeffecttype) + " " + Localize("rebirth_apply"),
               row.rewardeffectvalue));
    Label_Guide->SetKey("rebirth_guide", Localize("Rebirth/" + grades[heldGrade].name));
    Label_Effect2->SetKey("rebirth_rebirthreward3", row.startstage, row.startcharacterlevel);
    // The gift draws its skills as a chest does, so a player who has opened few chests gets the first ones' three.
    Label_Effect3->SetKey("rebirth_rebirthreward1", RewardManager::Instance().SkillGachaCount(row.startskillcount),
                          row.startitemcount);
    Label_Effect4->SetKey("rebirth_rebirthreward2");
}

void RebirthPopup::ShowRewards() {
    // The old slots are removed first, or a second call would add the same rewards again beside
    // them.
    RewardList->DestroyChildren();
    const auto add = [this](ResType type, int amount) {
        Make<RewardSlot>().Size(kit::kLargeIcon).Into(*RewardList).Get<RewardSlot>()->Init(type, amount);
    };
    add(ResType::Dust, preview.rewardDust);
    // Dust is listed even when it is zero, gems only for a grade reached for the first time, and
    // blue coins only when there are some.
    if (preview.isNewGrade) add(ResType::Gem, preview.firstRewardGemCount);
    if (preview.rewardBlueCoin > 0) add(ResType::BlueCoin, preview.rewardBlueCoin);
}

void RebirthPopup::ButtonRebirth() {
    RebirthConfirmPopup->Open();
}

// All of it happens in one frame, so the store holds either the old life or the new one.
void RebirthPopup::SetRebirth() {
    UserDataManager& user = UserDataManager::Instance();
    // The limit is checked again at the moment of confirming and before anything changes, so a
    // refusal leaves the player's data as it was.
    if (user.RebirthDailyCount() >= GameRule::RebirthDailyMaxCount) return ToastRefusal("message_norebirthcount");
    BackendController::Instance().SetRankingUpdateAndRankingRefresh(false);

    RewardManager& rewards = RewardManager::Instance();
    rewards.GetDust(preview.rewardDust);
    rewards.GetGem(preview.firstRewardGemCount);
    rewards.GetBlueCoin(preview.rewardBlueCoin);
    // The highest grade never drops: with grade 5 held, a rebirth at grade 3 leaves it at 5, while
    // one at 6 raises it.
    user.SetRebirthMaxGrade(std::max(user.RebirthMaxGrade(), preview.rebirthGrade));
    user.AddRebirthCount(1);
    user.AddRebirthDailyCount(1);
    user.SetRebirthUserData(TimeManager::Instance().curUtcTime());

    // Achievements are checked after the counters have gone up, so this rebirth already counts
    // towards them.
    AchievementManager::Instance().CheckAchievement();
    // Saving comes after the rewards, counters and rebirth data have been written, so that they
    // are all part of what is saved.
    user.SaveToServerData(false, false, false);
    AnalyticsManager::Instance().ReportRebirth(preview.rebirthGrade);
    // The result popup is opened before this one closes.
    PopupManager::Instance().Show_RebirthShow();
    GameManager::Instance().SetNormalRebirth();
    Close();
}

}  // namespace mirelo
