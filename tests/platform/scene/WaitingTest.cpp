/*
 * Checks the coroutines and delayed calls that a component owns: when their waits end, what stops
 * them and how they wait for one another. Routines and calls append words to a shared text as they
 * get past their wait, so comparing that text after some frames shows both what has run and in
 * which order.
 */
#include "platform/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvane {
namespace {

class Waiting : public EngineTest {
protected:
    // The parameters are taken by value because the routine goes on after the caller's expression
    // has ended, when references to temporaries would dangle.
    Routine Mark(Wait wait, std::string text) {
        co_await wait;
        marks += text;
    }

    // The shared pointer lives in the coroutine's frame, so its use count tells whether that frame
    // has been freed.
    Routine Tick(std::shared_ptr<int> ticks) {
        for (;; ++*ticks) co_await NextFrame();
    }

    Probe& owner = Make<Probe>();
    std::string marks;
};

TEST_F(Waiting, EachWaitEndsInItsOwnTime) {
    bool open = false;
    const Wait untilOpen = Until([&] { return open; });
    owner.Start(Mark(Seconds(1), "second "));
    owner.Start(Mark(untilOpen, "open "));
    owner.Start(Mark(NextPhysicsStep(), "step "));
    owner.Start(Mark(EndOfFrame(), "end "));
    // This routine starts during the first frame, and even a wait of zero seconds ends no earlier
    // than a later frame.
    owner.reactions["Start"] = [&] { owner.Start(Mark(Seconds(0), "zero ")); };

    RunFrames();
    EXPECT_EQ(marks, "end ");
    // These frames still fall short of one second in total; the single call after them completes
    // it.
    RunFrames(58);
    EXPECT_EQ(marks, "end step zero ");
    open = true;
    RunFrames();
    EXPECT_EQ(marks, "end step zero second open ");
    EXPECT_EQ(owner.RoutineCount(), 0);
}

TEST_F(Waiting, StoppedTimeHoldsOnlyWhatWaitsForGameTime) {
    Time::SetScale(0);
    owner.Start(Mark(Seconds(0.1f), "game "));
    owner.Start(Mark(NextPhysicsStep(), "step "));
    owner.Start(Mark(RealSeconds(0.5f), "real "));
    owner.CallAfter(0.2f, [&] { marks += "later "; });
    owner.CallAfterRealSeconds(0.7f, "real", [&] { marks += "realcall "; });
    // A call without delay is due even while time stands still, but it comes after the Start of
    // the new component.
    owner.CallAfter(0, [&] { marks += "now "; });
    Make<Probe>().reactions["Start"] = [&] { marks += "start "; };

    RunSeconds(1);
    EXPECT_EQ(marks, "start now real realcall ");
    Time::SetScale(1);
    RunSeconds(1);
    // Once time moves again the held waits end by their length: the physics step, then 0.1 and
    // then 0.2 seconds.
    EXPECT_EQ(marks, "start now real realcall step game later ");
}

// Calls outlast a disabled component and an inactive object. Routines outlast only the former, and
// switching the object on again does not bring them back.
TEST_F(Waiting, WhatOutlivesWhat) {
    const struct {
        const char* event;
        void (*happen)(Probe&);
        const char* survivors;
    } cases[] = {
        {"disabled", [](Probe& p) { p.SetEnabled(false); }, "call routine "},
        {"deactivated", [](Probe& p) { p.Object().SetActive(false); }, "call "},
        {"off and on", [](Probe& p) { p.Object().SetActive(false), p.Object().SetActive(true); }, "call "},
        {"destroyed", [](Probe& p) { p.Object().Destroy(); }, ""},
        {"removed", [](Probe& p) { p.Remove(); }, ""},
        {"stopped by name", [](Probe& p) { p.StopRoutines("work"); }, "call "},
        {"cancelled by name", [](Probe& p) { p.CancelCalls("work"); }, "routine "},
        {"another name", [](Probe& p) { p.StopRoutines("rest"), p.CancelCalls("rest"); }, "call routine "},
    };
    for (const auto& c : cases) {
        marks.clear();
        Probe& probe = Make<Probe>();
        // The routine and the call share a name on purpose: stopping routines by name must leave
        // the call alone, and the other way round.
        probe.Start("work", Mark(Seconds(0.1f), "routine "));
        probe.CallAfter(0.1f, "work", [&] { marks += "call "; });
        c.happen(probe);
        RunSeconds(0.2f);
        EXPECT_EQ(marks, c.survivors) << c.event;
    }
}

TEST_F(Waiting, ARoutineMayStopItselfAndRunsOnToItsNextWait) {
    // The lambdas are kept in locals because a coroutine reads its captures through the lambda
    // object, which must therefore outlive it.
    const auto inner = [&]() -> Routine {
        co_await NextFrame();
        // This stops the very routine that is running. It cannot be torn down in the middle of a
        // step, so it goes on to its next wait and ends there, together with the outer one that
        // waits for it.
        owner.Object().SetActive(false);
        marks += "stopped ";
        co_await NextFrame();
        marks += "never ";
    };
    const auto outer = [&](std::shared_ptr<int>) -> Routine {
        co_await inner();
        marks += "never ";
    };
    const auto held = std::make_shared<int>();
    const RunningRoutine running = owner.Start(outer(held));
    RunFrames(3);

    EXPECT_EQ(marks, "stopped ");
    EXPECT_FALSE(running.IsRunning());
    // Only the local pointer is left, so the outer routine's frame and its copy are gone.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(owner.Start(Tick(held)).IsRunning()) << "its object is inactive";
}

TEST_F(Waiting, RoutinesWaitForEachOtherAndAFaultEndsOnlyItsOwn) {
    const auto ticks = std::make_shared<int>();
    const RunningRoutine ticker = Make<Probe>().Start(Tick(ticks));
    const auto broken = [&]() -> Routine {
        co_await NextFrame();
        owner.partner->Ping();
    };
    const auto story = [&]() -> Routine {
        co_await Mark(NextFrame(), "nested ");
        // A stopped routine counts as ended for those that wait for it, so the story goes on after
        // Stop.
        co_await ticker;
        marks += "after ";
        // The fault of a nested routine also ends the one awaiting it, so the line below is not
        // reached.
        co_await broken();
        marks += "never ";
    };
    owner.Start(story());
    RunFrames(5);
    EXPECT_EQ(marks, "nested ");

    ticker.Stop();
    RunFrames(5);
    EXPECT_EQ(marks, "nested after ");
    EXPECT_EQ(*ticks, 5);
    expectedFaults = 1;
}

TEST_F(Waiting, CallsRunInTheOrderTheyFallDueAndRepeatUntilCancelled) {
    owner.CallAfter(0.09f, [&] { marks += "b"; });
    owner.CallAfter(0.03f, [&] { marks += "a"; });
    // Both calls fall due within this one frame, and the earlier due time wins over the order in
    // which they were made.
    engine.RunFrame(0.1f);
    EXPECT_EQ(marks, "ab");

    owner.CallEvery(0, 0.25f, "beat", [&] {
        marks += ".";
        // The beat falls at 0, 0.25 and 0.5 seconds, which makes "ab..." with 5 characters. The
        // fourth, at 0.75, makes 6 and cancels the repetition from within its own call.
        if (marks.size() == 6) owner.CancelCalls("beat");
    });
    RunSeconds(0.6f);
    EXPECT_EQ(marks, "ab...");
    RunSeconds(2);
    EXPECT_EQ(marks, "ab....");
    EXPECT_FALSE(owner.IsCallPending("beat"));
}

}  // namespace
}  // namespace korvane
