// The part of Character that takes its stats from the player.
#include <spdlog/spdlog.h>

#include "battle/figures/figure.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "player/character_stats.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// An equip slot holds an item's uid, or 0 when empty. A uid that FindItem no longer knows is
// replaced by 0, so the slot counts as empty from then on.
void UnequipLostItems(UserDataManager& user) {
    for (size_t part = 0; part < user.ItemEquip().size(); ++part) {
        const int uid = user.ItemEquip()[part];
        if (uid == 0 || user.FindItem(uid)) continue;
        user.EditItemEquip()[part] = 0;
        spdlog::debug("장비 장착 해제");
    }
}

}  // namespace

// Slot 0 holds the weapon. An empty slot and a uid without an item both give grade 0.
int EquippedWeaponGrade() {
    const UserDataManager& user = UserDataManager::Instance();
    const Item* weapon = user.ItemEquip().at(0) == 0 ? nullptr : user.FindItem(user.ItemEquip()[0]);
    return weapon ? DataTableManager::Instance().ItemTableDic[weapon->Index].grade : 0;
}

void Character::SetCharacterStats() {
    UnequipLostItems(UserDataManager::Instance());
    const StatValues stats = CharacterStats::Instance().CalculateAll(GameManager::Instance().comboCount);
    damage = stats[Stat::damage];
    maxHp = stats[Stat::maxHp];
    // This counts on Stat listing damage and maxHp before attackSpeed. A float stat added later
    // needs its own case in FloatStat.
    for (int i = static_cast<int>(Stat::attackSpeed); i < kStatCount; ++i) FloatStat(Stat(i)) = stats[Stat(i)];
    Image_Weapon->sprite = Image_WeaponRun->sprite = WeaponImage(EquippedWeaponGrade());

    // The average damage over time: with damage 100, chance 0.5, rate 2 and speed 1.5 it is 100 *
    // (2 * 0.5 + 1) * 1.5 = 300. A critical chance above 1 adds nothing more.
    const double power = damage * (criticalDamageRate * std::min(criticalChance, 1.f) + 1) * attackSpeed;
    if (power == lastPower) return;
    MainScene& scene = MainScene::Instance();
    // A lastPower of 0 means that there is nothing to compare with yet, so no notice appears; a
    // drop in power changes the label without one.
    if (lastPower != 0 && power > lastPower) scene.ShowPowerDeltaNoti(power, lastPower);
    lastPower = power;
    scene.Label_Power->SetText(Format("{0:#,0}", power));
}

double Character::StatValue(Stat stat) {
    return stat == Stat::damage ? damage : stat == Stat::maxHp ? maxHp : FloatStat(stat);
}

// Returns a reference, so that one mapping serves both the writes of SetCharacterStats and the
// reads of StatValue.
float& Character::FloatStat(Stat stat) {
    switch (stat) {
        case Stat::attackSpeed: return attackSpeed;
        case Stat::moveSpeed: return moveSpeed;
        case Stat::criticalChance: return criticalChance;
        case Stat::criticalDamageRate: return criticalDamageRate;
        case Stat::hpRecovery: return hpRecovery;
        case Stat::dodge: return dodge;
        case Stat::accuracy: return accuracy;
        case Stat::goldAdd: return goldAdd;
        case Stat::drain: return drain;
        case Stat::bossDamageAdd: return bossDamageAdd;
        case Stat::instantDeath: return instantDeath;
        default: break;
    }
    // The attribute stats lie in three runs of kAttributeCount, in the order of `families`. With
    // four attributes, place 6 is family 1, element 2: attributeReduce[2].
    const int place = static_cast<int>(stat) - static_cast<int>(Stat::attributeDamage_0);
    const std::array families{&attributeDamage, &attributeReduce, &attributePenetrate};
    return families.at(place / kAttributeCount)->at(place % kAttributeCount);
}

}  // namespace mirelo
