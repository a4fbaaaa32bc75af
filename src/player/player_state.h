// The 73 properties of a player, defined once. Fields, accessors, store keys and backend entries all come from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_rule.h"
#include "player/records.h"

// Name (also the store key and the backend key), type, default and `Property::Home`, in upload order. The defaults
// that depend on the device or the clock are empty here; UserDataManager fills them.
#define MIRELO_PROPERTIES(NUMBER, VALUE, LIST)                                 \
    VALUE(DeviceIdLocal, std::string, "", Sent)                                \
    VALUE(IsGoogle, std::string, "0", Sent)                                    \
    VALUE(Nickname, std::string, "Guest", Sent)                                \
    NUMBER(CharacterLevel, int, 1, Sent)                                       \
    NUMBER(LastStage, int, 1, Sent)                                            \
    NUMBER(Quest, int, 1, Sent)                                                \
    NUMBER(RaidDungeonStage, int, 0, Sent)                                     \
    NUMBER(SpeedDungeonStage, int, 0, Sent)                                    \
    NUMBER(AttributeDungeonStage, int, 0, Sent)                                \
    VALUE(LastLogInDay, std::string, "", Sent)                                 \
    VALUE(LastLogOutTime, std::string, "", Sent)                               \
    NUMBER(LifeTime, int, 0, Sent)                                             \
    VALUE(Gold, double, 0, Sent)                                               \
    NUMBER(Stone, int, 0, Sent)                                                \
    NUMBER(Gem, int, 0, Sent)                                                  \
    NUMBER(Dust, int, 0, Sent)                                                 \
    LIST(ItemInventory, std::vector<Item>, {}, Sent)                           \
    LIST(ItemEquip, ItemSlots, {}, Sent)                                       \
    LIST(ItemMergeStatus, MergeFailures, {}, Sent)                             \
    LIST(SkillInventory, std::vector<Skill>, {}, Sent)                         \
    LIST(SkillEquip, std::vector<int>, {}, Sent)                               \
    LIST(ArtifactInventory, std::vector<Artifact>, {}, Sent)                   \
    LIST(ArtifactEquip, std::vector<int>, {}, Sent)                            \
    LIST(AwakeningLevel, std::vector<Awakening>, {}, Sent)                     \
    NUMBER(AwakeningFailCount, int, 0, Sent)                                   \
    NUMBER(RebirthCount, int, 0, Sent)                                         \
    NUMBER(RebirthMaxGrade, int, 0, Sent)                                      \
    NUMBER(RebirthDailyCount, int, 0, Sent)                                    \
    NUMBER(GachaCount, int, 0, Sent)                                           \
    NUMBER(GachaLevel, int, 0, Sent)                                           \
    NUMBER(DailyFreeGemCount, int, 0, Sent)                                    \
    NUMBER(AdsBuffDailyCount, int, 0, Sent)                                    \
    NUMBER(AdsBuffAdsDailyCount, int, 0, SentNewer)                            \
    NUMBER(AdsBuffTime, int, 0, Sent)                                          \
    LIST(AchievementLevel, std::vector<Achievement>, {}, Sent)                 \
    NUMBER(AchMaxStage, int, 0, Sent)                                          \
    NUMBER(AchMaxCharacterLevel, int, 0, Sent)                                 \
    NUMBER(AchItemGetCount, int, 0, Sent)                                      \
    NUMBER(AchSkillGetCount, int, 0, Sent)                                     \
    NUMBER(AchMonsterKillCount, int, 0, Sent)                                  \
    NUMBER(AchMaxComboCount, int, 0, Sent)                                     \
    LIST(BookItem, std::vector<Book>, {}, Sent)                                \
    LIST(BookSkill, std::vector<Book>, {}, Sent)                               \
    LIST(BookArtifact, std::vector<Book>, {}, Sent)                            \
    NUMBER(BookTotalLevel, int, 1, Sent)                                       \
    NUMBER(BookTotalExp, int, 0, Sent)                                         \
    LIST(DailyMission, std::vector<mirelo::DailyMission>, {}, Sent)            \
    VALUE(DailyMissionCleared, bool, false, Sent)                              \
    LIST(ClearTutorial, std::vector<std::string>, {}, Sent)                    \
    LIST(SpiritInventory, std::vector<Spirit>, {}, Sent)                       \
    NUMBER(DungeonCount, int, GameRule::DailyDungeonFreeCount, Sent)           \
    LIST(ProductPurchaseList, std::vector<ProductPurchase>, {}, Sent)          \
    NUMBER(DailyPurchaseDungeonTicketCount, int, 0, Sent)                      \
    NUMBER(DailyPurchaseRebirthCount, int, 0, Sent)                            \
    NUMBER(RebirthRewardClaimable, int, 0, Sent)                               \
    LIST(MaterialsInventory, std::vector<Materials>, {}, SentNewer)            \
    LIST(EventDataList, std::vector<EventData>, {}, SentNewer)                 \
    LIST(RebirthShopPurchaseList, std::vector<ProductPurchase>, {}, SentNewer) \
    LIST(MarbleInventory, std::vector<Marble>, {}, SentNewer)                  \
    LIST(MarbleEquip, std::vector<int>, {}, SentNewer)                         \
    NUMBER(BlueCoin, int, 0, SentNewer)                                        \
    NUMBER(MarbleGachaCount, int, 0, SentNewer)                                \
    LIST(BookMarble, std::vector<Book>, {}, SentNewer)                         \
    LIST(AbilityEquip, std::vector<int>, {}, SentNewer)                        \
    LIST(AbilityInventory, std::vector<Ability>, {}, SentNewer)                \
    NUMBER(LifeTimeRewardLastTime, int, 0, SentNewer)                          \
    LIST(SealInventory, std::vector<Seal>, {}, SentNewer)                      \
    LIST(TempNoti, std::vector<std::string>, {}, Local)                        \
    VALUE(LastRankingRefreshTime, std::string, "", Local)                      \
    VALUE(IsBgmOn, bool, true, Local)                                          \
    VALUE(IsFxOn, bool, true, Local)                                           \
    VALUE(LastNotice, std::string, "0", Local)                                 \
    NUMBER(ItemMergeAllMaxGrade, int, 1, Local)

namespace mirelo {

using ItemSlots = std::array<int, 5>;      // by part, the uid of the equipped item; 0 for none
using MergeFailures = std::array<int, 7>;  // by item grade

struct PlayerState {
// Turns one row into one field; the home is not used here. NUMBER(CharacterLevel, int, 1, Sent)
// becomes int CharacterLevel = 1; and LIST(ItemEquip, ItemSlots, {}, Sent) becomes ItemSlots
// ItemEquip = {}; which sets all five slots to 0, so nothing is equipped. The preprocessor splits
// a row at every comma outside parentheses, even one within braces or angle brackets. An array
// type with its size therefore has to come in through an alias such as ItemSlots, and a default of
// {1, 2} would count as two arguments.
#define MIRELO_FIELD(Name, Type, initial, home) Type Name = initial;
    // One macro serves all three kinds, because a number, a plain value and a list are declared
    // the same way. No semicolon follows, since each row brings its own. The rows are bare tokens
    // until they are expanded, so the types they name must be declared above this line but not
    // above the table, which lets ItemSlots and MergeFailures stand between the two. Inside the
    // struct a field's name clashes with a type of the same name, so the DailyMission row has to
    // spell its element type mirelo::DailyMission; a new row named like its type needs the same.
    MIRELO_PROPERTIES(MIRELO_FIELD, MIRELO_FIELD, MIRELO_FIELD)
#undef MIRELO_FIELD
};

}  // namespace mirelo
