/*
 * Reads and advances the player's book entries for the four kinds of collectible. AccessOf picks
 * the list that belongs to a kind, and the lookups and registration all go through it.
 * RegisterInBook works out the reward, raises the entry's level, pays, and only then redraws the
 * row and the notification marks, so that they see the new state.
 */
#include "growth/slots/book_entries.h"

#include "data/data_table_manager.h"
#include "growth/book/book_popup.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

struct BookAccess {
    const std::vector<Book>& (UserDataManager::*read)() const;
    std::vector<Book>& (UserDataManager::*edit)();
};

const BookAccess& AccessOf(BookKind kind) {
    // The order must match BookKind, since the enum value is the position in this array.
    static constexpr BookAccess kBooks[] = {{&UserDataManager::BookItem, &UserDataManager::EditBookItem},
                                            {&UserDataManager::BookSkill, &UserDataManager::EditBookSkill},
                                            {&UserDataManager::BookArtifact, &UserDataManager::EditBookArtifact},
                                            {&UserDataManager::BookMarble, &UserDataManager::EditBookMarble}};
    return kBooks[static_cast<int>(kind)];
}

// Skills and marbles register once for each level that they have; the others only once.
int OwnedLevel(BookKind kind, int index) {
    const UserDataManager& user = UserDataManager::Instance();
    if (kind == BookKind::Skill) return user.SkillLevel(index);
    const Marble* marble = kind == BookKind::Marble ? user.FindMarble(index) : nullptr;
    // Items and artifacts end here with 0, so after one registration their level of 1 is not below
    // it and the claim ends.
    return marble ? marble->Level : 0;
}

struct BookReward {
    int gems = 0;
    int exp = 0;
};

// For the step from `entry.Level` to the next.
BookReward BookRewardOf(BookKind kind, const Book& entry) {
    const DataTables& tables = DataTableManager::Instance();
    const auto byGrade = [](const auto& gems, const auto& row) { return BookReward{gems.at(row.grade), row.bookexp}; };
    const auto byLevel = [&](const auto& gems, const auto& row) {
        // The experience doubles with each level: a bookexp of 10 at entry level 2 pays 10 * 4 =
        // 40, with the gems taken from position 3. The result is saturated to fit an int.
        return BookReward{gems.at(entry.Level + 1), SaturateToInt(std::ldexp(float(row.bookexp), entry.Level))};
    };
    if (kind == BookKind::Item) return byGrade(GameRule::BookItemRewardGem, tables.ItemTableDic[entry.Index]);
    if (kind == BookKind::Skill) return byLevel(GameRule::BookSkillRewardGem, tables.SkillTableDic[entry.Index]);
    if (kind == BookKind::Marble) return byLevel(GameRule::BookMarbleRewardGem, tables.MarbleTableDic[entry.Index]);
    return byGrade(GameRule::BookArtifactRewardGem, tables.ArtifactTableDic[entry.Index]);
}

}  // namespace

Book BookEntryOf(BookKind kind, int index) {
    const Book* entry = FindByIndex((UserDataManager::Instance().*AccessOf(kind).read)(), index);
    // The result is a copy, so changing it doesn't touch the player's book.
    return entry ? *entry : Book{.Index = index};
}

bool HasClaimableEntry(BookKind kind) {
    return std::ranges::any_of((UserDataManager::Instance().*AccessOf(kind).read)(), &Book::IsClaimable);
}

void RegisterInBook(BookKind kind, int index, const std::function<void()>& refillRow) {
    UserDataManager& user = UserDataManager::Instance();
    Book* entry = FindByIndex((user.*AccessOf(kind).edit)(), index);
    // A missing entry or one with nothing to claim pays nothing and doesn't redraw the row.
    if (!entry || !entry->IsClaimable) return;
    // This has to come before the level goes up, because the reward depends on the level being
    // left.
    const BookReward reward = BookRewardOf(kind, *entry);
    // With a skill owned at level 3 and an entry at 1, this registers level 2 and stays claimable;
    // the next one reaches 3 and ends it.
    entry->IsClaimable = ++entry->Level < OwnedLevel(kind, index);

    RewardManager::Instance().GetGem(reward.gems);
    user.AddBookTotalExp(reward.exp);
    BookPopup* book = PopupManager::Instance()._BookPopup;
    if (book) book->UpdateBookLevel();
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, reward.gems);
    refillRow();
    if (book) book->NotiCheck();
    NotiManager::Instance().NotiCheck_BookNoti();
}

}  // namespace mirelo
