// What each growth system adds to the hero's stats. Each function walks its part of the player once, for all 25 stats.
#pragma once

#include <array>

#include "data/stat.h"

namespace mirelo {

class UserDataManager;
struct DataTables;

struct StatValues {
    float& operator[](Stat stat) { return values[static_cast<std::size_t>(stat)]; }
    float operator[](Stat stat) const { return values[static_cast<std::size_t>(stat)]; }

    std::array<float, kStatCount> values{};
};

// Buying the product multiplies the own effects of the artifact.
struct ArtifactPackage {
    int product;
    int artifact;
};
inline constexpr std::array<ArtifactPackage, 8> kArtifactPackages = {{
    {9005002, 4001017},  // owl
    {9005021, 4001018},  // dolphin
    {9005022, 4001019},  // giraffe
    {9005023, 4001020},  // lion
    {9005003, 4001021},  // turtle
    {9005024, 4001022},  // fox
    {9005025, 4001023},  // toucan
    {9005026, 4001024},  // maned wolf
}};

class StatSources {
public:
    StatSources(const UserDataManager& user, const DataTables& tables) : user(user), tables(tables) {}

    StatValues Base() const;
    StatValues Sum() const;  // of the ten below

    StatValues Items() const;
    StatValues EquippedArtifacts() const;
    StatValues OwnedArtifacts() const;
    StatValues Spirits() const;
    StatValues SpiritAwakenings() const;
    StatValues BookLevel() const;
    StatValues RebirthGrade() const;
    StatValues HeroAwakening() const;
    StatValues Marbles() const;
    StatValues Seals() const;

    float AbilityFactor() const;  // multiplies the damage
    bool IsPackagePurchased(int artifactIndex) const;

private:
    const UserDataManager& user;
    const DataTables& tables;
};

}  // namespace mirelo
