/*
 * Turns saved texts into a PlayerState and finds out which of them were unusable. Both paths start
 * from a new state, read the properties over it and then repair the result against the tables. The
 * local check discards its state and only reports damage to the store, while BackendRecord keeps
 * the repaired state and sets its flags.
 */
#include "player/saved_state.h"

#include <spdlog/spdlog.h>

#include "data/data_table_manager.h"
#include "platform/local_store.h"
#include "player/property.h"
#include "player/state_repair.h"

namespace mirelo {
namespace {

PlayerState NewState(UtcTime now) {
    PlayerState state;
    state.LastLogInDay = FormatUtcDay(now);
    state.LastLogOutTime = FormatUtcTime(now);
    return state;
}

// Repairs the state, and gives the names of the properties that needed it.
std::vector<std::string_view> Repair(PlayerState& state, UtcTime now) {
    // Copied before any repair, so that comparing each property's text below shows which ones were
    // changed.
    const PlayerState found = state;
    FitToTables(state, DataTableManager::Instance());
    if (!ParseUtcTime(state.LastLogOutTime)) state.LastLogOutTime = FormatUtcTime(now);

    std::vector<std::string_view> repaired;
    for (const Property& property : Property::All()) {
        if (property.ToText(found) != property.ToText(state)) repaired.push_back(property.name);
    }
    return repaired;
}

}  // namespace

bool HoldsPlayer(LocalStore& store) {
    return store.GetString(kDeviceKey, kNoDevice) != kNoDevice;
}

void CheckLocalState(LocalStore& store, UtcTime now) {
    PlayerState state = NewState(now);
    for (const Property& property : Property::All()) property.Load(store, state);
    for (const std::string_view name : Repair(state, now)) store.ReportDamage(name);
}

BackendRecord::BackendRecord(const DataEntries& entries, UtcTime now) : state(NewState(now)) {
    const auto report = [this](std::string_view name) {
        spdlog::error("The backend's value of {} cannot be used", name);
        damaged = true;
    };
    for (const Property& property : Property::All()) {
        if (!property.IsSent()) continue;
        const auto entry = entries.find(std::string(property.name));
        if (entry == entries.end()) {
            // Only a property whose home is Sent makes the record incomplete; any other sent one
            // may be absent and keeps its default.
            incomplete |= property.home == Property::Home::Sent;
        } else if (!property.FromText(entry->second, state)) {
            report(property.name);
        }
    }
    for (const std::string_view name : Repair(state, now)) report(name);
    // Runs after the repairs were reported, so equipment dropped here does not mark the record as
    // damaged.
    DropDanglingEquipment(state);
}

}  // namespace mirelo
