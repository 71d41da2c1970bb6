/*
 * Checks when scene objects and their components are created, started, run, switched off and
 * destroyed. The tests build small scenes of Probe components, drive the engine frame by frame and
 * compare the event text that the probes leave with the expected order. Taking that text also
 * empties it, so a later check sees just what happened since the previous one.
 */
#include "platform/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Life = EngineTest;

TEST_F(Life, AFrameRunsItsStagesInOrder) {
    Probe& probe = Make<Probe>("A");
    for (const auto& [phase, name] : {std::pair{Phase::Input, "input"},
                                      {Phase::Physics, "physics"},
                                      {Phase::Animation, "animation"},
                                      {Phase::Draw, "draw"}}) {
        // The name is copied into the lambda, since the loop's binding is gone by the time the
        // phase fires.
        Engine::At(phase).Connect(probe, [&probe, name = name] { probe.Note(name); });
    }
    probe.CallAfter(0, [&] { probe.Note("call"); });
    // Destroying only marks the object: it still gets its full frame, and Disable and Destroy
    // follow after the draw phase. Two physics steps fit into 0.045 seconds, hence the doubled
    // Step and physics.
    probe.Object().Destroy();
    engine.RunFrame(0.045f);

    EXPECT_EQ(Probe::TakeEvents(),
              "A.Create A.Enable A.Start A.input A.Step A.physics A.Step A.physics A.Frame A.call A.animation A.Late "
              "A.draw A.Disable A.Destroy");
}

TEST_F(Life, StoppedTimeKeepsFramesAndALongFrameIsClamped) {
    Make<Probe>("A");
    engine.RunFrame(60);
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);

    Probe::TakeEvents();
    Time::SetScale(0);
    engine.RunFrame(0.1f);
    // With the scale at 0 no physics step falls due, but Frame and Late still run.
    EXPECT_EQ(Probe::TakeEvents(), "A.Frame A.Late");
    EXPECT_EQ(Time::Delta(), 0);
    // Real time is clamped as well: the frame of 60 seconds added 0.1 and the second frame another
    // 0.1.
    EXPECT_FLOAT_EQ(Time::RealNow(), 0.2f);
}

TEST_F(Life, InactiveObjectsAndDisabledComponentsWait) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetActive(false);
    SceneObject::Create("A", panel).Add<Probe>();
    // The callback switches the probe off before it is set up, so it later gets Create without
    // Enable.
    Probe& disabled = SceneObject::Create("B", panel).Add<Probe>([](Probe& probe) { probe.SetEnabled(false); });
    // This object is inactive in its own right, so activating the panel does not reach it and it
    // leaves no event at all, not even when the engine shuts down.
    SceneObject::Create("Never", panel).Add<Probe>().Object().SetActive(false);
    engine.RunFrame(0);
    EXPECT_EQ(Probe::TakeEvents(), "");

    panel.SetActive(true);
    // Both components are created before the first one is enabled, so an Enable can rely on its
    // siblings existing.
    EXPECT_EQ(Probe::TakeEvents(), "A.Create B.Create A.Enable");
    engine.RunFrame(0);
    EXPECT_EQ(Probe::TakeEvents(), "A.Start A.Frame A.Late");

    disabled.SetEnabled(true);
    panel.SetActive(false);
    panel.SetActive(true);
    engine.RunFrame(0);
    // Start comes once in a component's life: A is enabled a second time without it, while B,
    // enabled for the first time just now, gets it in this frame.
    EXPECT_EQ(Probe::TakeEvents(),
              "B.Enable A.Disable B.Disable A.Enable B.Enable B.Start A.Frame B.Frame A.Late B.Late");

    engine.ShutDown();
    EXPECT_EQ(Probe::TakeEvents(), "A.Quit B.Quit A.Disable B.Disable A.Destroy B.Destroy");
}

TEST_F(Life, AHandleGoesNullAtTheFramesEndAndStaysNull) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Probe> probe = SceneObject::Create("Child", parent).Add<Probe>();
    const Ref<Probe> removed = Make<Probe>();
    const Ref<SceneObject> timed = SceneObject::Create("Timed");
    parent.Destroy();
    removed->Remove();
    timed->DestroyAfter(1);
    // Destroyed and removed things stay reachable until the frame ends.
    EXPECT_TRUE(probe && removed);

    RunFrames();
    for (int i = 0; i < 10; ++i) Make<Probe>();  // these take over the freed slots
    EXPECT_FALSE(probe || removed);
    EXPECT_THROW(probe->Ping(), Fault);
    EXPECT_TRUE(timed);
    RunSeconds(1);
    EXPECT_FALSE(timed);
}

TEST_F(Life, AFaultIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    Probe& broken = SceneObject::Create("A", SceneObject::Create("Yard")).Add<Probe>();
    // The partner was never set, so this faults inside Frame. A still gets its Late afterwards,
    // and B is not disturbed.
    broken.reactions["Frame"] = [&] { broken.partner->Ping(); };
    broken.reactions["Late"] = [&] { broken.route[0].seconds = 2; };
    Probe& lost = Make<Probe>("B");
    lost.reactions["Late"] = [&] { lost.Object().SetPosition({NAN, 0, 0}); };
    engine.RunFrame(0);

    EXPECT_THAT(Probe::TakeEvents(), testing::EndsWith("A.Frame B.Frame A.Late B.Late"));
    EXPECT_THAT(Log::TakeRecent(), ElementsAre(AllOf(HasSubstr("Yard/A"), HasSubstr("null Ref<Probe>")),
                                               HasSubstr("index 0"), HasSubstr("finite")));
    // The position with NaN was refused as a whole, so the old one stands.
    EXPECT_EQ(lost.Position(), kZero);
    expectedFaults = 3;
}

TEST_F(Life, CallbacksMayChangeWhoRunsNext) {
    Probe &a = Make<Probe>("A"), &b = Make<Probe>("B"), &c = Make<Probe>("C");
    // One callback changes the list being walked in four ways. B loses its Frame because it is
    // inactive before its turn, New is enabled at once but starts after the Frame pass and joins
    // in at Late, and C, though destroyed, runs until the frame ends.
    a.reactions["Frame"] = [&] {
        a.SetEnabled(false);
        b.Object().SetActive(false);
        Make<Probe>("New");
        c.Object().Destroy();
    };
    // This destroys A while the destroyed objects are being cleared away, and A still goes in the
    // same frame. It gets no second Disable, as it is disabled already.
    c.reactions["Destroy"] = [&] { a.Object().Destroy(); };
    engine.RunFrame(0);
    EXPECT_THAT(Probe::TakeEvents(), testing::EndsWith("A.Frame A.Disable B.Disable New.Create New.Enable C.Frame "
                                                       "New.Start C.Late New.Late C.Disable C.Destroy A.Destroy"));
}

TEST_F(Life, SearchesSeeActiveObjectsOldestFirst) {
    Probe &first = Make<Probe>("Guard"), &second = Make<Probe>("Guard");
    // The tags are set in the reverse order of creation, so the result below shows that age
    // decides and not the time of tagging.
    second.Object().SetTag("Enemy");
    first.Object().SetTag("Enemy");
    const Ref<SceneObject> gun = SceneObject::Create("Gun", second.Object());
    // The older Guard has no Gun, so the search must go on to the next object of that name.
    EXPECT_EQ(FindObject("Guard/Gun"), gun);

    first.Object().SetActive(false);
    EXPECT_EQ(FindObject("Guard"), &second.Object());
    EXPECT_EQ(FindComponent<Probe>(), &second);
    first.Object().SetActive(true);
    EXPECT_THAT(FindAllWithTag("Enemy"), ElementsAre(&first.Object(), &second.Object()));
    EXPECT_THAT(FindComponents<Probe>(), ElementsAre(&first, &second));

    first.Object().Destroy();
    RunFrames();
    EXPECT_EQ(FindWithTag("Enemy"), &second.Object());
}

TEST_F(Life, MessagesReachActiveListeners) {
    SceneObject& soldier = SceneObject::Create("Soldier");
    SceneObject::Create("Gun", soldier).Add<Probe>();
    SceneObject::Create("Spare", soldier).Add<Probe>().Object().SetActive(false);
    Probe::TakeEvents();
    // Send asks the soldier's own components, of which there are none. Broadcast also reaches the
    // children, but not the inactive Spare.
    EXPECT_FALSE(soldier.Send("Ping"));
    EXPECT_TRUE(soldier.Broadcast("Ping"));
    EXPECT_EQ(Probe::TakeEvents(), "Gun.Ping");
}

TEST_F(Life, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    SceneObject& jeep = SceneObject::Create("Jeep");
    jeep.SetPose({10, 0, 0}, Euler(0, 90, 0));
    jeep.SetLocalScale(Vec3(2));
    SceneObject& rider = SceneObject::Create("Rider");
    rider.SetPosition({12, 0, 0});

    rider.SetParent(jeep);
    // Taking a parent keeps the place in the world. The rider is 2 metres along x, which is the
    // turned jeep's forward axis, and the jeep's scale of 2 halves that to 1 along local z.
    EXPECT_LT(Distance(rider.LocalPosition(), {0, 0, 1}), 1e-5f);
    jeep.Rotate(Euler(0, 90, 0));
    // After another quarter turn the jeep faces -z, so the local 1 times the scale of 2 puts the
    // rider at z = -2.
    EXPECT_LT(Distance(rider.Position(), {10, 0, -2}), 1e-5f);
    EXPECT_LT(Distance(rider.Forward(), kRight), 1e-5f);
    EXPECT_EQ(rider.Scale(), kOne);
    // The jeep would become its own ancestor.
    EXPECT_THROW(jeep.SetParent(rider), Fault);
}

}  // namespace
}  // namespace korvane
