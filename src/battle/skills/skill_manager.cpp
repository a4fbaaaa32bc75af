/*
 * Fills the skill bar and keeps it in step with what the player has equipped. Build makes one
 * Skill_Base for each table row and parks it under the hidden resting node; equipping moves that
 * node into the bar and starts it, and unequipping stops it and moves it back. The rest of the bar
 * is filled with pooled placeholders, which are returned and laid out afresh after a change. The
 * Label_SkillWait node doubles as the flag for waiting: while it is active, SetSkillEquip and
 * AddPlaceholders do nothing.
 */
#include "battle/skills/skill_manager.h"

#include "battle/skills/skill_base.h"
#include "battle/skills/skill_play_slots.h"
#include "battle/stage/game_manager.h"
#include "core/common_class.h"
#include "core/pooling_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr int kSlotCount = GameRule::SkillSlockUnlockStage.size();
constexpr float kDimSeconds = 0.1f;

}  // namespace

void SkillManager::Build() {
    Grid(kSlotCount)
        .Gap(kit::kSmallGap)
        .Justify(0)
        .Pad(kit::kGap, 0)
        .AlignY(0.5f)
        .Bind(FIELD(SkillObject))
        .Into(node());
    kit::Note("skill_wait").Bind(FIELD(Label_SkillWait)).Into(node());
    kit::Rounded(kit::kText.WithAlpha(0.1f)).Hidden().Bind(FIELD(SkillDim)).Into(node());

    resting = &Widget("Resting").Hidden().Into(node());
    for (const SkillTableData& row : DataTables::Shared().SkillTable.dataArray)
        skills.push_back(&resting->AddChild("Skill_" + std::to_string(row.index)).Add<Skill_Base>(row));
}

void SkillManager::Init() {
    // Hidden first, because AddPlaceholders below does nothing while this label is active.
    Label_SkillWait->node().SetActive(false);
    SetSkillAllCear();
    std::vector<int> equipped = UserDataManager::Instance().SkillEquip();
    // Stable, so skills with the same sortorder keep the order in which they are equipped.
    std::ranges::stable_sort(equipped, {},
                             [](int index) { return DataTableManager::Instance().SkillTableDic[index].sortorder; });
    for (const int index : equipped) AddToBar(index);
    AddPlaceholders();
}

void SkillManager::SetSkillAllCear() {
    // Must come before the list is cleared, since it finds the running skills through it.
    StopActiveSkills();
    ActiveSkillList.clear();
    EmptySlotList.clear();
    LockSlotList.clear();
    CommonClass::ReturnSkillObjectChildTransform(*SkillObject, *resting);
}

void SkillManager::StopActiveSkills() {
    for (Skill_Base* skill : ActiveSkillList) skill->SetStopSkillAction();
}

void SkillManager::SetSkillEquip(int index) {
    if (IsWaiting()) return;
    // The placeholders leave first so that the new skill's node joins right behind the other
    // skills and not after the empty slots.
    ReturnPlaceholders();
    AddToBar(index);
    AddPlaceholders();
}

void SkillManager::SetSkillUnEquip(int index) {
    if (const auto found = std::ranges::find(ActiveSkillList, index, &Skill_Base::index);
        found != ActiveSkillList.end()) {
        // A reference to the skill itself, as erase invalidates the iterator.
        Skill_Base& skill = **found;
        skill.SetStopSkillAction();
        ActiveSkillList.erase(found);
        skill.node().SetParent(*resting);
    }
    SetSkillSlotUpdate();
}

void SkillManager::SetSkillLevelUp(int index) {
    const auto found = std::ranges::find(ActiveSkillList, index, &Skill_Base::index);
    if (found == ActiveSkillList.end()) return;
    (*found)->Init(index);
    (*found)->SetLevelUp();
}

void SkillManager::SetSkillSlotUpdate() {
    ReturnPlaceholders();
    AddPlaceholders();
}

Skill_Base* SkillManager::SetSkillObject(int skillIndex) const {
    const auto found = std::ranges::find(skills, skillIndex, &Skill_Base::index);
    return found == skills.end() ? nullptr : *found;
}

void SkillManager::SetSkillDim() {
    StartSequence(FlashDim());
}

Sequence SkillManager::FlashDim() {
    SkillDim->SetActive(true);
    co_await WaitCache::WaitSeconds(kDimSeconds);
    SkillDim->SetActive(false);
}

// Until play starts the bar stays empty, whatever is equipped meanwhile: Init will fill it.
bool SkillManager::IsWaiting() const {
    return Label_SkillWait->node().IsActive();
}

void SkillManager::AddToBar(int index) {
    Skill_Base* skill = SetSkillObject(index);
    // An unknown index or a skill already in the bar is left alone, so a running skill is not
    // started over.
    if (!skill || std::ranges::count(ActiveSkillList, skill)) return;
    skill->node().SetParent(*SkillObject);
    skill->Init(index);
    ActiveSkillList.push_back(skill);
}

void SkillManager::ReturnPlaceholders() {
    const PoolingManager& pools = PoolingManager::Instance();
    // The exchange empties the list as it hands over the slots, so none can be returned twice.
    for (Node* slot : std::exchange(EmptySlotList, {})) pools.Pool_SkillPlayEmptySlot->ReturnObject(*slot);
    for (Node* slot : std::exchange(LockSlotList, {})) pools.Pool_SkillPlayLockSlot->ReturnObject(*slot);
}

void SkillManager::AddPlaceholders() {
    if (IsWaiting()) return;
    const PoolingManager& pools = PoolingManager::Instance();
    const UserDataManager& user = UserDataManager::Instance();
    const auto equipped = static_cast<int>(user.SkillEquip().size());
    // With six slots, two skills and four open slots, places 2 and 3 become empty slots and 4 and
    // 5 locked ones. If more skills are equipped than slots are open, none is shown as empty.
    const int open = std::max(equipped, user.OpenSlots(GameRule::SkillSlockUnlockStage));
    const bool hints = GameManager::Instance().isNormalPlaying && equipped < std::ssize(user.SkillInventory());
    for (int i = equipped; i < open; ++i) {
        auto& slot = pools.Pool_SkillPlayEmptySlot->GetObject<SkillPlayEmptySlot>(*SkillObject);
        slot.Helper->SetActive(hints && i == equipped);
        EmptySlotList.push_back(&slot.node());
    }
    for (int i = open; i < kSlotCount; ++i)
        LockSlotList.push_back(&pools.Pool_SkillPlayLockSlot->GetObject(*SkillObject));
}

}  // namespace mirelo
