// The records in a player's lists. Their field names, in this order, are also their saved form.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Makes a record comparable, and lists its fields for the JSON writer and reader.
#define MIRELO_RECORD(Name, ...)                              \
    static constexpr std::string_view kFields = #__VA_ARGS__; \
    void VisitFields(auto&& visit) {                          \
        visit(__VA_ARGS__);                                   \
    }                                                         \
    void VisitFields(auto&& visit) const {                    \
        visit(__VA_ARGS__);                                   \
    }                                                         \
    bool operator==(const Name&) const = default;

namespace mirelo {

// `Option` holds rows of OptionEffectTable; `Durability` is how many more rebirths the item survives unequipped.
struct Item {
    int Index = 0;
    int Uid = 0;
    bool IsUse = false;
    bool IsLocked = false;
    std::vector<int> Option;
    int Durability = 0;
    MIRELO_RECORD(Item, Index, Uid, IsUse, IsLocked, Option, Durability)
};

struct Skill {
    int Index = 0;
    int Level = 0;
    MIRELO_RECORD(Skill, Index, Level)
};

struct Ability {
    int Index = 0;
    int Level = 0;
    MIRELO_RECORD(Ability, Index, Level)
};

// One line of the hero's awakening.
struct Awakening {
    int Index = 0;
    int Level = 0;
    MIRELO_RECORD(Awakening, Index, Level)
};

// `Index` is the first row of the series, `Level` the claims made.
struct Achievement {
    int Index = 0;
    int Level = 0;
    MIRELO_RECORD(Achievement, Index, Level)
};

// The record stays when `Count` falls to 0.
struct Artifact {
    int Index = 0;
    int Count = 0;
    int UpgradeLevel = 0;
    bool IsUse = false;
    int EvolutionLevel = 0;
    MIRELO_RECORD(Artifact, Index, Count, UpgradeLevel, IsUse, EvolutionLevel)
};

// One entry of a collection book; `Level` is the level registered so far.
struct Book {
    int Index = 0;
    int Level = 0;
    bool IsClaimable = false;
    MIRELO_RECORD(Book, Index, Level, IsClaimable)
};

struct DailyMission {
    int Index = 0;
    int Progress = 0;
    bool IsClaimed = false;
    MIRELO_RECORD(DailyMission, Index, Progress, IsClaimed)
};

struct SpiritAwakening {
    int Index = 0;
    int Level = 0;
    MIRELO_RECORD(SpiritAwakening, Index, Level)
};

// `Index` is 0 for the wolf, 1 for death, 2 for the dragon; `Count` is the pieces held.
struct Spirit {
    int Index = 0;
    int Level = 0;
    int Count = 0;
    std::vector<SpiritAwakening> Awakening;
    MIRELO_RECORD(Spirit, Index, Level, Count, Awakening)
};

// `Level` starts at the marble's grade; `Count` is the spare copies.
struct Marble {
    int Index = 0;
    int Level = 0;
    int Count = 0;
    MIRELO_RECORD(Marble, Index, Level, Count)
};

// `Type` is the line, `Index` its current row of SealTable.
struct Seal {
    int Type = 0;
    int Index = 0;
    MIRELO_RECORD(Seal, Type, Index)
};

// A stack of one of the materials 1001 to 1004.
struct Materials {
    int Index = 0;
    int Count = 0;
    MIRELO_RECORD(Materials, Index, Count)
};

struct ProductPurchase {
    int Index = 0;
    int Count = 0;
    MIRELO_RECORD(ProductPurchase, Index, Count)
};

// The piggy bank or a pass; each event gives the two counters its own meaning.
struct EventData {
    std::string Index;
    int Data1 = 0;
    int Data2 = 0;
    bool IsOpened = false;
    MIRELO_RECORD(EventData, Index, Data1, Data2, IsOpened)
};

// One skill's numbers at one level. It is never saved.
struct SkillParameter {
    float CoolTime = 0;
    float SkillParameter0 = 0;
    float SkillParameter1 = 0;
    float SkillParameter2 = 0;
    float SkillParameter3 = 0;
    float SkillParameter4 = 0;
    std::string Name;
    int Index = 0;
    int Level = 0;
};

// The first record of a list with that `Index`, or null. It is as constant as the list.
template <class List, class Key>
auto* FindByIndex(List& list, const Key& index) {
    const auto found = std::ranges::find(list, index, &List::value_type::Index);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindByUid(List& items, int uid) {
    const auto found = std::ranges::find(items, uid, &Item::Uid);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace mirelo
