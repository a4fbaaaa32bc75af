/*
 * Plays small scenes frame by frame and compares the exact order in which components hear that
 * they awake, start, update, are hidden and are destroyed. A Witness writes each callback to the
 * log of the fixture and then runs an optional hook, through which a test changes the tree in the
 * middle of that callback. Take empties the log, so an expectation covers what happened since the
 * previous Take.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Writes down its callbacks, and runs `on` with each.
struct Witness : Component {
    // Keeps only a reference, so the log must not be null and must outlive the component.
    explicit Witness(Log* log) : log(*log) {}
    void Note(const std::string& event) {
        log.push_back(node().name + " " + event);
        // The event is logged before the hook runs, so whatever the hook sets off comes after it
        // in the log.
        if (on) on(event);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Log& log;
    std::function<void(const std::string&)> on;
};

struct Lifecycle : testing::Test {
    Log Take() { return std::exchange(log, {}); }
    // Under a live parent, awake and enable are already logged when this returns, so a hook set on
    // the result does not hear them.
    Witness& Add(Node& parent, const char* name) { return parent.AddChild(name).Add<Witness>(&log); }

    // Declared before the engine and so destroyed after it: callbacks sent while the engine goes
    // down still have a log to write to.
    Log log;
    Engine engine;
};

TEST_F(Lifecycle, AwakesOnceWhenFirstLiveAndStartsBeforeTheFirstUpdate) {
    Node& parent = engine.Scene().AddChild();
    parent.SetActive(false);
    Add(parent, "a");
    engine.Frame();
    EXPECT_THAT(Take(), ElementsAre());

    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a awake", "a enable"));
    engine.Frame();
    // Hiding and showing between two frames gives a disable and an enable at once, but no second
    // awake or start.
    parent.SetActive(false);
    parent.SetActive(true);
    engine.Frame();
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a disable", "a enable", "a update"));
}

TEST_F(Lifecycle, NothingAwakesBeforeItsWholeSubtreeIsBuilt) {
    struct Builder : Witness {
        using Witness::Witness;
        void Build() override {
            node().AddChild("child").Add<Witness>(&log);
            // Written straight to the log, without a node name and without running the hook.
            log.push_back("built");
        }
    };
    engine.Scene().AddChild("live").Add<Builder>(&log);
    EXPECT_THAT(Take(), ElementsAre("built", "live awake", "live enable", "child awake", "child enable"));
    EXPECT_EQ(Instantiate<Builder>(engine.Scene(), &log).node().name, "Builder(Clone)");
    EXPECT_EQ(log.front(), "built");
}

TEST_F(Lifecycle, ANodeMayDestroyItselfFromAnyOfItsHandlers) {
    for (const std::string event : {"start", "update", "disable"}) {
        SCOPED_TRACE(event);
        Witness& witness = Add(engine.Scene(), "a");
        const Handle<Witness> handle = witness;
        // Destroying twice must count once, and the node must stay readable until its handler
        // returns.
        witness.on = [&](const std::string& now) {
            if (now != event) return;
            witness.node().Destroy();
            witness.node().Destroy();
            EXPECT_EQ(witness.node().name, "a");
        };
        engine.Frame();
        // A disable does not come from a frame by itself, so in that round the node is hidden here
        // to cause it.
        if (handle) handle->node().SetActive(false);
        // In the disable round no frame has run since Destroy, so the handle and the child list
        // must let go of the node at once.
        EXPECT_FALSE(handle);
        EXPECT_EQ(engine.Scene().ChildCount(), 0);
        engine.Frame();
        EXPECT_EQ(std::ranges::count(log, "a disable"), 1);
        EXPECT_EQ(Take().back(), "a destroy");
    }
}

TEST_F(Lifecycle, WhatAnUpdateHidesOrMakesIsNotUpdatedInThatFrame) {
    Witness& first = Add(engine.Scene(), "a");
    Witness& second = Add(engine.Scene(), "b");
    engine.Frame();
    Take();
    first.on = [&](const std::string& event) {
        if (event != "update") return;
        second.node().SetActive(false);
        Add(engine.Scene(), "c");
    };
    engine.Frame();
    EXPECT_THAT(Take(), ElementsAre("a update", "b disable", "c awake", "c enable"));
}

TEST_F(Lifecycle, ASceneLoadsAtTheEndOfTheFrameAndKeepsWhatIsKept) {
    engine.DefineScene(1, [&](Node& scene) { Add(scene, "x"), Add(scene, "y"); });
    const Handle<Witness> old = Add(engine.Scene(), "old"), kept = Add(engine.Scene(), "kept");
    engine.KeepAcrossScenes(kept->node());
    engine.Frame();
    // Disabled beforehand, so the kept component stays silent until its destroy at shutdown, which
    // no disable precedes.
    kept->SetEnabled(false);
    engine.sceneEnding.connect([&] { log.push_back("ending"); });
    engine.frameEnded.connect([&] { log.push_back("commit"); });
    Take();

    // Only asks for the scene: the old one still gets its update in this frame, and the new one
    // awakes before the commit but starts a frame later.
    engine.LoadScene(1);
    engine.Frame();
    engine.Frame();
    EXPECT_THAT(Take(),
                ElementsAre("old update", "ending", "old disable", "old destroy", "x awake", "x enable", "y awake",
                            "y enable", "commit", "x start", "y start", "x update", "y update", "commit"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    engine.Shutdown();
    EXPECT_THAT(Take(),
                ElementsAre("ending", "x disable", "y disable", "x destroy", "y destroy", "kept destroy", "commit"));
}

TEST_F(Lifecycle, WhatIsShownAgainWhileItIsBeingHiddenHearsOfBoth) {
    Witness& parent = Add(engine.Scene(), "a");
    Add(parent.node(), "b");
    parent.on = [&](const std::string&) { parent.node().SetActive(true); };
    Take();
    parent.node().SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
    // The hook answers every event, so it is removed before the engine goes down, or it would show
    // the node again amid its destruction.
    parent.on = nullptr;
}

TEST_F(Lifecycle, ADyingNodeDoesNotComeBackWithItsParent) {
    Node& parent = engine.Scene().AddChild();
    Witness& child = Add(parent, "a");
    // Runs for the disable and again for the destroy, and each time switches the parent off and
    // on. The dying child must not be enabled by that.
    child.on = [&](const std::string&) {
        parent.SetActive(false);
        parent.SetActive(true);
        parent.Add<Component>();
    };
    Take();
    child.node().Destroy();
    engine.RunSeconds(0.1);
    EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy"));
}

}  // namespace
}  // namespace mirelo
