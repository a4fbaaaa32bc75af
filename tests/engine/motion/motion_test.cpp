/*
 * Runs tweens, animations, animators, colliders and the camera on a real engine and checks what
 * they do to nodes. A test sets up its nodes, lets time pass with Frame or RunSeconds, and then
 * reads positions, rotations or counts. The easing curves are checked without an engine.
 */
#include <gmock/gmock.h>

#include "engine/draw/view.h"
#include "engine/motion/animator.h"
#include "engine/motion/camera.h"
#include "engine/motion/physics.h"
#include "engine/motion/tween.h"
#include "engine/scene/engine.h"

namespace mirelo {
namespace {

struct Motion : testing::Test {
    // The camera and the node are references into this engine's scene, so it has to be declared
    // before them.
    Engine engine;
    Camera& camera = engine.Scene().AddChild().Add<Camera>();
    Node& node = camera.node().AddChild();
};

TEST_F(Motion, ATweenRunsItsStepsInOrderAndCompletesAtOnceWhenAsked) {
    int calls = 0;
    // With lets the fade run beside the move; the other steps wait for the one before. After 0.1 s
    // the move is halfway at 5 and the fade is over, while the callback is not due until 0.4 s.
    const TweenHandle tween = Tween(node)
                                  .MoveTo({10, 0, 0}, 0.2f, Ease::Linear)
                                  .With()
                                  .FadeTo(0, 0.1f)
                                  .Wait(0.2f)
                                  .Call([&] { ++calls; })
                                  .MoveBy({0, 4, 0}, 1)
                                  .Play();
    engine.RunSeconds(0.1);
    EXPECT_DOUBLE_EQ(node.position.x, 5);
    EXPECT_EQ(node.opacity, 0);
    EXPECT_EQ(calls, 0);
    // Completing still carries out the steps that are left, the callback included. MoveBy adds its
    // 4 to where MoveTo ends, which gives (10, 4, 0), and the two seconds that follow must not
    // call or move anything again.
    tween.Complete();
    engine.RunSeconds(2);
    EXPECT_EQ(node.position, Vec3(10, 4, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, ATweenEndsWithItsTargetEvenFromItsOwnCallback) {
    bool wentOn = false;
    // The first callback destroys the node the tween belongs to while the tween is being run, so
    // the second must not be reached. The handle can still be asked afterwards.
    const TweenHandle tween = Tween(node).Call([&] { node.Destroy(); }).Call([&] { wentOn = true; }).Play();
    engine.RunSeconds(1);
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Motion, ATweenEndsWhenAnotherNodeThatItMovesIsFreedShownOrHidden) {
    for (const bool shown : {true, false}) {
        Node& other = camera.node().AddChild();
        other.SetActive(shown);
        // On points the fade at the other node, while the tween itself belongs to `node`, which
        // stays alive.
        const TweenHandle tween = Tween(node).MoveBy({1, 0, 0}, 1).With().On(other).FadeTo(0, 1).Play();
        engine.Frame();
        other.Destroy();
        engine.RunSeconds(0.1);
        EXPECT_FALSE(tween.IsPlaying()) << shown;
    }
}

TEST_F(Motion, OnlyTweensInRealTimeMoveAtTimeScaleZero) {
    TimeHold hold;
    hold.Set(true);
    Tween(node).MoveTo({1, 0, 0}, 0.1f).Play();
    Tween(node).RotateTo(90, 0.1f).InRealTime().Play();
    engine.RunSeconds(1);
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(node.rotation, 90);
}

TEST_F(Motion, AnAnimationPlaysBackAndNeverLeavesItsNodeHalfway) {
    auto& animation = node.Add<TweenAnimation>(Tween(node).RotateTo(100, 0.2f, Ease::Linear).From(0));
    animation.Restart();
    engine.RunSeconds(0.1);
    // Half of the 0.2 s brings the rotation to 50, and 0.04 s backwards takes 20 off again.
    animation.PlayBackwards();
    engine.RunSeconds(0.04);
    EXPECT_NEAR(node.rotation, 30, 0.01);
    // Hiding the node takes the animation to the end it is heading for: 0 when it runs backwards,
    // 100 when it runs forwards.
    node.SetActive(false);
    EXPECT_EQ(node.rotation, 0);
    node.SetActive(true);
    animation.Restart();
    node.SetActive(false);
    EXPECT_EQ(node.rotation, 100);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce}) {
        // A straight line rises by 0.001 per step; the limit of ten times that leaves room for the
        // steep parts of the other curves.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01);
    }
}

TEST_F(Motion, AnAnimatorFollowsItsTriggersAtItsSpeed) {
    using Channel = AnimationClip::Channel;
    const AnimationClip clips[] = {
        {"idle", 1, "idle", {}, 0},
        {"attack", 1, "idle", {{"arm", Channel::Rotation, {{0, 0}, {1, 100, Ease::Linear}}}}, 0}};
    Node& arm = node.AddChild("arm");
    arm.rotation = 10;
    Animator& animator = node.Add<Animator>(clips);
    const auto armAfter = [&](double seconds) {
        engine.RunSeconds(seconds);
        View::ForEachShown([](Node&) {});
        return arm.rotation;
    };
    animator.SetTrigger("attack");
    animator.SetSpeed(2);
    // At speed 2, 0.2 s are 0.4 of the clip, which adds 40 to the arm's own rotation of 10.
    // Another 0.4 s pass the clip's end, so the animator is back in idle and the arm at 10.
    EXPECT_NEAR(armAfter(0.2), 50, 0.01);
    EXPECT_NEAR(armAfter(0.4), 10, 0.01);
    EXPECT_EQ(animator.CurrentTrigger(), "idle");
}

TEST_F(Motion, ATriggerHearsEachContactOnceAndAReusedColliderAnew) {
    struct Counter : Component {
        void OnTriggerEnter(Collider&) override { ++contacts; }
        int contacts = 0;
    };
    node.Add<Rigidbody>().velocity = {1, 0, 0};
    node.Add<Collider>(Collider::Kind::Trigger, Vec2(2, 2));
    const Counter& counter = node.Add<Counter>();
    Collider& solid = camera.node().AddChild().Add<Collider>(Collider::Kind::Solid, Vec2(1, 1));
    solid.node().position.x = 3;

    // The trigger reaches 1 ahead of its centre and the solid begins at 2.5, so at one unit a
    // second they meet after 1.5 s: not yet at 1.4 s, but well before 2.4 s.
    engine.RunSeconds(1.4);
    EXPECT_EQ(counter.contacts, 0);
    engine.RunSeconds(1);
    EXPECT_EQ(counter.contacts, 1);
    // Switching the collider off and on makes the same overlap count as a new contact, though the
    // two never moved apart.
    solid.SetEnabled(false);
    solid.SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(counter.contacts, 2);
}

TEST_F(Motion, PositionsStayExactFarAlongTheRoad) {
    node.position = {3e8, 1, 0};
    node.scale = {2, 2};
    camera.Follow(&node);
    Node& child = node.AddChild();
    // Floats near 3e8 are 32 apart, so the half unit would be lost in them. The parent's scale of
    // 2 turns the offset of 0.5 into a local 0.25.
    child.SetWorldPosition({3e8 + 0.5, 2, 0});
    EXPECT_NEAR(child.position.x, 0.25, 1e-6);
    // A world unit is 240 canvas units: 0.5 to the right of the followed node is 120 past the
    // middle, and a height of 2 is 480 above it, as canvas y grows downwards. The camera follows
    // across but not up to the node's height of 1.
    EXPECT_EQ(child.CanvasPosition(), Vec2(720 + 120, 1280 - 480));
    EXPECT_EQ(camera.WorldToCanvas(child.WorldPosition()), child.CanvasPosition());
}

}  // namespace
}  // namespace mirelo
