/*
 * Checks coroutine sequences: how many frames their waits last, in which order they resume and
 * what ends them. The coroutines of the fixture push numbers into the notes, so the notes show
 * both how far each one came and who went first. Nothing passes a wait until the engine runs a
 * frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

struct Sequences : testing::Test {
    // Arguments are taken by value because a coroutine outlives the call that made it; a reference
    // to a temporary would dangle after the first wait.
    Sequence NoteAfter(Wait wait, int note) {
        co_await wait;
        notes.push_back(note);
    }
    // The notes tell how far it came: 1 when it ran on after the step, 2 from the awaited
    // sequence, 3 when the caller resumed.
    Sequence RunBetweenWaits(std::function<void()> step) {
        co_await WaitNextFrame();
        step();
        notes.push_back(1);
        co_await NoteAfter(WaitNextFrame(), 2);
        notes.push_back(3);
    }
    Sequence NoteWhen(const bool* sign) {
        co_await WaitUntil([sign] { return *sign; });
        notes.push_back(1);
    }
    // Returns 1 when the note comes in the very first frame. The limit of 1000 keeps a wait that
    // never ends from hanging the test.
    int FramesUntilNoted() {
        int frames = 0;
        for (notes.clear(); notes.empty() && frames < 1000; ++frames) engine.Frame();
        return frames;
    }

    std::vector<int> notes;
    Engine engine;
    Component& owner = engine.Scene().AddChild().Add<Component>();
};

TEST_F(Sequences, AWaitLastsAnExactNumberOfFrames) {
    // A frame lasts 0.02 seconds. A wait of 0.05 is 2.5 frames and takes 3, and one of zero still
    // takes a frame. 0.1f is slightly more than 0.1, yet must take 5 frames and not 6.
    for (const auto& [seconds, frames] :
         {std::pair{0.f, 1}, {0.02f, 1}, {0.05f, 3}, {0.1f, 5}, {0.3f, 15}, {1.5f, 75}}) {
        owner.StartSequence(NoteAfter(WaitGameSeconds(seconds), 1));
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(FramesUntilNoted(), frames) << seconds;
        notes.clear();
    }
}

TEST_F(Sequences, ResumeInTheOrderTheyBeganToWaitAndTheEndOfTheFrameComesLast) {
    owner.StartSequence(NoteAfter(WaitEndOfFrame(), 1));
    owner.StartSequence(NoteAfter(WaitGameSeconds(0.02), 2));
    owner.StartSequence(NoteAfter(WaitRealSeconds(0.001), 3));
    engine.Frame();
    EXPECT_THAT(notes, ElementsAre(2, 3, 1));
}

TEST_F(Sequences, OnlyWaitsInGameTimeStandStillWhileAnyHoldIsOn) {
    TimeHold first, second;
    first.Set(true);
    second.Set(true);
    bool sign = true;
    owner.StartSequence(NoteAfter(WaitGameSeconds(0), 0));
    owner.StartSequence(NoteWhen(&sign));
    owner.StartSequence(NoteAfter(WaitRealSeconds(0.1), 2));
    EXPECT_TRUE(notes.empty());
    // Time stands still until the last hold is off, so in the next second even a wait of zero game
    // seconds does not end.
    first.Set(false);
    engine.RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre(1, 2));
    second.Set(false);
    engine.Frame();
    EXPECT_THAT(notes, ElementsAre(1, 2, 0));
}

TEST_F(Sequences, OneStoppedFromInsideRunsOnToItsNextWait) {
    SequenceHandle handle;
    Component* runner = nullptr;
    // The last way hides and shows the node again at once: being live again does not bring the
    // sequence back.
    const std::function<void()> stops[] = {
        [&] { handle.Stop(); },
        [&] { runner->StopAllSequences(); },
        [&] { runner->node().Destroy(); },
        [&] { runner->node().SetActive(false), runner->node().SetActive(true); },
    };
    for (const auto& stop : stops) {
        notes.clear();
        runner = &engine.Scene().AddChild().Add<Component>();
        handle = runner->StartSequence(RunBetweenWaits(stop));
        engine.RunSeconds(1);
        EXPECT_THAT(notes, ElementsAre(1));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Sequences, AnAwaitedSequenceIsPartOfItsCallerAndAnOldHandleStopsNothingNew) {
    const SequenceHandle ended = owner.StartSequence(NoteAfter(WaitNextFrame(), 0));
    engine.Frame();
    owner.StartSequence(RunBetweenWaits([&] { ended.Stop(); }));
    // Two frames: the first notes 1, the second notes 2 and also 3, since a caller resumes in the
    // frame in which the awaited sequence ends.
    engine.RunSeconds(0.04);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3));
}

TEST_F(Sequences, NoneStartsOnANodeThatIsNotLive) {
    owner.node().SetActive(false);
    EXPECT_FALSE(owner.StartSequence(NoteAfter(WaitNextFrame(), 1)).IsRunning());
    owner.node().SetActive(true);
    engine.RunSeconds(1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Sequences, ARestartedOneCanBeStoppedByItsHandleInItsFirstStep) {
    SequenceHandle handle;
    // The captures live in the lambda and not in the coroutine, so the lambda needs a name that
    // lasts until the sequence has ended.
    const auto stopsItself = [&]() -> Sequence {
        handle.Stop();
        co_await NoteAfter(WaitNextFrame(), 1);
    };
    // The handle must be filled in before the first step runs, or Stop would act on an empty one.
    owner.RestartSequence(handle, stopsItself());
    engine.RunSeconds(1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Sequences, OneThatThrowsEndsAndLeavesTheOthersInOrder) {
    owner.StartSequence(RunBetweenWaits([] {}));
    const SequenceHandle failing = owner.StartSequence(RunBetweenWaits([] { throw std::runtime_error("fault"); }));
    owner.StartSequence(NoteAfter(WaitNextFrame(), 0));
    EXPECT_THROW(engine.Frame(), std::runtime_error);
    EXPECT_FALSE(failing.IsRunning());
    engine.RunSeconds(1);
    // The throw cut the first frame short before 0 was noted. That wait began before the one for
    // 2, so it still goes first in the next frame.
    EXPECT_THAT(notes, ElementsAre(1, 0, 2, 3));
}

}  // namespace
}  // namespace mirelo
