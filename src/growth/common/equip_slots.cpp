/*
 * Applies one set of rules to four equip lists that live in the user data. An EquipSlots holds no
 * equipped items itself: it names its list by two member pointers, one for reading and one for
 * editing, and the methods call them on the UserDataManager instance at each use. That is why the
 * four tables can be constants, differing just in list, unlock stages and text keys.
 */
#include "growth/common/equip_slots.h"

#include "engine/ui/label.h"
#include "growth/common/toasts.h"
#include "player/user_data_manager.h"

namespace mirelo {

constinit const EquipSlots kSkillSlots{.read = &UserDataManager::SkillEquip,
                                       .edit = &UserDataManager::EditSkillEquip,
                                       .unlockStages = GameRule::SkillSlockUnlockStage,
                                       .countKey = "character_skillequip",
                                       .nextSlotKey = "character_skillunlockguide",
                                       .allOpenKey = "character_skillunlockmax",
                                       .fullKey = "message_cannotequipskill"};
constinit const EquipSlots kArtifactSlots{.read = &UserDataManager::ArtifactEquip,
                                          .edit = &UserDataManager::EditArtifactEquip,
                                          .unlockStages = GameRule::ArtifactSlotUnlockStage,
                                          .countKey = "pet_equipcount",
                                          .nextSlotKey = "pet_unlockguide",
                                          .allOpenKey = "pet_unlockmax",
                                          .fullKey = "message_artifactequipmax"};
constinit const EquipSlots kMarbleSlots{.read = &UserDataManager::MarbleEquip,
                                        .edit = &UserDataManager::EditMarbleEquip,
                                        .unlockStages = GameRule::MarbleSlotUnlockStage,
                                        .countKey = "marble_equipcount",
                                        .nextSlotKey = "marble_unlockguide",
                                        .allOpenKey = "marble_unlockmax",
                                        .fullKey = "message_marbleequipmax"};
constinit const EquipSlots kAbilitySlots{.read = &UserDataManager::AbilityEquip,
                                         .edit = &UserDataManager::EditAbilityEquip,
                                         .unlockStages = GameRule::AbilitySlotUnlockStage,
                                         .countKey = "character_abilityequip",
                                         .nextSlotKey = "character_abilityunlockguide",
                                         .allOpenKey = "character_abilityunlockmax",
                                         .fullKey = "message_abilityequipmax"};

// Fetched anew at each call, so the answer follows edits made in between.
const std::vector<int>& EquipSlots::Equipped() const {
    return (UserDataManager::Instance().*read)();
}

bool EquipSlots::Holds(int index) const {
    return std::ranges::count(Equipped(), index) > 0;
}

int EquipSlots::OpenCount() const {
    return UserDataManager::Instance().OpenSlots(unlockStages);
}

// Equipping something twice counts as done and adds no duplicate, even when the slots are full.
// Otherwise the index goes to the end of the list, so the list keeps the order of equipping.
bool EquipSlots::Equip(int index) const {
    if (Holds(index)) return true;
    if (std::ssize(Equipped()) >= OpenCount()) {
        ToastRefusal(fullKey);
        return false;
    }
    (UserDataManager::Instance().*edit)().push_back(index);
    return true;
}

// Erases by value and closes the gap, so later entries move up one place. An index that is not
// equipped changes nothing.
void EquipSlots::UnEquip(int index) const {
    std::erase((UserDataManager::Instance().*edit)(), index);
}

void EquipSlots::ShowGuide(Label& count, Label& guide) const {
    const int open = OpenCount();
    count.SetKey(countKey, static_cast<int>(Equipped().size()), open);
    // A slot of stage 0 comes with the game, and is never named as the next.
    const size_t next = std::max(open, unlockStages.front() == 0 ? 1 : 0);
    // With stages {0, 50, 100} and one slot open, next is 1 and the guide names stage 50. With all
    // three open, next is 3, past the end, and the guide says that everything is open.
    if (next < unlockStages.size()) {
        guide.SetKey(nextSlotKey, unlockStages[next]);
    } else {
        guide.SetKey(allOpenKey);
    }
}

}  // namespace mirelo
