// A player's state as it was found in the local store or on the backend, before anything relies on it.
#pragma once

#include "player/player_state.h"
#include "player/utc_time.h"
#include "server/protocol.h"

namespace mirelo {

class LocalStore;

// The device that the account is registered to; in the local store, `kNoDevice` means that it holds no player.
inline constexpr char kDeviceKey[] = "DeviceIdLocal";
inline constexpr char kNoDevice[] = "0";

bool HoldsPlayer(LocalStore& store);
// Reports to the store, as damage, whatever cannot be read or does not fit the tables.
void CheckLocalState(LocalStore& store, UtcTime now);

struct BackendRecord {
    BackendRecord(const DataEntries& entries, UtcTime now);

    PlayerState state;        // fit to play: what was missing or unsound has its default
    bool incomplete = false;  // it lacks a key that every record should have
    bool damaged = false;     // it holds a text that is unreadable or does not fit the tables
};

}  // namespace mirelo
