/*
 * Offers skills from a chest, lets the player swap the offer for a new one, and grants one skill
 * as the popup is disabled. tempIndex carries the choice: Init sets it to the first skill of the
 * offer, SelectComplete replaces it, and OnDisable hands it to the reward manager. Two flags
 * record the rerolls used, and move the buttons on from the free or advertised reroll to the one
 * paid in gems, and then to none.
 */
#include "meta/rewards/chest_select_popup.h"

#include "core/color_manager.h"
#include "growth/common/toasts.h"
#include "growth/slots/skill_inventory_slot.h"
#include "meta/rewards/reveal.h"
#include "meta/shop/balance_pill.h"
#include "player/ads_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// The first chests hold fixed skills, so a reroll would only offer them again.
constexpr int kLastFixedChest = 3;

}  // namespace

void ChestSelectPopup::Build() {
    const auto card = [this](int i) { return Embed(FIELD(SkillSelectList[i])).Width(kPrizeSide); };
    Widget byAds =
        kit::PlateButton(kit::kInfo, Row(kit::Icon("Menu_ad", kit::kSmallIcon), kit::Heading("skillselect_reroll")));
    Widget reRolls =
        Row(byAds.Height(kit::kButtonHeight).OnPress(ACTION(ButtonAdsCost)).Bind(FIELD(AdsCost)),
            kit::ConfirmButton("skillselect_rerollfree").OnPress(ACTION(ButtonFreeCost)).Bind(FIELD(FreeCost)),
            kit::PriceButton("skillselect_reroll", ResType::Gem, FIELD(Label_ReRollCost))
                .OnPress(ACTION(ButtonGemCost))
                .Bind(FIELD(GemCost)));
    reveal = &node().Add<Reveal>(
        RevealParts{.vessel = Vessel::SpecialChest,
                    .header = kit::Title("skillselect_header"),
                    .prize = Row(Repeat(std::ssize(SkillSelectList), card)).Gap(kit::kLargeGap).Justify(0.5f),
                    .details = Column(kit::Body("skillselect_description"), reRolls.Justify(0.5f),
                                      BalancePill(ResType::Gem, FIELD(Label_OwnGem)).Bind(FIELD(OwnGem)))
                                   .Gap(kit::kLargeGap),
                    .light = [] { return ColorManager::Grade4; },
                    .closable = false});
}

void ChestSelectPopup::Init(std::vector<int> skills) {
    // Pads a short draw with zeros and cuts a long one, so {7} becomes {7, 0, 0} and shows one
    // card.
    skills.resize(SkillSelectList.size());
    Init(skills[0], skills[1], skills[2]);
}

void ChestSelectPopup::Init(int skillindex0, int skillindex1, int skillindex2) {
    const std::array skills{skillindex0, skillindex1, skillindex2};
    // The default moves to the new offer, so a skill of the offer before is no longer the one
    // granted.
    tempIndex = skillindex0;
    std::vector<Node*> cards;
    for (size_t i = 0; i < skills.size(); ++i) {
        SkillInventorySlot& card = *SkillSelectList[i];
        card.node().SetActive(skills[i] != 0);
        // Once false, this stays false: after an offer with a gap, the popup shows no reroll
        // button again.
        isThreeSkills &= skills[i] != 0;
        if (skills[i] == 0) continue;
        card.SkillSelectInit(skills[i]);
        card.ParentPopup = this;
        cards.push_back(&card.node());
    }
    reveal->Play(std::move(cards));
    Label_OwnGem->SetText(std::to_string(UserDataManager::Instance().Gem()));
    Label_ReRollCost->SetText(std::to_string(GameRule::SkillReRollCostGem));
    ShowReRollButtons();
}

// Reads the flags, so callers set them before ReRoll, which ends here through Init. With a count
// of 4 skills got, the free or advertised button shows first, then the gem button, and after a gem
// reroll none. With a count of 3 they all stay hidden.
void ChestSelectPopup::ShowReRollButtons() {
    const bool mayReRoll =
        isThreeSkills && !isPurchaseDoneStatus && UserDataManager::Instance().AchSkillGetCount() > kLastFixedChest;
    const bool isFree = AdsManager::isAdsRemoveStatus;
    GemCost->SetActive(mayReRoll && isAdsDoneStatus);
    OwnGem->SetActive(GemCost->IsActive());
    FreeCost->SetActive(mayReRoll && !isAdsDoneStatus && isFree);
    AdsCost->SetActive(mayReRoll && !isAdsDoneStatus && !isFree);
}

void ChestSelectPopup::ReRoll() {
    const int quest = std::min(UserDataManager::Instance().Quest(), GameRule::maxQuest);
    std::vector<int> skills = RewardManager::Instance().SkillGachaResult(quest, std::ssize(SkillSelectList));
    // With nothing drawn, the current default is offered again alone, which also ends the rerolls.
    if (skills.empty()) skills = {tempIndex};
    Init(std::move(skills));
}

void ChestSelectPopup::ButtonAdsCost() {
    RestartSequence(adsSequence, ReRollAfterAds());
}

Sequence ChestSelectPopup::ReRollAfterAds() {
    const bool watched = co_await AdsManager::Instance().Watch();
    // If the result is false, the offer and the flag stay as they were.
    if (watched) ButtonFreeCost();
}

void ChestSelectPopup::ButtonFreeCost() {
    isAdsDoneStatus = true;
    ReRoll();
}

void ChestSelectPopup::ButtonGemCost() {
    // Payment comes first: when it is refused, neither the flag nor the offer changes.
    if (!PayOrRefuse(ResType::Gem, GameRule::SkillReRollCostGem)) return;
    isPurchaseDoneStatus = true;
    ReRoll();
}

void ChestSelectPopup::SelectComplete(int index) {
    if (!IsRunning()) return;
    tempIndex = index;
    Close();
}

// Here rather than in OnDestroy: when the game quits, this runs while the managers and the store still stand.
void ChestSelectPopup::OnDisable() {
    // The exchange empties tempIndex, so a second disable grants nothing more.
    if (const int skill = std::exchange(tempIndex, 0)) RewardManager::Instance().GetSkill(skill, 1);
    SimplePopup::OnDisable();
}

}  // namespace mirelo
