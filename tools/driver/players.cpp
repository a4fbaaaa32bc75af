/*
 * Overwrites the user's data with one of a few fixed states, chosen by name. The plain figures
 * (stage, level, currencies) go in first, then helpers build items, collections and growth from
 * the same row of constants and the game's data tables. Everything lands in the one
 * UserDataManager instance, which also reports how many slots are open, so the stage has to be
 * stored before the slots are filled. Nothing is random: the same name over the same tables gives
 * the same belongings.
 */
#include "driver/players.h"

#include "data/data_table_manager.h"
#include "meta/guidance/tutorial_table.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// The rows of kPlayers fill these fields by position, so a field added or moved here shifts the
// values there.
struct Progress {
    std::string_view name;
    int stage, level, rebirthGrade;
    double gold;
    int wealth;  // of each other resource
    // At least 5 items, since uids 1 to 5 get equipped, and a bestGrade of at least 2, since
    // GiveItems takes a remainder by bestGrade - 1.
    int items, bestGrade;
    int level7;  // of everything whose levels go up to 7
    int spiritLevel, awakeningLevel, sealStep, dungeonStage;
    // Lifts the one-in-three gap in the collections and fills the books.
    bool hasEverything;
};

constexpr Progress kPlayers[] = {
    {"middle", 210, 260, 2, 4.8e9, 12'500, 38, 5, 3, 8, 20, 14, 3, false},
    {"late", 1200, 3000, 14, 7.5e16, 900'000, 200, 7, 6, 60, 150, 60, 20, true},
    {"last", 1700, 4300, 19, 3e19, 3'000'000, 200, 7, 7, 72, 190, 70, 28, true},
};

// The first records of an inventory, one for each slot that is open.
template <class Record>
std::vector<int> FillSlots(const std::vector<Record>& owned, std::span<const int> unlockStages) {
    // Takes records from the front, so callers sort the best candidates there first. With fewer
    // records than slots the list is just shorter; it is never padded.
    std::vector<int> equipped;
    const int slots = UserDataManager::Instance().OpenSlots(unlockStages);
    for (size_t i = 0; i < owned.size() && std::ssize(equipped) < slots; ++i) equipped.push_back(owned[i].Index);
    return equipped;
}

void GiveItems(const Progress& progress, UserDataManager& user, const DataTables& tables) {
    const auto& options = tables.OptionEffectTable.dataArray;
    std::vector<Item> items;
    for (int i = 0; i < progress.items; ++i) {
        // The first five items get the best grade, one of each kind; the rest cycle through the
        // grades below it. With bestGrade 5, item 7 gets 1 + 7 / 5 % 4 = 2, and its index is
        // 3000000 + 2000 + 2 = 3002002.
        const int grade = i < 5 ? progress.bestGrade : 1 + i / 5 % (progress.bestGrade - 1);
        Item item{.Index = 3000000 + 1000 * (i % 5) + grade, .Uid = i + 1, .IsUse = i < 5, .IsLocked = i == 7};
        for (int n = 0; n < tables.ItemTableDic[item.Index].optioneffectcount; ++n) {
            // Steps through the table by fixed strides, and the remainder keeps the position
            // inside it.
            item.Option.push_back(options[(i * 7 + n * 31) % options.size()].index);
        }
        items.push_back(item);
    }
    user.SetItemInventory(items);
    // These are uids, not indices: the five items marked IsUse above.
    user.SetItemEquip({1, 2, 3, 4, 5});
    user.SetAchItemGetCount(progress.items);
}

void GiveCollections(const Progress& progress, UserDataManager& user, const DataTables& tables) {
    // Without hasEverything, records whose index divides by 3 are left out, so the collections
    // show gaps.
    const auto has = [&](int index) { return progress.hasEverything || index % 3 != 0; };
    std::vector<Skill> skills;
    for (const auto& row : tables.SkillTable.dataArray) {
        if (has(row.index)) skills.push_back({row.index, progress.level7});
    }
    // Hits first, so that the bar holds some of every element.
    std::ranges::stable_sort(skills, {}, [](const Skill& skill) { return skill.Index % 10; });
    user.SetSkillInventory(skills);
    user.SetSkillEquip(FillSlots(skills, GameRule::SkillSlockUnlockStage));

    std::vector<Artifact> artifacts;
    for (const auto& row : tables.ArtifactTable.dataArray) {
        if (has(row.index) && row.grade <= progress.bestGrade) artifacts.push_back({row.index, 1 + row.index % 7, 4});
    }
    // Later table rows come first now, so they are the ones that take the slots.
    std::ranges::reverse(artifacts);
    user.SetArtifactEquip(FillSlots(artifacts, GameRule::ArtifactSlotUnlockStage));
    // The equipped artifacts are the first ones in the list, so the flags go by position. This has
    // to come after the equip call, whose count it reads, and before the inventory is stored.
    for (size_t i = 0; i < user.ArtifactEquip().size(); ++i) artifacts[i].IsUse = true;
    user.SetArtifactInventory(artifacts);

    std::vector<Marble> marbles;
    for (const auto& row : tables.MarbleTable.dataArray) {
        // The middle value never falls below the grade: with level7 at 3, a marble of grade 5 gets
        // 5.
        if (has(row.index)) marbles.push_back({row.index, std::max(row.grade, progress.level7), row.index % 6});
    }
    // Highest grade first, for the slots; equal grades keep their table order.
    std::ranges::stable_sort(marbles, std::greater(),
                             [&](const Marble& it) { return tables.MarbleTableDic[it.Index].grade; });
    user.SetMarbleInventory(marbles);
    user.SetMarbleEquip(FillSlots(marbles, GameRule::MarbleSlotUnlockStage));

    std::vector<Ability> abilities;
    for (const auto& row : tables.AbilityTable.dataArray) {
        if (has(row.index)) abilities.push_back({row.index, progress.level7});
    }
    user.SetAbilityInventory(abilities);
    user.SetAbilityEquip(FillSlots(abilities, GameRule::AbilitySlotUnlockStage));
}

template <class Row>
std::vector<Book> RegisteredBook(const Table<Row>& table, int level) {
    // Registers every row of the table, whether or not the player owns the record.
    std::vector<Book> book;
    for (const Row& row : table.dataArray) book.push_back({row.index, level});
    return book;
}

void GiveGrowth(const Progress& progress, UserDataManager& user, const DataTables& tables) {
    // The lists are edited in place, so each is cleared first; otherwise old entries would stay
    // beside the new ones.
    user.EditSpiritInventory().clear();
    user.EditSealInventory().clear();
    for (int kind = 0; kind < 3; ++kind) {
        user.EditSpiritInventory().push_back({kind, progress.spiritLevel, progress.wealth / 100});
        // Each kind has its own block of 1000 and stands one step further than the kind before:
        // for "middle", kind 2 gives 1701000 + 2000 + 14 + 2 = 1703016.
        user.EditSealInventory().push_back({kind, 1701000 + 1000 * kind + progress.sealStep + kind});
    }
    user.EditAwakeningLevel().clear();
    for (int line = 6001001; line <= 6001005; ++line)
        user.EditAwakeningLevel().push_back({line, progress.awakeningLevel});
    user.EditMaterialsInventory().clear();
    for (int kind = 1001; kind <= 1004; ++kind) user.EditMaterialsInventory().push_back({kind, progress.wealth / 100});

    if (!progress.hasEverything) return;
    user.SetBookItem(RegisteredBook(tables.ItemTable, 1));
    user.SetBookArtifact(RegisteredBook(tables.ArtifactTable, 1));
    user.SetBookSkill(RegisteredBook(tables.SkillTable, progress.level7));
    user.SetBookMarble(RegisteredBook(tables.MarbleTable, progress.level7));
    user.SetBookTotalLevel(GameRule::BookMaxLevel - 10);
    // Reads back the level set just above, so the order of these two calls matters.
    user.SetBookTotalExp(tables.BookLevelTableDic[user.BookTotalLevel() - 1].totalexp);
}

void HaveEveryTutorial() {
    std::vector<std::string> keys;
    for (const Tutorial& tutorial : AllTutorials()) keys.emplace_back(tutorial.key);
    UserDataManager::Instance().SetClearTutorial(keys);
}

}  // namespace

void BecomePlayer(std::string_view name) {
    // Not a row of kPlayers: only the tutorials change, and the rest of the user's data stays as
    // it is.
    if (name == "taught") return HaveEveryTutorial();
    const Progress* progress = std::ranges::find(kPlayers, name, &Progress::name);
    // Thrown before anything is written, so an unknown name leaves the user untouched.
    if (progress == std::end(kPlayers)) throw std::runtime_error("there is no player '" + std::string(name) + "'");

    UserDataManager& user = UserDataManager::Instance();
    HaveEveryTutorial();
    user.SetLastStage(progress->stage);
    // The best stage lies a little ahead of the current one: 215 for "middle", who stands at 210.
    user.SetAchMaxStage(progress->stage + 5);
    user.SetQuest(progress->stage);
    user.SetCharacterLevel(progress->level);
    user.SetAchMaxCharacterLevel(progress->level);
    user.SetAchMonsterKillCount(progress->stage * 40);
    user.SetRebirthCount(progress->rebirthGrade);
    user.SetRebirthMaxGrade(progress->rebirthGrade);
    user.SetSpeedDungeonStage(progress->dungeonStage);
    user.SetRaidDungeonStage(progress->dungeonStage);
    user.SetAttributeDungeonStage(progress->dungeonStage);
    user.SetGold(progress->gold);
    user.SetGem(progress->wealth);
    user.SetStone(progress->wealth);
    user.SetDust(progress->wealth);
    user.SetBlueCoin(progress->wealth / 50);

    const DataTables& tables = DataTableManager::Instance();
    GiveItems(*progress, user, tables);
    GiveCollections(*progress, user, tables);
    GiveGrowth(*progress, user, tables);
}

}  // namespace mirelo
