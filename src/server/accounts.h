// Players: how they log in, their sessions, their profiles and their bans.
#pragma once

#include <functional>

#include "server/database.h"

namespace mirelo::accounts {

enum class LoginKind { Device, Platform };

struct Session {
    PlayerKey player;
    std::string token;
    bool newlyCreated;
};

struct Profile {
    std::string playerId;
    std::string displayName;
    std::string language;
};

// A credential seen for the first time gets a new player, once `beforeAdding` has not thrown.
Session LogIn(
    Database& database, LoginKind kind, const Credential& credential, std::chrono::sys_seconds now,
    const std::function<void()>& beforeAdding = [] {});
PlayerKey Authorise(Database& database, const std::string& token);

// Returns the token of a session of the platform account, which outlives the device's.
std::string LinkPlatform(Database& database, PlayerKey player, const Credential& account);
// Ends the device's login and every session that it made.
void UnlinkDevice(Database& database, PlayerKey player);

Profile ProfileOf(Database& database, PlayerKey player);
void SetDisplayName(Database& database, PlayerKey player, const std::string& name);
void SetLanguage(Database& database, PlayerKey player, const std::string& language);
void SetBanned(Database& database, const std::string& playerId, bool banned);

}  // namespace mirelo::accounts
