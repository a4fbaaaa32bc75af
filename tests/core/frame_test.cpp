/*
 * Tries the small helpers and scene components of the core, most of them in a running engine. A
 * fixture test builds nodes in the scene, lets the engine run a frame or some seconds, and then
 * reads the state they reached. The engine and the store come from TestPlayer, and gtest builds
 * the fixture anew for each test.
 */
#include <gmock/gmock.h>

#include "core/color_manager.h"
#include "core/common_class.h"
#include "core/frame_checker.h"
#include "core/localization_manager.h"
#include "core/pattern_anim.h"
#include "core/pool.h"
#include "core/resource_manager.h"
#include "core/safe_area.h"
#include "core/screen_effect_manager.h"
#include "core/wait_cache.h"
#include "engine/ui/widget.h"
#include "support/test_player.h"

namespace mirelo {
namespace {

struct Frame : testing::Test, TestPlayer {
    Node& Scene() { return engine->Scene(); }
};

TEST(CommonClass, WritesAmountsAndTimes) {
    // The letter is chosen before rounding: 999.6 stays below 1000 and gets none, and 999999 is
    // 999.999 thousands, written 1000.00a and not 1.00b. The letter i is the last, so 1e30 keeps
    // it with a larger number, and negative amounts get no letter. As a double, 1.005 lies just
    // under the half, so plain two-digit formatting would turn 1005 into 1.00a.
    const std::pair<double, const char*> amounts[] = {
        {0, "0"},           {999, "999"},    {999.6, "1000"}, {1000, "1.00a"}, {1005, "1.01a"},    {999999, "1000.00a"},
        {1234567, "1.23b"}, {1e12, "1.00d"}, {1e21, "1.00g"}, {1e27, "1.00i"}, {1e30, "1000.00i"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(CommonClass::BigIntToString(amount), text);
    // Fractions of a second are dropped, and hours run on past 24.
    EXPECT_EQ(CommonClass::SecondToTime(3661.9f), "01:01:01");
    EXPECT_EQ(CommonClass::SecondToTime(360000), "100:00:00");
    EXPECT_EQ(&WaitCache::WaitSeconds(0.5f), &WaitCache::WaitSeconds(0.5f));
}

TEST_F(Frame, APoolHandsOutItsOldestCopyAndForgetsWhoHeldIt) {
    Pool& pool = Scene().AddChild().Add<Pool>();
    pool.Configure({"Thing", [](Node&) {}}, 2);
    engine->Frame();
    Node& first = pool.GetObject(Scene());
    const Handle<Node> held = first;
    pool.ReturnObject(first);
    pool.ReturnObject(first);
    EXPECT_FALSE(first.IsLive());

    // After the first copy went out and came back, the other one is the oldest, then the first
    // follows. The third request finds the pool empty and must get a new copy; had the double
    // return counted twice, it would get the first one again while that is in use.
    EXPECT_NE(&pool.GetObject(Scene()), &first);
    EXPECT_EQ(&pool.GetObject(Scene()), &first);
    EXPECT_NE(&pool.GetObject(Scene()), &first);
    EXPECT_TRUE(first.IsLive());
    // The node is live again, but a handle from its earlier use must not follow it to the new
    // holder.
    EXPECT_FALSE(held);
    EXPECT_EQ(first.name, "Thing(Clone)");
}

TEST_F(Frame, AManagerIsMadeWhenAbsentAndFoundAnewInEachScene) {
    EXPECT_EQ(ColorManager::Instance().node().name, "ColorManager");
    const Handle<Node> kept = Make<DontDestroy>().Into(Scene());
    Handle<Node> second;
    engine->DefineScene(1, [&](Node& scene) {
        scene.AddChild("Colours").Add<ColorManager>();
        // An object of this type has already survived from the first scene, so this one must give
        // way.
        second = Make<DontDestroy>().Into(scene);
    });
    engine->LoadScene(1);
    engine->Frame();
    EXPECT_EQ(ColorManager::Instance().node().name, "Colours");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(second);
}

TEST_F(Frame, ALanguageIsStoredAndMovesItsFontForward) {
    const auto& fallbacks = FontAsset::Instance().Fallbacks();
    LocalizationManager::SetLanguageChange("Chinese (Traditional)");
    EXPECT_EQ(fallbacks[1], "NotoSansTC-Bold SDF");
    LocalizationManager::SetLanguageChange("Japanese");
    LocalizationManager::SetLanguageChange("English");
    // English leaves the fallback order alone, so the Japanese font keeps the place it took.
    EXPECT_EQ(fallbacks[1], "NotoSansJP-Bold SDF");
    EXPECT_EQ(store->GetString("Language", ""), "English");
    EXPECT_EQ(LocalizationManager::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(ColorManager::SetGradeText(0), ColorManager::SetGradeText(9));
    EXPECT_EQ(ColorManager::SetGradeColor(9), ColorManager::Grade1);
}

TEST_F(Frame, BattleEffectsPlayOnlyWhileTheBackgroundIsDrawn) {
    Canvas& background = Scene().AddChild().Add<Canvas>();
    auto& effects = Scene().AddChild().Add<ScreenEffectManager>(&background);
    engine->Frame();
    effects.SetSCE_Landing();
    EXPECT_TRUE(effects.SCE_Landing->IsActive() && effects.SCE_Shake->IsActive());
    background.shown = false;
    effects.SetSCE_Focus();
    EXPECT_FALSE(effects.SCE_Focus->IsActive());
    // Loading uses the same focus effect as battle, but must show it even with the background
    // hidden.
    effects.SetSCE_LoadingSceneFocus();
    EXPECT_TRUE(effects.SCE_Focus->IsActive());
}

TEST_F(Frame, TheSmallWidgetsFollowTheScreenTheClockAndTheDeveloper) {
    Screen::Instance().Resize({720, 1440}, {0, 50, 0, 20});
    // The canvas is 1440 wide on a screen of 720, a scale of 2: the inset of 50 becomes 100, and
    // the inset of 20 takes 40 from the height of 2880.
    EXPECT_EQ(Make<SafeArea>().Into(Scene()).CanvasRect(), (Rect{{0, 100}, {1440, 2840}}));

    Image& image = Scene().AddChild().Add<Image>();
    image.uvRect = {{0, 0}, {2, 3}};
    image.node().Add<PatternAnim>(PatternAnim::eDirection::leftAndTop);
    Label& label = Scene().AddChild().Add<Label>();
    Scene().AddChild().Add<FrameChecker>(label, [] { return true; });
    engine->RunSeconds(1.02);
    EXPECT_NEAR(image.uvRect.max.x, 3, 1e-4);
    EXPECT_NEAR(image.uvRect.max.y, 4, 1e-4);
    EXPECT_THAT(label.Text(), testing::MatchesRegex("GC [0-9]+"));
    EXPECT_FALSE(Make<PatternAnim>(PatternAnim::eDirection::left).Into(Scene()).IsActive());
}

}  // namespace
}  // namespace mirelo
