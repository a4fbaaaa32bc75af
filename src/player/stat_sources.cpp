/*
 * Collects the hero's stats from the player's state and the data tables, one method for each
 * source. Base gives the hero's own values and Sum adds up the ten sources of bonuses; Sum leaves
 * out both Base and AbilityFactor, so a caller has to combine the three. The methods only read,
 * and work everything out anew on each call, so a result does not follow later changes of
 * equipment or levels.
 */
#include "player/stat_sources.h"

#include <ranges>

#include "data/data_tables.h"
#include "player/awakening_rules.h"
#include "player/spirit_rules.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

StatValues Only(Stat stat, float value) {
    StatValues stats;
    stats[stat] = value;
    return stats;
}

// Relies on the four attributes of a stat standing next to each other in Stat, in the order of the
// list. A list with fewer than four values throws.
void SetByAttribute(StatValues& stats, Stat first, const std::vector<float>& values) {
    for (int attribute = 0; attribute < 4; ++attribute) {
        stats[static_cast<Stat>(static_cast<int>(first) + attribute)] = values.at(attribute);
    }
}

// Level 0 has no effect yet.
float AtLevel(const std::vector<float>& values, int level) {
    // Level 1 reads the first value and level 3 the third; a level beyond the list throws.
    return level > 0 ? values.at(level - 1) : 0;
}

}  // namespace

StatValues StatSources::Base() const {
    const CharacterTableData& hero = tables.CharacterTableDic[kHeroIndex];
    StatValues stats;
    stats[Stat::damage] = static_cast<float>(hero.basedamage);
    stats[Stat::maxHp] = static_cast<float>(hero.basehp);
    stats[Stat::attackSpeed] = hero.baseattackspeed;
    stats[Stat::moveSpeed] = hero.basemovespeed;
    stats[Stat::criticalChance] = hero.basecriticalchance;
    stats[Stat::criticalDamageRate] = hero.basecriticaldamagerate;
    stats[Stat::hpRecovery] = hero.basehprecovery;
    stats[Stat::dodge] = hero.basedodge;
    stats[Stat::accuracy] = hero.baseaccuracy;
    SetByAttribute(stats, Stat::attributeDamage_0, hero.baseattributedamage);
    SetByAttribute(stats, Stat::attributeReduce_0, hero.baseattributereduce);
    SetByAttribute(stats, Stat::attributePenetrate_0, hero.baseattributepenetrate);
    stats[Stat::goldAdd] = hero.basegoldadd;
    stats[Stat::drain] = hero.basedrain;
    stats[Stat::bossDamageAdd] = hero.basebossdamageadd;
    stats[Stat::instantDeath] = hero.baseinstantdeath;
    return stats;
}

StatValues StatSources::Sum() const {
    StatValues sum;
    // A new source of bonuses has to be added to this list to count. Each one is evaluated once,
    // and their order carries no meaning.
    for (const StatValues& source : {Items(), EquippedArtifacts(), OwnedArtifacts(), Spirits(), SpiritAwakenings(),
                                     BookLevel(), RebirthGrade(), HeroAwakening(), Marbles(), Seals()}) {
        for (int i = 0; i < kStatCount; ++i) sum.values[i] += source.values[i];
    }
    return sum;
}

StatValues StatSources::Items() const {
    StatValues stats;
    for (const int uid : user.ItemEquip()) {
        // Uid 0 is an empty slot; a uid that is no longer in the inventory is passed over in the
        // same way.
        const Item* item = uid != 0 ? user.FindItem(uid) : nullptr;
        if (!item) continue;
        const ItemTableData& row = tables.ItemTableDic[item->Index];
        stats[row.baseeffecttype] += row.baseeffectvalue;
        // Options add to the base effect, so several that name the same stat pile up.
        for (const int index : item->Option) {
            const OptionEffectTableData& option = tables.OptionEffectTableDic[index];
            stats[option.effecttype] += option.effectvalue;
        }
    }
    return stats;
}

StatValues StatSources::EquippedArtifacts() const {
    StatValues stats;
    for (const int index : user.ArtifactEquip()) {
        const ArtifactTableData& row = tables.ArtifactTableDic[index];
        stats[row.equipeffecttype_0] += row.equipeffectvalue_0;
        stats[row.equipeffecttype_1] += row.equipeffectvalue_1;
        stats[row.equipeffecttype_2] += row.equipeffectvalue_2;
        // The row's three effects count even without an owned record; only the growth needs one.
        if (const Artifact* owned = user.FindArtifact(index)) {
            // Upgrades grow in a straight line, while the evolution level picks a single entry
            // that stands for the whole bonus. At upgrade 10 and evolution 2 this is 10 times the
            // rate plus entry 2. It goes to damage and maxHp, whatever stats the row names.
            const float growth = GameRule::ArtifactUpgradeEffect_Equip * static_cast<float>(owned->UpgradeLevel) +
                                 GameRule::ArtifactEvolutionEffect_Equip.at(owned->EvolutionLevel);
            stats[Stat::damage] += growth;
            stats[Stat::maxHp] += growth;
        }
    }
    return stats;
}

StatValues StatSources::OwnedArtifacts() const {
    StatValues stats;
    // Walks the records without looking at Count, so an artifact whose copies are used up still
    // gives its effect.
    for (const Artifact& artifact : user.ArtifactInventory()) {
        const ArtifactTableData& row = tables.ArtifactTableDic[artifact.Index];
        const float upgrade = GameRule::ArtifactUpgradeEffect_Own * static_cast<float>(artifact.UpgradeLevel);
        const float evolution = GameRule::ArtifactEvolutionEffect_Own.at(artifact.EvolutionLevel);
        // The package multiplies the whole effect, growth included, and not just the table's
        // value.
        const float factor = IsPackagePurchased(artifact.Index) ? GameRule::PackageEffect : 1;
        stats[row.owneffecttype_0] += (row.owneffectvalue_0 + upgrade + evolution) * factor;
        stats[row.owneffecttype_1] += (row.owneffectvalue_1 + upgrade + evolution) * factor;
    }
    return stats;
}

bool StatSources::IsPackagePurchased(int artifactIndex) const {
    const auto package = std::ranges::find(kArtifactPackages, artifactIndex, &ArtifactPackage::artifact);
    // An artifact that belongs to no package ends the search without a match and keeps the factor
    // of 1.
    return package != kArtifactPackages.end() && user.PurchaseCount(package->product) > 0;
}

StatValues StatSources::Spirits() const {
    StatValues stats;
    for (int index = 0; index < std::ssize(spirits::kTypes); ++index) {
        // Asks for all three spirits by index instead of walking the inventory. The
        // spirits::AtLevel called here takes one spirit's columns from a row; the local AtLevel
        // reads a list by level.
        const spirits::LevelRow row = spirits::AtLevel(tables.SpiritLevelTableDic[user.SpiritLevel(index)], index);
        for (const auto& [stat, value] : row.effects) stats[stat] += value;
    }
    return stats;
}

StatValues StatSources::SpiritAwakenings() const {
    StatValues stats;
    for (const Spirit& spirit : user.SpiritInventory()) {
        for (const SpiritAwakening& line : spirit.Awakening) {
            const SpiritAwakeningTableData& row = tables.SpiritAwakeningTableDic[line.Index];
            stats[row.effecttype] += AtLevel(row.effectvalue, line.Level);
        }
    }
    return stats;
}

StatValues StatSources::BookLevel() const {
    // The row for the total level holds the entire bonus, so the rows below it are not added.
    const BookLevelTableData& row = tables.BookLevelTableDic[user.BookTotalLevel()];
    return Only(row.rewardeffecttype, row.rewardeffectvalue);
}

StatValues StatSources::RebirthGrade() const {
    const RebirthTableData& row = tables.RebirthTableDic[user.RebirthMaxGrade()];
    return Only(row.rewardeffecttype, row.rewardeffectvalue);
}

StatValues StatSources::HeroAwakening() const {
    StatValues stats;
    // Of two lines that name one stat only the first counts, so the walk goes backwards and overwrites.
    for (const Awakening& line : user.AwakeningLevel() | std::views::reverse) {
        // A line without an effect writes nothing, so it cannot wipe out what another line has
        // set.
        if (const auto effect = AwakeningEffect(tables.CharacterAwakeningTableDic[line.Level], line.Index)) {
            // Assigned, not added: if the first and third lines both name damage, the third is
            // written first and the first then replaces it.
            stats[effect->first] = effect->second;
        }
    }
    return stats;
}

StatValues StatSources::Marbles() const {
    StatValues stats;
    for (const int index : user.MarbleEquip()) {
        const MarbleTableData& row = tables.MarbleTableDic[index];
        const Marble* owned = user.FindMarble(index);
        // An equipped marble without a record counts as level 1 and gets the first value of its
        // list.
        stats[row.equipeffecttype_0] += AtLevel(row.equipeffectvalue_0, owned ? owned->Level : 1);
    }
    return stats;
}

StatValues StatSources::Seals() const {
    StatValues stats;
    // Each seal gives the value of its current row alone. A type without a record gives nothing
    // here, although seals::CurrentRow does name a first row for it.
    for (const Seal& seal : user.SealInventory()) {
        const SealTableData& row = tables.SealTableDic[seal.Index];
        stats[row.effecttype] += row.effectvalue;
    }
    return stats;
}

// Bonuses add up on top of 1 instead of multiplying: effects of 0.1 and 0.2 give 1.3, not 1.32.
// With nothing active the factor is 1 and changes nothing.
float StatSources::AbilityFactor() const {
    const auto isEquipped = [this](int skill) { return std::ranges::count(user.SkillEquip(), skill) > 0; };
    float factor = 1;
    for (const int index : user.AbilityEquip()) {
        const AbilityTableData& row = tables.AbilityTableDic[index];
        const Ability* owned = user.FindAbility(index);
        // conditionvalue_0 lists skills and conditionvalue_1 says how many of them must be
        // equipped: with three listed and 2 needed, any two will do. An ability without a record
        // is skipped.
        if (owned && std::ranges::count_if(row.conditionvalue_0, isEquipped) >= row.conditionvalue_1) {
            factor += AtLevel(row.effectvalue, owned->Level);
        }
    }
    return factor;
}

}  // namespace mirelo
