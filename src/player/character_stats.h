// The formula of the hero's 25 stats, its parts for the screens that break it down, and the stats' labels.
// Nothing is kept: every call reads the player as it now is.
#pragma once

#include <string>
#include <string_view>

#include "core/scene_singleton.h"
#include "player/stat_sources.h"

namespace mirelo {

class CharacterStats : public SceneSingleton<CharacterStats> {
public:
    using Stats_Character = Stat;

    // All the stats as the hero uses them, for the price of one.
    StatValues CalculateAll(int comboCount) const;

    // `isPlusCal` selects base + sources over base x level x (1 + sources); IsPlusCal tells which a stat takes.
    static bool IsPlusCal(Stat stat) { return stat > Stat::moveSpeed; }
    float Calculate_Total(Stat stat, bool isPlusCal) const;
    float Calculate_Total(Stat stat) const { return Calculate_Total(stat, IsPlusCal(stat)); }
    float Calculate_Total_IncludeAdsBuff(Stat stat, bool isPlusCal, int comboCount) const;
    float Calculate_BuffPercent(Stat stat) const;
    float Calculate_BuffAmount(Stat stat) const;

    float Calculate_Base(Stat stat) const { return Sources().Base()[stat]; }
    float Calculate_Level(Stat stat) const;
    float Calculate_Ability(Stat stat) const { return stat == Stat::damage ? Sources().AbilityFactor() : 1; }
    float Calculate_AdsBuff(Stat stat, int comboCount) const;

    float Calculate_Item_Equip(Stat stat) const { return Sources().Items()[stat]; }
    float Calculate_Artifact_Equip(Stat stat) const { return Sources().EquippedArtifacts()[stat]; }
    float Calculate_Artifact_Own(Stat stat) const { return Sources().OwnedArtifacts()[stat]; }
    float Calculate_SpiritBuff(Stat stat) const { return Sources().Spirits()[stat]; }
    float Calculate_SpiritAwakeningBuff(Stat stat) const { return Sources().SpiritAwakenings()[stat]; }
    float Calculate_BookBuff(Stat stat) const { return Sources().BookLevel()[stat]; }
    float Calculate_RebirthBuff(Stat stat) const { return Sources().RebirthGrade()[stat]; }
    float Calculate_Awakening(Stat stat) const { return Sources().HeroAwakening()[stat]; }
    float Calculate_MarbleBuff(Stat stat) const { return Sources().Marbles()[stat]; }
    float Calculate_SealBuff(Stat stat) const { return Sources().Seals()[stat]; }

    // Read from the purchase records, so it holds from the moment the product is recorded.
    bool IsPackagePurchased(int artifactIndex) const { return Sources().IsPackagePurchased(artifactIndex); }

    // What a combo adds to the factor of the move speed.
    static float ComboBonus(int comboCount);

    // Each is empty for what is no stat. An effect description is a format for one number.
    static std::string StatsToStringSwitcher(Stat stat) { return std::string(StatName(stat)); }
    static std::string StatsToNameSwitcher(Stat stat);
    static std::string StatsStringToEffectDescription(Stat stat);
    static std::string StatsStringToEffectDescription(std::string_view statName);

private:
    static StatSources Sources();
    float Combine(Stat stat, bool isPlusCal, float base, float sum, float adsBuff) const;
};

}  // namespace mirelo
