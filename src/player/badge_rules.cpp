/*
 * Answers whether the player has something to merge, equip, claim or open, one condition per
 * function. Each reads the player, and the tables where costs or limits are looked up there,
 * through const references and keeps nothing between calls, so none needs another to run first.
 * Many conditions begin with a stage unlock, which keeps a dot dark for content that the player
 * can't enter yet.
 */
#include "player/badge_rules.h"

#include "data/data_tables.h"
#include "player/awakening_rules.h"
#include "player/grade_passes.h"
#include "player/reward_manager.h"
#include "player/seal_rules.h"
#include "player/spirit_rules.h"
#include "player/user_data_manager.h"

namespace mirelo::badges {
namespace {

constexpr int kItemsPerMerge = 4;

bool IsSpare(const Item& item) {
    return !item.IsUse && !item.IsLocked;
}

}  // namespace

// Spares are counted by grade, not by item, so different items of one grade add up. Three spares
// of grade 2 and one of grade 3 give false; a fourth of grade 2 gives true at once, without
// reading the rest.
bool CanMergeItems(const UserDataManager& user, const DataTables& tables) {
    std::array<int, kMaxItemGrade> spares{};
    for (const Item& item : user.ItemInventory()) {
        if (!IsSpare(item)) continue;
        const int grade = tables.ItemTableDic[item.Index].grade;
        // The grade test must come first: the array ends at kMaxItemGrade - 1, and at() would
        // throw for an item of the top grade, which is thereby left out of merging.
        if (grade < kMaxItemGrade && ++spares.at(grade) == kItemsPerMerge) return true;
    }
    return false;
}

bool CanAwakenHero(const UserDataManager& user, const DataTables& tables) {
    // A line at the table's last row refuses to grow, so stones alone are not enough.
    const int topLevel = tables.CharacterAwakeningTableDic.Count() - 1;
    bool canGrow = false;
    for (int line = kFirstAwakeningLine; line < kFirstAwakeningLine + kAwakeningLineCount && !canGrow; ++line) {
        const Awakening* awakening = FindByIndex(user.AwakeningLevel(), line);
        // A line with no record counts as level 0. With 11 rows in the table topLevel is 10, so a
        // line at 10 can't grow while a missing one can.
        canGrow = (awakening ? awakening->Level : 0) < topLevel;
    }
    return user.IsUnlocked(GameRule::ContentsUnlockStageAwakening) && user.Stone() > 0 && canGrow;
}

bool CanEquipAbility(const UserDataManager& user) {
    return user.IsUnlocked(GameRule::ContentsUnlockAbility) &&
           std::ssize(user.AbilityEquip()) < user.OpenSlots(GameRule::AbilitySlotUnlockStage);
}

bool IsPlayTimeRewardDue(const UserDataManager& user) {
    // Due from the very second at which the time since the last reward reaches the limit.
    return SaturatingSubtract(user.LifeTime(), user.LifeTimeRewardLastTime()) >= GameRule::LifeTimeRewardTimeSeconds;
}

bool HasFreeArtifactSlot(const UserDataManager& user) {
    return std::ssize(user.ArtifactEquip()) < user.OpenSlots(GameRule::ArtifactSlotUnlockStage);
}

bool CanMergeArtifacts(const UserDataManager& user, const DataTables& tables) {
    // Unlike items, each artifact is judged by its own Count; those of different artifacts are
    // never added together.
    return std::ranges::any_of(user.ArtifactInventory(), [&](const Artifact& artifact) {
        // Merging gives the next row, so the last artifact never merges.
        return tables.ArtifactTableDic.Contains(artifact.Index + 1) &&
               artifact.Count >= tables.ArtifactTableDic[artifact.Index].mergematerialcount;
    });
}

bool CanGrowSpirit(const UserDataManager& user, const DataTables& tables) {
    return std::ranges::any_of(user.SpiritInventory(), [&](const Spirit& spirit) {
        // A spirit whose Index lies outside kTypes is passed over before either growth rule sees
        // it.
        if (spirit.Index < 0 || spirit.Index >= std::ssize(spirits::kTypes)) return false;
        return spirits::CanLevelUp(spirit, tables.SpiritLevelTableDic[spirit.Level]) ||
               spirits::CanAwaken(spirit, user);
    });
}

bool HasFreeMarbleSlot(const UserDataManager& user) {
    return std::ssize(user.MarbleEquip()) < user.OpenSlots(GameRule::MarbleSlotUnlockStage);
}

bool OwnsMarblesForAllSlots(const UserDataManager& user) {
    // Compares counts only, so with no slot open it is true even for an empty inventory.
    return std::ssize(user.MarbleInventory()) >= user.OpenSlots(GameRule::MarbleSlotUnlockStage);
}

// Element i answers for the seals of Type i, and stays false for a type the player has no seal of.
std::array<bool, 3> ReadySeals(const UserDataManager& user, const DataTables& tables) {
    constexpr std::array kUnlockStages = {GameRule::ContentsUnlockSeal, GameRule::ContentsUnlockSeal1,
                                          GameRule::ContentsUnlockSeal2};
    std::array<bool, 3> ready{};
    for (const Seal& seal : user.SealInventory()) {
        // The range tests stand before the unlock test because Type indexes both arrays. A new
        // seal type needs a larger array and its own unlock stage here.
        if (seal.Type < 0 || seal.Type >= std::ssize(ready) || !user.IsUnlocked(kUnlockStages[seal.Type])) continue;
        const SealTableData& row = tables.SealTableDic[seal.Index];
        // A completed seal is never ready, whatever materials the player holds.
        ready[seal.Type] = !seals::IsComplete(row) && seals::HasMaterials(row, user.ItemInventory());
    }
    return ready;
}

bool CanClaimInBook(const UserDataManager& user) {
    const auto canClaim = [](const std::vector<Book>& book) { return std::ranges::any_of(book, &Book::IsClaimable); };
    return user.IsUnlocked(GameRule::ContentsUnlockStageBook) &&
           (canClaim(user.BookItem()) || canClaim(user.BookSkill()) || canClaim(user.BookArtifact()) ||
            canClaim(user.BookMarble()));
}

bool HasNewDungeon(const UserDataManager& user) {
    return user.IsUnlocked(GameRule::ContentsUnlockStageDungeon) &&
           (user.HasTempNoti("DungeonSpeed") || user.HasTempNoti("DungeonRaid") ||
            user.HasTempNoti("DungeonAttribute"));
}

// Data1 and Data2 are offsets from the pass's first row to the row that is tested, the second only
// for a buyer of the pass. With firstRow 20 and Data1 3, row 23 decides.
bool IsPassWaiting(const UserDataManager& user, const DataTables& tables) {
    if (user.RebirthCount() == 0) return false;
    const auto isReached = [&](int index) {
        const PassTableData* row = tables.PassTableDic.Find(index);
        // The comparison is strict: a row with condition 100 is reached at stage 101, not at 100.
        // An index without a row counts as not reached.
        return row && row->conditionvalue < user.AchMaxStage();
    };
    bool noPassYet = true;
    for (const GradePass& pass : kGradePasses) {
        const EventData* claims = user.FindEvent(pass.key);
        if (!claims) continue;
        noPassYet = false;
        if (isReached(pass.firstRow + claims->Data1)) return true;
        if (user.PurchaseCount(pass.product) > 0 && isReached(pass.firstRow + claims->Data2)) return true;
    }
    // After a first rebirth, a player with no record for any of the passes still gets the dot; one
    // record is enough to end that.
    return noPassYet;
}

bool IsPiggyBankWaiting(const UserDataManager& user) {
    const EventData* bank = user.FindEvent("piggybank_01");
    // The null test must precede the reads of the bank, since the player may have no such event.
    return user.IsUnlocked(GameRule::ContentsUnlockPiggyBank) && bank &&
           (bank->Data1 >= GameRule::PiggyBankDepositMaxCount || bank->IsOpened);
}

bool CanStartAdsBuff(const UserDataManager& user) {
    // Players with ads removed have nothing to start: Calculate_AdsBuff gives them the factors all
    // the time.
    return user.IsUnlocked(GameRule::ContentsUnlockStageAdsBuff) && user.AdsBuffTime() <= 0 &&
           user.AdsBuffAdsDailyCount() < GameRule::AdsBuffDailyAdsMaxCount && !user.AdsRemoved();
}

bool IsNoticeUnread(const UserDataManager& user, std::string_view newestNewsId) {
    // Any id other than the last one read counts as unread; the ids are not compared by age.
    return user.IsUnlocked(GameRule::ContentsUnlockStageNotice) && !newestNewsId.empty() &&
           newestNewsId != user.LastNotice();
}

}  // namespace mirelo::badges
