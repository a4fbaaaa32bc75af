// The entries of the four collection books, and what registering one pays.
#pragma once

#include <functional>

#include "player/records.h"

namespace mirelo {

enum class BookKind { Item, Skill, Artifact, Marble };

// At level 0 and not claimable for what the player has never had.
Book BookEntryOf(BookKind kind, int index);
bool HasClaimableEntry(BookKind kind);

// Registers one level of a claimable entry, pays for it and shows that. `refillRow` redraws the row that was pressed.
void RegisterInBook(BookKind kind, int index, const std::function<void()>& refillRow);

}  // namespace mirelo
