#include "player/state_repair.h"

#include <gmock/gmock.h>

#include "support/test_player.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class StateRepairTest : public testing::Test, public TestPlayer {};

// Every skill stops at level 7; the table's own column is only a note.
TEST_F(StateRepairTest, ASkillLevelStaysWithinSevenWhateverItsRowSays) {
    UseRows(tables().SkillTable, {{.index = 7001001, .maxlevel = 9}, {.index = 7001002, .maxlevel = 3}});
    PlayerState state;
    state.SkillInventory = {{7001001, 9}, {7001002, 5}, {7001002, 0}, {7009009, 2}};

    FitToTables(state, tables());
    EXPECT_THAT(state.SkillInventory, ElementsAre(Skill{7001001, 7}, Skill{7001002, 5}, Skill{7001002, 1}));
}

}  // namespace
}  // namespace mirelo
