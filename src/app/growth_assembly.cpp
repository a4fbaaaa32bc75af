/*
 * Sets the templates and counts of three inventory row pools; the item pool's count follows
 * GameRule::ItemMaxInventoryCount, so a change of that limit reaches it too.
 */
#include "app/growth_assembly.h"

#include "core/pooling_manager.h"
#include "data/game_rule.h"
#include "growth/slots/item_slot.h"
#include "growth/slots/marble_inventory_slot.h"
#include "growth/slots/skill_inventory_slot.h"

namespace mirelo {

void ConfigureRowPools(PoolingManager& pools) {
    pools.Pool_ItemSlot->Configure(Template::Of<ItemSlot>(), GameRule::ItemMaxInventoryCount);
    pools.Pool_SkillInventorySlot->Configure(Template::Of<SkillInventorySlot>(), 0);
    pools.Pool_MarbleInventorySlot->Configure(Template::Of<MarbleInventorySlot>(), 0);
}

}  // namespace mirelo
