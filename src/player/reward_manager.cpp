/*
 * Changes what the player holds in UserDataManager and picks random rewards from the data tables.
 * Most draws only return a row index, which the caller passes on to a grant; GetItemMultipleCount
 * and the dev helpers do both at once. A grant edits the inventory first, then the achievement
 * count and the collection book where they apply, and emits its signals last, so that listeners
 * read the finished state. Nothing here checks a balance before taking from it.
 */
#include "player/reward_manager.h"

#include "data/data_table_manager.h"
#include "player/draws.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// Has to lie between 1 and kMaxItemGrade, or DevItemGet would draw from whatever grade was used
// last.
constexpr int kDevItemGrade = 5;

// By the number of skills obtained so far.
constexpr std::array<std::array<int, 3>, 4> kFirstSkillChests = {{
    {7001001, 7002001, 7003001},
    {7001002, 7002002, 7003002},
    {7001003, 7002003, 7003003},
    {7001001, 7001002, 7001003},
}};

UserDataManager& User() {
    return UserDataManager::Instance();
}

const DataTables& Tables() {
    return DataTableManager::Instance();
}

// Rows of the grade weigh 1 and the others 0, so the weights in the table play no part. An empty
// draw comes back as index 0.
template <class Row>
int DrawEvenlyInGrade(std::span<const Row> rows, int grade) {
    const Row* drawn = DrawWeighted(rows, [grade](const Row& row) { return row.grade == grade ? 1 : 0; });
    return drawn ? drawn->index : 0;
}

// A new entry starts at `firstLevel`; a known one can be claimed again once the thing has outgrown it.
void NoteInBook(std::vector<Book>& book, int index, int firstLevel = 0, int ownedLevel = 0) {
    Book* entry = FindByIndex(book, index);
    if (!entry) {
        book.push_back({.Index = index, .Level = firstLevel, .IsClaimable = true});
    } else if (entry->Level < ownedLevel) {
        // Items and artifacts pass an owned level of 0, so a repeat leaves their entry alone. A
        // skill raised to 4 whose entry stands at 3 becomes claimable again; the entry's own level
        // is not moved here.
        entry->IsClaimable = true;
    }
}

// Without a stack of that index nothing happens, which is why GetMaterials creates one first. A
// negative count takes away.
void AddToStacks(std::vector<Materials>& stacks, int index, int count) {
    for (Materials& stack : stacks) {
        if (stack.Index == index) stack.Count = SaturatingAdd(stack.Count, count);
    }
}

}  // namespace

void RewardManager::ConsumeCost(ResType type, double value) {
    // Gold is charged with the full double; the other kinds use this whole number.
    const int whole = SaturateToInt(value);
    switch (type) {
        case ResType::Gold:
            User().SetGold(User().Gold() - value);
            goldChanged.emit();
            break;
        case ResType::Gem:
            User().SetGem(SaturatingSubtract(User().Gem(), whole));
            gemsUsed.emit(whole);
            break;
        case ResType::Stone:
            User().SetStone(SaturatingSubtract(User().Stone(), whole));
            stonesChanged.emit();
            break;
        case ResType::Dust: User().SetDust(SaturatingSubtract(User().Dust(), whole)); break;
        case ResType::DungeonTicket: User().SetDungeonCount(SaturatingSubtract(User().DungeonCount(), whole)); break;
        case ResType::BlueCoin: User().SetBlueCoin(SaturatingSubtract(User().BlueCoin(), whole)); break;
        // Spirits and materials end here: nothing is taken, though resourcesChanged is still
        // emitted.
        default: break;
    }
    // The 0 says that no gold was gained; GetGold is the one that passes an amount.
    resourcesChanged.emit(0);
}

void RewardManager::GetGold(double value) {
    User().SetGold(User().Gold() + value);
    goldChanged.emit();
    resourcesChanged.emit(value);
}

void RewardManager::GetGem(int value) {
    User().AddGem(value);
    gemsGained.emit(value);
    resourcesChanged.emit(0);
}

void RewardManager::GetStone(int value) {
    User().AddStone(value);
    stonesChanged.emit();
}

void RewardManager::GetDust(int value) {
    User().AddDust(value);
}

void RewardManager::GetDungeonTicket(int value) {
    User().AddDungeonCount(value);
}

void RewardManager::GetBlueCoin(int value) {
    User().AddBlueCoin(value);
}

int RewardManager::GetItemSimple(int itemIndex) {
    const ItemTableData& row = Tables().ItemTableDic[itemIndex];
    std::vector<Item>& items = User().EditItemInventory();
    // One above the last item's uid, so the newest item must stay at the back with the highest
    // uid. After 41 comes 42, and an empty inventory starts at 1, which keeps 0 free to mean no
    // item. Once the last item is consumed its uid is given out again, so a uid identifies an item
    // only while it is held.
    const int uid = SaturatingAdd(items.empty() ? 0 : items.back().Uid, 1);
    items.push_back({.Index = itemIndex,
                     .Uid = uid,
                     .Option = DrawOptions(Tables().OptionEffectTable.dataArray, row.optioneffectcount),
                     .Durability = row.basedurability});
    User().AddAchItemGetCount(1);
    NoteInBook(User().EditBookItem(), itemIndex);
    return uid;
}

int RewardManager::GetItem(int itemIndex) {
    const int uid = GetItemSimple(itemIndex);
    AnnounceNewItems();
    return uid;
}

int RewardManager::GetItemMultipleCount(int itemCount) {
    int uid = 0;
    // Uses the silent grant, so a batch of ten is announced once, below. A count of 0 gives uid 0
    // and is still announced.
    for (int i = 0; i < itemCount; ++i) uid = GetItemSimple(ItemGachaByRebirthGradeResult());
    AnnounceNewItems();
    return uid;
}

void RewardManager::AnnounceNewItems() {
    achievementCounted.emit();
    User().AddTempNoti("NewItem");
    bookChanged.emit();
    itemsChanged.emit();
}

void RewardManager::ConsumeItem(int uid) {
    std::vector<Item>& items = User().EditItemInventory();
    const auto found = std::ranges::find(items, uid, &Item::Uid);
    // Erasing shifts the later items, so pointers into the inventory do not outlive this call. An
    // unknown uid removes nothing.
    if (found != items.end()) items.erase(found);
    itemsChanged.emit();
}

void RewardManager::GetSkill(int index, int /*pieceCount*/) {
    if (Skill* skill = User().EditSkill(index); !skill) {
        User().EditSkillInventory().push_back({.Index = index, .Level = 1});
    } else if (skill->Level < kSkillMaxLevel) {
        ++skill->Level;
    } else {
        skillAlreadyMaxed.emit();
    }
    // Comes after the level has been raised, because the book compares its entry with the skill's
    // present level. A new skill enters the book at 0.
    NoteInBook(User().EditBookSkill(), index, 0, User().SkillLevel(index));
    User().AddAchSkillGetCount(1);
    achievementCounted.emit();
    bookChanged.emit();
    skillGranted.emit(index);
}

void RewardManager::GetArtifact(int index, int count) {
    if (Artifact* artifact = User().EditArtifact(index)) {
        artifact->Count = SaturatingAdd(artifact->Count, count);
        // An artifact with a record is already in the book, even if its count had fallen to 0, so
        // only a first find goes on.
        return;
    }
    User().EditArtifactInventory().push_back({.Index = index, .Count = count});
    NoteInBook(User().EditBookArtifact(), index);
}

void RewardManager::ConsumeArtifact(int index, int count) {
    // Only the count changes; the record keeps its upgrade and evolution levels.
    if (Artifact* artifact = User().EditArtifact(index)) artifact->Count = SaturatingSubtract(artifact->Count, count);
}

void RewardManager::GetMarble(int index) {
    const int grade = Tables().MarbleTableDic[index].grade;
    if (Marble* marble = User().EditMarble(index)) {
        marble->Count = SaturatingAdd(marble->Count, 1);
    } else {
        // The first copy is the marble itself and leaves Count at 0; only later copies are spares.
        User().EditMarbleInventory().push_back({.Index = index, .Level = grade});
    }
    // The entry starts one below the marble's first level: grade 3 gives a marble at 3 and an
    // entry at 2. The lookup cannot come back null, since the branches above found or added the
    // marble.
    NoteInBook(User().EditBookMarble(), index, grade - 1, User().FindMarble(index)->Level);
}

void RewardManager::GetMaterials(int index, int count) {
    std::vector<Materials>& stacks = User().EditMaterialsInventory();
    if (!FindByIndex(stacks, index)) stacks.push_back({.Index = index});
    AddToStacks(stacks, index, count);
}

void RewardManager::ConsumeMaterials(int index, int count) {
    // Negates through the saturating helper, because the lowest int has no positive counterpart.
    AddToStacks(User().EditMaterialsInventory(), index, SaturatingSubtract(0, count));
}

int RewardManager::ItemGachaByRebirthGradeResult() {
    const std::vector<float>& chances = Tables().RebirthTableDic[User().RebirthMaxGrade()].itemrewardprobability;
    // Two draws in a row: the roll picks a grade by the chances of the player's highest rebirth
    // grade, then an item is drawn evenly within that grade.
    return ItemGachaTargetGradeResult(ItemGradeOfRoll(chances, Random::Rules().Range(0, 1000)));
}

int RewardManager::ItemGachaTargetGradeResult(int grade) {
    // The grade is remembered between calls: 5 followed by 9 draws from grade 5 again. This is
    // also why the item draws are not const.
    if (grade >= 1 && grade <= kMaxItemGrade) targetGrade = grade;
    return DrawEvenlyInGrade(Tables().ItemTable.dataArray, targetGrade);
}

int RewardManager::OptionEffectResult() const {
    return DrawIndex(Tables().OptionEffectTable.dataArray);
}

int RewardManager::ArtifactMaxGradeGachaResult(int maxGrade) const {
    return DrawIndex(Tables().ArtifactTable.dataArray, [maxGrade](const auto& row) { return row.grade <= maxGrade; });
}

int RewardManager::ArtifactTargetGradeGachaResult(int grade) const {
    return DrawEvenlyInGrade(Tables().ArtifactTable.dataArray, grade);
}

int RewardManager::MarbleGachaResult() const {
    return DrawIndex(Tables().MarbleTable.dataArray);
}

std::vector<int> RewardManager::SkillGachaResult(int questIndex, int count) const {
    // GetSkill raises this number by one per grant, level-ups included, so it selects the row: 0
    // gives the first trio, 3 the last. A negative number becomes huge in the cast and skips the
    // fixed chests.
    if (const auto obtained = static_cast<std::size_t>(User().AchSkillGetCount());
        obtained < kFirstSkillChests.size()) {
        return {kFirstSkillChests[obtained].begin(), kFirstSkillChests[obtained].end()};
    }
    std::vector<SkillCandidate> candidates;
    for (const int index : Tables().QuestTableDic[questIndex].skillindexpool) {
        const int level = User().SkillLevel(index);
        // Skills at the cap leave the pool, so the multiplier is looked up only for levels below
        // kSkillMaxLevel; `at` throws if the table has no entry for one of those.
        if (level >= kSkillMaxLevel) continue;
        const int multiplier = GameRule::SkillWeightMultiplier.at(level);
        candidates.push_back({index, SaturatingMultiply(Tables().SkillTableDic[index].weight, multiplier)});
    }
    return DrawSkills(candidates, count);
}

int RewardManager::SkillGachaCount(int count) const {
    const auto obtained = static_cast<std::size_t>(User().AchSkillGetCount());
    // Must use the same test as SkillGachaResult, or the announced number and the draw would
    // differ.
    return obtained < kFirstSkillChests.size() ? static_cast<int>(kFirstSkillChests[obtained].size()) : count;
}

void RewardManager::DevItemGet(int count) {
    for (int i = 0; i < count; ++i) GetItem(ItemGachaTargetGradeResult(kDevItemGrade));
}

void RewardManager::DevAllItemGet() {
    for (const ItemTableData& item : Tables().ItemTable.dataArray) GetItem(item.index);
}

void RewardManager::DevSkillGet(int count) {
    for (int i = 0; i < count; ++i) {
        // Index 0 means that nothing was drawn, so nothing is granted.
        if (const int index = DrawIndex(Tables().SkillTable.dataArray)) GetSkill(index);
    }
}

}  // namespace mirelo
