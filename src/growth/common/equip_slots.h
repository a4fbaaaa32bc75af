// The lists of slots that open with the best stage, into which skills, artifacts, marbles and abilities are equipped.
#pragma once

#include <span>
#include <vector>

namespace mirelo {

class Label;
class UserDataManager;

struct EquipSlots {
    const std::vector<int>& (UserDataManager::*read)() const;
    std::vector<int>& (UserDataManager::*edit)();
    std::span<const int> unlockStages;
    const char *countKey, *nextSlotKey, *allOpenKey, *fullKey;

    const std::vector<int>& Equipped() const;
    bool Holds(int index) const;
    int OpenCount() const;

    // With every open slot in use it refuses with a toast and gives false.
    bool Equip(int index) const;
    void UnEquip(int index) const;

    // How many are in use, and the stage that opens the next.
    void ShowGuide(Label& count, Label& guide) const;
};

extern const EquipSlots kSkillSlots, kArtifactSlots, kMarbleSlots, kAbilitySlots;

}  // namespace mirelo
