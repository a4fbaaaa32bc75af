/*
 * Builds the collection book's sheet and keeps its level in step with the experience collected.
 * One tab index ties together a tab's look, its view and its red dot, so these must share the
 * order of BookKind. Opening the popup refreshes the dots first and then takes the levels that are
 * due, which can change the hero's stats.
 */
#include "growth/book/book_popup.h"

#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "growth/book/book_views.h"
#include "growth/pets/pet_widgets.h"
#include "growth/slots/book_entries.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

struct TabLook {
    const char *key, *sprite, *badge;
};

// Entry i describes BookView[i] and the BookKind of value i, so a new tab must take the same place
// in all of them.
constexpr TabLook kTabs[] = {{"character_tab_item", "Menu_items", "BookNoti_Item"},
                             {"character_tab_skill", "Menu_skills", "BookNoti_Skill"},
                             {"pet_tab_artifact", "Menu_artifact", "BookNoti_Artifact"},
                             {"pet_tab_marble", "Menu_marble", "BookNoti_Marble"}};

}  // namespace

void BookPopup::Build() {
    Widget views =
        Stack(Make<BookView_Item>(), Make<BookView_Skill>(), Make<BookView_Artifact>(), Make<BookView_Marble>());
    // The children come in the order of the Make calls above. The array holds kTabCount nodes and
    // the copy does not check that, so there must be no more views than that.
    std::ranges::copy(views.node().Children(), BookView.begin());
    kit::Sheet(node(), "lobby_book",
               Column(BuildLevel(), views.Grow(), kit::Note("book_guide"),
                      kit::TabBar(Repeat(kTabCount, [this](int i) { return TabButton(i); }))));
    ShowBookView(0);
}

Widget BookPopup::BuildLevel() {
    return kit::Card(Row(kit::Icon("Menu_book", kit::kSmallCell).Add(Sparkles(FIELD(LevelUpEffect))),
                         Column(kit::Entry(kit::Heading().Bind(FIELD(Label_BookLevel)),
                                           kit::Heading().Colored(kit::kGain).Bind(FIELD(Label_BookEffect))),
                                kit::Gauge(FIELD(Image_Gauge), kit::kInfo, FIELD(Label_BookExp)))
                             .Grow()));
}

Widget BookPopup::TabButton(int index) {
    const TabLook& tab = kTabs[index];
    // The tab asks its view whether it is active, so no selected index is stored that could fall
    // out of step.
    return kit::Tab(tab.key, tab.sprite, [this, index] { return BookView[index]->IsActive(); })
        .OnPress(ACTION(ShowBookView, index))
        .Add(kit::RedDot(MakeField(BookNoti[index], tab.badge)));
}

void BookPopup::OnEnable() {
    NotiCheck();
    UpdateBookLevel();
}

void BookPopup::ShowBookView(int index) {
    for (int tab = 0; tab < kTabCount; ++tab) BookView[tab]->SetActive(tab == index);
}

void BookPopup::NotiCheck() {
    for (int tab = 0; tab < kTabCount; ++tab) BookNoti[tab]->SetActive(HasClaimableEntry(static_cast<BookKind>(tab)));
}

void BookPopup::UpdateBookLevel() {
    UserDataManager& user = UserDataManager::Instance();
    const auto& levels = DataTableManager::Instance().BookLevelTableDic;
    const int exp = user.BookTotalExp(), before = user.BookTotalLevel();
    // Experience is a running total and is not spent: a row's totalexp is what it takes to leave
    // that level. With 100 at level 3 and 250 at level 4, a total of 260 passes both and goes on
    // to test level 5. The cap is tested first, so the loop ends at the last level.
    while (user.BookTotalLevel() < GameRule::BookMaxLevel && exp >= levels[user.BookTotalLevel()].totalexp) {
        user.AddBookTotalLevel(1);
        MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get("message_booklevelup", user.BookTotalLevel()),
                                                kGreen);
    }

    const BookLevelTableData& row = levels[user.BookTotalLevel()];
    Label_BookLevel->SetKey("book_booklevel", row.index);
    Label_BookExp->SetText(Format("{0}/{1}", exp, row.totalexp));
    // The total is measured from zero, not from the start of the level: 150 of 200 fills 0.75. The
    // casts avoid integer division, and totalexp must not be 0.
    Image_Gauge->fillAmount = static_cast<float>(exp) / static_cast<float>(row.totalexp);
    Label_BookEffect->SetKey("book_bookeffectvalue", row.rewardeffectvalue);
    // Compares with the level from before the loop, so a row's index has to equal its key in the
    // table. Without a gain, the effect and the stat refresh are skipped; several levels at once
    // cause one of each.
    if (row.index == before) return;
    LevelUpEffect->Play();
    GameManager::RefreshCharacterStats();
}

}  // namespace mirelo
