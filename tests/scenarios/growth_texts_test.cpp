/*
 * Walks through the character, book and rebirth popups in four languages and fails on a visible
 * label whose text was shrunk below a readable size. Visiting a button presses it, lets the screen
 * settle and then checks the whole topmost popup. A second test compares two wordings of the same
 * awakening effect.
 */
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "player/character_stats.h"
#include "support/character_popup_test.h"

namespace mirelo {
namespace {

// A label shrinks to fit its room, so a long name in any language can become too small to read.
class GrowthTexts : public CharacterPopupTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr float kSmallestReadable = 34;

    GrowthTexts() {
        BecomePlayer("late");
        // The language is set before the start, so the screens are built with its texts.
        LocalizationManager::SetLanguageChange(GetParam());
        game.Start();
    }

    static void ExpectReadable(const Node& node) {
        // A hidden node ends the descent, so labels under it are not judged even if they are
        // active themselves.
        if (!node.IsActive()) return;
        if (Label* label = node.Get<Label>()) {
            EXPECT_GE(label->FittedSizeAndWidth().x, kSmallestReadable) << PathOf(node) << ": " << label->Text();
        }
        for (const Node* child : node.Children()) ExpectReadable(*child);
    }
    void Visit(Node& button) {
        game.Press(button);
        game.Wait(0.3);
        // The fitted size comes from the layout, so the layout must be up to date before labels
        // are measured.
        Engine::Instance().EnsureLayout();
        ExpectReadable(game.Require(game.Popups().front()));
    }
    void Visit(std::string_view path) { Visit(game.Require(path)); }
    // For rows that open a popup of their own: the step back after each visit must close that
    // popup, not the one that holds the rows. Tabs therefore go through Visit().
    void VisitEach(std::string_view path) {
        const std::vector<Node*> rows = game.FindAll(path);
        EXPECT_FALSE(rows.empty()) << path;
        for (Node* row : rows) {
            Visit(*row);
            game.Back();
        }
    }
};

TEST_P(GrowthTexts, StayReadable) {
    Visit("Button_Character");
    VisitEach("StatsDetailSlot");
    Visit("ShowCharacterView[1]");
    VisitEach("ButtonItemMerge");
    Visit("ShowCharacterView[2]");
    VisitEach("ButtonSkillCombinationEffect");
    VisitEach("CharacterView_Skill/SkillInventorySlot");
    Visit("ShowCharacterView[3]");
    VisitEach("ButtonAwakeningReset");
    Visit("ShowCharacterView[4]");
    VisitEach("AbilitySlot");
    game.Back();

    Visit("Button_Book");
    VisitEach("BookPopup/ItemSlot");
    for (int tab = 1; tab < 4; ++tab) Visit(Format("ShowBookView[{0}]", tab));
    game.Back();

    Visit("Button_Rebirth");
    Visit("ButtonRebirth");
}

// A spirit's effect row and its detail page name the same figure, so they write it alike.
TEST_P(GrowthTexts, AnAwakeningEffectReadsAlikeOnItsRowAndItsPage) {
    for (const SpiritAwakeningTableData& effect : DataTableManager::Instance().SpiritAwakeningTable.dataArray) {
        const std::string row = Localize(Format("Stats/spiritawakening_desc_{0}", effect.index));
        const std::string page = CharacterStats::StatsStringToEffectDescription(effect.effecttype);
        // Compares the filled-in texts, so the two patterns may differ as long as they print the
        // same.
        for (const float value : effect.effectvalue) EXPECT_EQ(Format(row, value), Format(page, value)) << effect.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GrowthTexts,
                         testing::Values("English", "Korean", "Japanese", "Chinese (Traditional)"));

}  // namespace
}  // namespace mirelo
