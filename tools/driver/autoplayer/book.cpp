/*
 * Claims the open entries of the book, one page per kind. Each page is skipped when it has nothing
 * to claim, and otherwise worked through until nothing is left.
 */
#include "driver/autoplayer/habits.h"
#include "growth/slots/artifact_inventory_slot.h"
#include "growth/slots/book_entries.h"
#include "growth/slots/item_slot.h"
#include "growth/slots/marble_inventory_slot.h"
#include "growth/slots/skill_inventory_slot.h"
#include "player/badge_rules.h"

namespace mirelo::autoplay {
namespace {

template <class Row>
void RegisterPage(Hands& hands, BookKind kind, const std::vector<Book>& entries) {
    if (!HasClaimableEntry(kind)) return;
    // The kind's number is also the position of its button.
    hands.PressNth("ShowBookView", static_cast<int>(kind));
    const Node* book = Hands::Top();
    hands.Repeat([kind] { return HasClaimableEntry(kind); },
                 [&] {
                     // The search result is used unchecked: Repeat's condition has just found a
                     // claimable entry, which holds only if entries is the list of this kind.
                     hands.PressIn(hands.RowOf<Row>(std::ranges::find_if(entries, &Book::IsClaimable)->Index));
                     hands.BackTo(book);
                 });
}

}  // namespace

void FillBook(Hands& hands) {
    if (!badges::CanClaimInBook(User())) return;
    hands.Open(&Lobby::Button_Book);
    RegisterPage<ItemSlot>(hands, BookKind::Item, User().BookItem());
    RegisterPage<SkillInventorySlot>(hands, BookKind::Skill, User().BookSkill());
    RegisterPage<ArtifactInventorySlot>(hands, BookKind::Artifact, User().BookArtifact());
    RegisterPage<MarbleInventorySlot>(hands, BookKind::Marble, User().BookMarble());
}

}  // namespace mirelo::autoplay
