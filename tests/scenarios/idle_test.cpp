#include "engine/scene/engine.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

// The game left alone on the main screen, at the last stage: the fight goes on, and after the first minutes nothing
// piles up in the scene.
class Idling : public GameTest {
protected:
    // The most nodes over a minute, which sees a stage's waves come and go.
    int MostNodesOverAMinute() {
        int most = 0;
        for (int second = 0; second < 60; ++second) {
            game.Wait(1);
            most = std::max(most, Engine::Instance().CountNodes());
        }
        return most;
    }
};

TEST_F(Idling, AnHourAloneLeavesTheSceneNoLarger) {
    game.Login();
    BecomePlayer("last");
    game.Start();
    game.Wait(600);
    const int settled = MostNodesOverAMinute();
    const int kills = user().AchMonsterKillCount();
    game.Wait(3600);
    EXPECT_GT(user().AchMonsterKillCount(), kills);
    EXPECT_LE(MostNodesOverAMinute(), settled * 1.02);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
}

}  // namespace
}  // namespace mirelo
