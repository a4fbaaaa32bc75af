/*
 * Each function makes its changes through several statements on the caller's database, so it has
 * to run inside one transaction: a Refusal thrown halfway then undoes what came before it. Secrets
 * and tokens are stored only as digests, and what a client sends is digested before it is compared
 * or looked up. LogIn finds or makes a player and opens a session, whose token Authorise later
 * turns back into the player. Both ask for a ban, so a ban also stops the sessions opened before
 * it.
 */
#include "server/accounts.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "server/nickname.h"
#include "server/secrets.h"

namespace mirelo::accounts {
namespace {

constexpr size_t kTokenBytes = 32;
constexpr size_t kMinSecretLength = 32;
constexpr int kSessionsKept = 8;

// Gives the player's key, nothing when no login has this id, or a Refusal when the id is known but
// the secret is wrong. The callers take nothing as leave to add the login, so a wrong secret must
// not come out that way. The length is checked before the lookup, so that no login is added with a
// short secret either.
std::optional<PlayerKey> Verify(Database& database, LoginKind kind, const Credential& credential) {
    if (credential.secret.size() < kMinSecretLength) throw Refusal(BackendCode::Malformed, "the secret is too short");
    Rows login = database.Query("SELECT player, secret_digest FROM logins WHERE kind = ? AND id = ?",
                                static_cast<int>(kind), credential.id);
    if (!login.Next()) return std::nullopt;
    if (!EqualInConstantTime(login.Text(1), Digest(credential.secret))) {
        throw Refusal(BackendCode::Unauthorised, "the secret is wrong");
    }
    return login.Integer(0);
}

void AddLogin(Database& database, LoginKind kind, const Credential& credential, PlayerKey player) {
    database.Execute("INSERT INTO logins VALUES (?, ?, ?, ?)", static_cast<int>(kind), credential.id,
                     Digest(credential.secret), player);
}

bool HasPlatformLogin(Database& database, PlayerKey player) {
    return database.Number("SELECT 1 FROM logins WHERE player = ? AND kind = ?", player,
                           static_cast<int>(LoginKind::Platform));
}

// The id is no secret. Made from the clock, it differs between databases, and yet a replayed run gets the same one.
PlayerKey AddPlayer(Database& database, std::chrono::sys_seconds now) {
    // On an empty table max gives NULL, which reads as 0, so the keys start at 1. Authorise needs
    // this: there a 0 means that no session was found.
    const PlayerKey player = database.Number("SELECT max(key) FROM players") + 1;
    const std::string digest = Digest(fmt::format("{} {}", player, now.time_since_epoch().count()));
    database.Execute("INSERT INTO players (key, id) VALUES (?, upper(?))", player, digest.substr(0, 16));
    return player;
}

void AddSession(Database& database, LoginKind kind, const Session& session) {
    database.Execute("INSERT INTO sessions (token_digest, player, kind) VALUES (?, ?, ?)", Digest(session.token),
                     session.player, static_cast<int>(kind));
    // Keeps the player's newest sessions and drops the rest. With serials 1 to 9, the offset of 8
    // skips 9 down to 2, and serial 1 goes. SQLite takes an OFFSET only after a LIMIT, and a LIMIT
    // of -1 is no limit.
    database.Execute(
        "DELETE FROM sessions WHERE serial IN "
        "(SELECT serial FROM sessions WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        session.player, kSessionsKept);
}

void RefuseIfBanned(Database& database, PlayerKey player) {
    if (database.Number("SELECT banned FROM players WHERE key = ?", player)) {
        throw Refusal(BackendCode::Banned, "the account is banned");
    }
}

}  // namespace

Session LogIn(Database& database, LoginKind kind, const Credential& credential, std::chrono::sys_seconds now,
              const std::function<void()>& beforeAdding) {
    const std::optional<PlayerKey> known = Verify(database, kind, credential);
    if (!known) beforeAdding();
    // The token leaves in the clear only in this result; the table gets its digest, so a lost
    // token cannot be read back.
    const Session session{known ? *known : AddPlayer(database, now), RandomHex(kTokenBytes), !known};
    if (!known) AddLogin(database, kind, credential, session.player);
    RefuseIfBanned(database, session.player);
    AddSession(database, kind, session);
    return session;
}

PlayerKey Authorise(Database& database, const std::string& token) {
    const PlayerKey player = database.Number("SELECT player FROM sessions WHERE token_digest = ?", Digest(token));
    if (!player) throw Refusal(BackendCode::Unauthorised, "a valid session token is needed");
    RefuseIfBanned(database, player);
    return player;
}

std::string LinkPlatform(Database& database, PlayerKey player, const Credential& account) {
    const std::optional<PlayerKey> owner = Verify(database, LoginKind::Platform, account);
    // An account that is this player's already may be linked again: no login is added, and the
    // player just gets one more session.
    if (owner && owner != player)
        throw Refusal(BackendCode::LinkConflict, "the platform account belongs to another player");
    if (!owner) {
        // The logins table allows a player one login of each kind. Asking first gives a
        // LinkConflict where the insert would fail with a database error.
        if (HasPlatformLogin(database, player)) {
            throw Refusal(BackendCode::LinkConflict, "the player has another platform account");
        }
        AddLogin(database, LoginKind::Platform, account, player);
    }
    const Session session{player, RandomHex(kTokenBytes), false};
    AddSession(database, LoginKind::Platform, session);
    return session.token;
}

void UnlinkDevice(Database& database, PlayerKey player) {
    if (!HasPlatformLogin(database, player)) {
        throw Refusal(BackendCode::LinkConflict, "the device is the player's only way to log in");
    }
    const int device = static_cast<int>(LoginKind::Device);
    database.Execute("DELETE FROM logins WHERE player = ? AND kind = ?", player, device);
    // Whatever the device still holds, or anyone who took it; a session of unknown kind may be the device's too.
    database.Execute("DELETE FROM sessions WHERE player = ? AND (kind IS NULL OR kind = ?)", player, device);
}

Profile ProfileOf(Database& database, PlayerKey player) {
    Rows row = database.Query("SELECT id, name, language FROM players WHERE key = ?", player);
    row.Next();
    return {row.Text(0), row.Text(1), row.Text(2)};
}

void SetDisplayName(Database& database, PlayerKey player, const std::string& name) {
    // The pattern leaves no letter with a case but a to z, which the names' collation compares alike.
    const auto characters = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    // Counts UTF-8 characters, not bytes, by leaving out the continuation bytes, 0x80 to 0xBF. A
    // Hangul syllable such as EA B0 80 counts once, for its EA.
    if (characters == 0 || characters > kMaxDisplayNameLength || !FollowsNicknamePattern(name) ||
        name == kUnchosenNickname) {
        throw Refusal(BackendCode::InvalidName,
                      fmt::format("a name has 1 to {} digits, letters a to z, Hangul or '|', and is not {}",
                                  kMaxDisplayNameLength, kUnchosenNickname));
    }
    // OR IGNORE skips the row when another player's name clashes, so no changed row means that the
    // name is taken. Setting one's own name again, or only its case, clashes with nobody and
    // counts as a change.
    if (!database.Execute("UPDATE OR IGNORE players SET name = ? WHERE key = ?", name, player)) {
        throw Refusal(BackendCode::NameTaken, "the name is taken");
    }
}

void SetLanguage(Database& database, PlayerKey player, const std::string& language) {
    database.Execute("UPDATE players SET language = ? WHERE key = ?", language, player);
}

void SetBanned(Database& database, const std::string& playerId, bool banned) {
    // Ids are stored in upper case, so the operator may type one in either case. SQLite counts a
    // matched row as changed even if it holds the same value, so banning twice is no error.
    if (!database.Execute("UPDATE players SET banned = ? WHERE id = upper(?)", int{banned}, playerId)) {
        throw Refusal(BackendCode::NotFound, fmt::format("no player has the id {}", playerId));
    }
}

}  // namespace mirelo::accounts
