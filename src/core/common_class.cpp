/*
 * Writes times and large amounts in short form, and empties a parent node by destroying its
 * children, pooling them or moving them elsewhere.
 */
#include "core/common_class.h"

#include "core/pooling_manager.h"
#include "engine/base/saturate.h"
#include "engine/text/format.h"

namespace mirelo {

// Hours are not carried into days: 3725 seconds give "01:02:05" and 90000 give "25:00:00".
std::string CommonClass::SecondToTime(float seconds) {
    const int whole = SaturateToInt(seconds);
    return Format("{0:00}:{1:00}:{2:00}", whole / 3600, whole % 3600 / 60, whole % 60);
}

// Finds the first unit whose `below` exceeds the number. 1234567 is not below 1e6 but is below
// 1e9, so it is divided by 1e6 and index 1 adds the "b": "1.23b". The last row catches whatever is
// larger, so its letter stays "i" however long the number gets. Negative numbers leave by the
// first return, without a letter.
std::string CommonClass::BigIntToString(double number) {
    struct Unit {
        double below;
        float divisor;  // Single precision: from "d" on it is a little off its power of ten.
    };
    static constexpr Unit kUnits[] = {{1e6, 1e3f},   {1e9, 1e6f},   {1e12, 1e9f},  {1e15, 1e12f},    {1e18, 1e15f},
                                      {1e21, 1e18f}, {1e24, 1e21f}, {1e27, 1e24f}, {INFINITY, 1e27f}};
    if (number < 1000) return Format("{0:f0}", number);
    size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && !(number < kUnits[unit].below)) ++unit;
    return Format("{0:0.00}", number / kUnits[unit].divisor) + static_cast<char>('a' + unit);
}

void CommonClass::ClearChildTransform(Node& transform) {
    transform.DestroyChildren();
}

void CommonClass::ReturnChildTransform(Node& transform, Pool& targetPool) {
    for (Node* child : transform.Children()) targetPool.ReturnObject(*child);
}

// Slots are told apart by node name, so renaming their templates would send them down the last
// branch, to `skillHolder`.
void CommonClass::ReturnSkillObjectChildTransform(Node& transform, Node& skillHolder) {
    const PoolingManager& pools = PoolingManager::Instance();
    for (Node* child : transform.Children()) {
        if (child->name == "SkillPlayLockSlot(Clone)") {
            pools.Pool_SkillPlayLockSlot->ReturnObject(*child);
        } else if (child->name == "SkillPlayEmptySlot(Clone)") {
            pools.Pool_SkillPlayEmptySlot->ReturnObject(*child);
        } else {
            child->SetParent(skillHolder);
        }
    }
}

}  // namespace mirelo
