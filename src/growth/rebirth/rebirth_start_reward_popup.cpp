/*
 * Draws the starting gifts, adds each to the player's belongings at once, and makes a card for it
 * that Reveal then presents. The claimable flag guards the grant: Init goes on only when it is 1,
 * and clears it before saving. Build must come first, as the cards go into the two lists it binds.
 */
#include "growth/rebirth/rebirth_start_reward_popup.h"

#include "data/data_table_manager.h"
#include "growth/slots/item_slot.h"
#include "growth/slots/skill_inventory_slot.h"
#include "meta/rewards/reveal.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr int kSkillColumns = 4, kItemColumns = 5;
constexpr int kFirstQuest = 1;

}  // namespace

void RebirthStartRewardPopup::Build() {
    reveal = &node().Add<Reveal>(RevealParts{.vessel = Vessel::SpecialChest,
                                             .header = kit::Title("lobby_rebirthreward"),
                                             .prize = Column(Grid(kSkillColumns).Justify(0.5f).Bind(FIELD(SkillList)),
                                                             Grid(kItemColumns).Justify(0.5f).Bind(FIELD(ItemList)))
                                                          .Gap(kit::kLargeGap),
                                             .details = kit::Body("rebirthstart_description")});
}

void RebirthStartRewardPopup::Init() {
    UserDataManager& user = UserDataManager::Instance();
    if (user.RebirthRewardClaimable() != 1) return;
    RewardManager& rewards = RewardManager::Instance();
    const RebirthTableData& grade = DataTableManager::Instance().RebirthTableDic[user.RebirthMaxGrade()];
    std::vector<Node*> cards;
    // The skills are drawn as one batch, the items one at a time. Reveal receives the skill cards
    // first and the item cards after them.
    for (const int skill : rewards.SkillGachaResult(kFirstQuest, grade.startskillcount))
        cards.push_back(&GrantSkill(skill));
    for (int i = 0; i < grade.startitemcount; ++i) cards.push_back(&GrantItem(rewards.ItemGachaByRebirthGradeResult()));
    reveal->Play(std::move(cards));

    // Cleared before the save, so that the gifts and the spent claim are stored together. Saving
    // earlier would leave a claim that could be used again.
    user.SetRebirthRewardClaimable(0);
    MainScene::Instance().Lobby->UpdateRebirthRewardSlot();
    user.SaveToServerData(false, false, false);
}

Node& RebirthStartRewardPopup::GrantSkill(int index) {
    RewardManager::Instance().GetSkill(index, 1);
    auto& row = Instantiate<SkillInventorySlot>(*SkillList);
    row.Init(index);
    // The card is only for show here, so the slot's usual response to a press is taken off.
    row.Button_SkillInventorySlot->RemoveAllListeners();
    return row.node();
}

Node& RebirthStartRewardPopup::GrantItem(int index) {
    // GetItem returns the uid of the item just granted. The card is filled from that uid, whereas
    // a skill's card takes the table index.
    const int uid = RewardManager::Instance().GetItem(index);
    auto& row = Instantiate<ItemSlot>(*ItemList);
    row.Init(uid);
    row.Button_ItemSlot->RemoveAllListeners();
    row.Noti->SetActive(false);
    return row.node();
}

}  // namespace mirelo
