/*
 * Shows the current quest and pays out its chest when pressed. QuestManager feeds it through Init
 * or MaxInit; a press runs ClaimQuestReward, which takes one of three paths: four item chests at
 * once, a special chest, or a single item. After the reward the player's quest number is raised,
 * and MoveOn has QuestManager fill the slot again for the next quest. The slot's own index changes
 * only in that last step, so it still names the claimed quest while the chest is opened.
 */
#include "meta/quests/quest_slot.h"

#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "meta/guidance/tutorial_manager.h"
#include "meta/inventory_limit.h"
#include "meta/quests/quest_chests.h"
#include "meta/quests/quest_manager.h"
#include "meta/rewards/chest_reward_popup.h"
#include "meta/rewards/chest_select_popup.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr ParticleStyle kSpecialChestStars{.sprite = "Fx_star",
                                           .count = 26,
                                           .life = {0.5f, 0.9f},
                                           .cone = 150,
                                           .speed = {600, 1300},
                                           .drag = 2,
                                           .gravity = {0, 1400},
                                           .size = {44, 84},
                                           .growth = 0.3f,
                                           .spin = 360,
                                           .color = kit::kMain,
                                           .endColor = kit::kText};

const QuestTableData& QuestRow(int quest) {
    return DataTableManager::Instance().QuestTableDic[quest];
}

// Call it after AddQuest: QuestManager reads the quest number afresh, and would otherwise show the
// claimed quest again.
void MoveOn() {
    QuestManager::Instance().Init();
    SoundManager::Instance().PlayFX("GetItem");
}

}  // namespace

void QuestSlot::Build() {
    Widget chest = Stack(kit::Rays(kit::kHugeIcon).Bind(FIELD(SpecialChestEffect)),
                         kit::Picture("Chest_normal_closed").Bind(FIELD(ItemReward)),
                         kit::Bobbing(kit::Picture("Chest_special_closed")).Bind(FIELD(SkillReward)));
    // kit::Shine fills this pointer through FIELD, so it can be used only after the stack below is
    // built.
    kit::ShineEffect* shine = nullptr;
    Widget lit = Stack(Widget().With<kit::Plate>(kit::kConfirm), kit::Shine(FIELD(shine)));
    shine->SetEnabled(true);
    // The button lies under the texts, which so keep their colours while it is disabled.
    Stack(kit::Outlined(kit::kCard),
          Stack(lit.Bind(FIELD(RewardClaimStatus))).OnPress(ACTION(ClaimQuestReward)).Bind(FIELD(Button_Claim)),
          Row(Stack(chest.Bind(FIELD(RewardFrame)), kit::Picture("Menu_goals").Bind(FIELD(Trophy)).Hidden(),
                    Embed(FIELD(SpecialChestGetEffect), kSpecialChestStars, ParticleSystem::Trigger::ByHand))
                  .Size(kit::kLargeIcon),
              Column(kit::Heading().TextAlign(0).Bind(FIELD(Label_Title)),
                     kit::Caption().TextAlign(0).Wrapped().Bind(FIELD(Label_Description)))
                  .Gap(0)
                  .AlignY(0.5f)
                  .Grow())
              .Pad(kit::kLargeGap, kit::kGap),
          // A thumb's room around the small round mark.
          Stack(kit::Rounded(kit::kInk.WithAlpha(0.5f), Box::kRound)
                    .Size(kit::kSmallIcon)
                    .Add(kit::Icon("Kit_help", kit::kTinyIcon)))
              .Size(kit::kTouchTarget)
              .OnPress({"Show_QuestRewardInfoPopup", [] { PopupManager::Instance().Show_QuestRewardInfoPopup(); }})
              .Float(kBottomRight,
                     Vec2(-kit::kGap, -kit::kGap - kit::kSmallGap) + (kit::kTouchTarget - kit::kSmallIcon) / 2),
          kit::RedDot(FIELD(Noti)))
        .Into(node());
}

// Sets everything that depends on the quest, since the same slot is used for one quest after
// another.
void QuestSlot::Init(int quest, bool isDone) {
    index = quest;
    const QuestTableData& row = QuestRow(quest);
    Label_Title->SetKey("quest_title", quest);
    // The lambda keeps a reference to the row, which works because the row belongs to the data
    // tables and not to this call.
    Label_Description->SetLocalized(
        [&row] { return Format(QuestTypeToString(row.type), row.parameter0, row.parameter1); });
    ShowDone(isDone);

    const bool isSpecial = row.rewardtype == kSpecialChest;
    ItemReward->SetActive(!isSpecial);
    SkillReward->SetActive(isSpecial);
    SpecialChestEffect->SetActive(isSpecial);

    // These tutorials start when the quest is done and waiting to be claimed, not when it first
    // appears.
    if (isDone && quest == 1) TutorialManager::Instance().TutorialChecker("Item");
    if (isDone && quest == 5) TutorialManager::Instance().TutorialChecker("Skill");
}

// Passing false to ShowDone also disables the button, so the finished card cannot be pressed for a
// reward.
void QuestSlot::MaxInit() {
    Label_Title->SetKey("quest_finished");
    Label_Description->SetKey("quest_maxquest");
    ShowDone(false);
    RewardFrame->SetActive(false);
    Trophy->SetActive(true);
}

void QuestSlot::ShowDone(bool isDone) {
    RewardClaimStatus->SetActive(isDone);
    Noti->SetActive(isDone);
    Button_Claim->interactable = isDone;
}

// An unknown type gives an empty format, and so an empty description.
std::string QuestSlot::QuestTypeToString(std::string_view type) {
    return type == "clearStage" ? Localize("quest_mission_clearstage") : "";
}

void QuestSlot::ClaimQuestReward() {
    // Checked against the player's data again, not against what the card last showed.
    if (!QuestManager::QuestChecker()) return;
    // Comes before the single chest, because the first quest of a group would otherwise be claimed
    // alone and the group could no longer open together.
    if (OpensChestsAtOnce()) return ClaimQuestMultipleReward();
    if (QuestRow(index).rewardtype == kSpecialChest) {
        OpenSpecialChest();
    } else {
        // Refusing here, ahead of the draw, leaves the quest unclaimed, so the player can press
        // again once there is room.
        if (RefusesMoreItems()) return;
        ChestRewardPopup::ShowItem(RewardManager::Instance().GetItem(DrawChestItem()));
    }
    UserDataManager::Instance().AddQuest(1);
    MoveOn();
}

// Either hands the drawn skills to a popup for the player to choose from, or grants items
// directly. Both ways return to ClaimQuestReward, which then moves on to the next quest without
// waiting for the choice.
void QuestSlot::OpenSpecialChest() {
    if (std::vector<int> skills = DrawSpecialChestSkills(index); !skills.empty()) {
        return PopupManager::Instance().Show_ChestSelectPopup().Init(std::move(skills));
    }
    RewardManager::Instance().GetItemMultipleCount(kItemsInSpecialChest);
    SpecialChestGetEffect->Play();
    MainScene::Instance().ShowItemGetEffect(SpecialChestGetEffect->node(), {}, true);
}

// Claims four quests in one press. OpensChestsAtOnce has already compared the last stage with the
// whole group, so the quests are not checked one by one here.
void QuestSlot::ClaimQuestMultipleReward() {
    if (RefusesMoreItems()) return;
    RewardManager& rewards = RewardManager::Instance();
    std::array<int, kChestsAtOnce> uids{};
    // The gacha is asked directly instead of DrawChestItem, as the player already has the fixed
    // first items by the time chests open together.
    for (int& uid : uids) uid = rewards.GetItemSimple(rewards.ItemGachaByRebirthGradeResult());
    PopupManager::Instance().Show_ChestMultipleRewardPopup(uids[0], uids[1], uids[2], uids[3]);
    // From quest 6 this leads to quest 10, the special chest that closes the group.
    UserDataManager::Instance().AddQuest(kChestsAtOnce);
    // Called once after the loop, for the four items together.
    rewards.AnnounceNewItems();
    MoveOn();
}

}  // namespace mirelo
