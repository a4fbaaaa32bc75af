/*
 * Builds the hero's screen and switches between its tabs. All five views are created at once and
 * stacked; choosing a tab activates one node, deactivates the others and changes the title. The
 * views are held twice: as plain nodes for switching by index, and by their own types for
 * refilling.
 */
#include "growth/character/character_popup.h"

#include "growth/abilities/character_view_ability.h"
#include "growth/awakening/character_view_awakening.h"
#include "growth/character/character_view_summary.h"
#include "growth/items/character_view_item.h"
#include "growth/skills/character_view_skill.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

struct TabLook {
    const char *key, *sprite;
    Badge badge;
};

// Must follow the order of the Tab enum and of the views embedded in Build, since one index is
// used for all three.
constexpr TabLook kTabs[] = {{"character_tab_summary", "Menu_stats", Badge::CharacterNoti_Summary},
                             {"character_tab_item", "Menu_items", Badge::CharacterNoti_Item},
                             {"character_tab_skill", "Menu_skills", Badge::CharacterNoti_Skill},
                             {"character_tab_awakening", "Menu_awakening", Badge::CharacterNoti_Awakening},
                             {"character_tab_ability", "Menu_ability", Badge::CharacterNoti_Ability}};

}  // namespace

void CharacterPopup::Build() {
    Widget views =
        Stack(Embed(FIELD(CharacterView_Summary)), Embed(FIELD(CharacterView_Item)), Embed(FIELD(CharacterView_Skill)),
              Embed(FIELD(CharacterView_Awakening)), Embed(FIELD(CharacterView_Ability)));
    // Has to come before ShowCharacterView, which goes through every node of this array.
    std::ranges::copy(views.node().Children(), CharacterView.begin());
    // The title text is left empty here and only its label is bound, because it changes with the
    // tab.
    kit::Sheet(node(), {}, Column(views.Grow(), kit::TabBar(Repeat(kTabCount, [this](int i) { return TabButton(i); }))),
               {.title = FIELD(Label_Title), .closeButton = MakeField(Button_Close, "ButtonClose")});
    ShowCharacterView(kSummary);
}

Widget CharacterPopup::TabButton(int index) {
    const TabLook& tab = kTabs[index];
    return kit::Tab(tab.key, tab.sprite, [this, index] { return CharacterView[index]->IsActive(); })
        .Bind(MakeField(Button_Tab[index], "ShowCharacterView"))
        .OnPress(ACTION(ShowCharacterView, index))
        .Add(kit::BadgeDot(tab.badge));
}

// An index outside the tabs would hide every view and leave the old title standing.
void CharacterPopup::ShowCharacterView(int index) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        CharacterView[tab]->SetActive(tab == index);
        if (tab == index) Label_Title->SetKey(kTabs[tab].key);
    }
}

// Init belongs to the views' own classes, so the node array can't be used for this. Skipping a
// hidden tab loses nothing for the summary and awakening views, which call Init themselves when
// they are enabled.
void CharacterPopup::UpdateViewData() {
    if (CharacterView_Summary->IsRunning()) CharacterView_Summary->Init();
    if (CharacterView_Item->IsRunning()) CharacterView_Item->Init();
    if (CharacterView_Skill->IsRunning()) CharacterView_Skill->Init();
    if (CharacterView_Awakening->IsRunning()) CharacterView_Awakening->Init();
    if (CharacterView_Ability->IsRunning()) CharacterView_Ability->Init();
}

}  // namespace mirelo
