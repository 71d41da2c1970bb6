/*
 * Checks path finding and walking agents in the test/Yard scene, which is loaded afresh for each
 * test. Agents come from the scene's numbered dummies, are put in place and given a destination,
 * and then simulated time runs before position, velocity and path status are compared with known
 * spots in the yard. Later tests change the world under them: a gate moves or goes, root objects
 * are switched on or shifted, and the scene is loaded again.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scenes.h"
#include "support/PhysicsTest.h"

namespace korvane {
namespace {

// These two points lie on either side of the gate, so a complete path between them exists only
// while it is open.
constexpr Vec3 kInPen{20, 0, 0};
constexpr Vec3 kBeforePen{20, 0, -10};

class Navigating : public EngineTest {
protected:
    Navigating() { LoadScene("test/Yard"); }

    static NavAgent& AgentAt(Vec3 position, int number = 1) {
        // The result is used unchecked, so the scene must hold a dummy of this number, and it must
        // carry a NavAgent.
        SceneObject& dummy = *FindObject(fmt::format("Dummy {}", number));
        dummy.SetPosition(position);
        return *dummy.Get<NavAgent>();
    }
};

TEST_F(Navigating, PathsKnowWhetherTheyArrive) {
    // The end is where the last corner must lie, which need not be the point asked for: {0, 3.5,
    // 5} hangs in the air and ends on the ground at {0, 0, 5}. A Partial path stops short of its
    // target, and an Invalid one has no end to compare.
    const struct {
        Vec3 to;
        NavPathStatus status;
        Vec3 end;
    } cases[] = {
        {{0, 0, 5}, NavPathStatus::Complete, {0, 0, 5}},
        {{0, 3.5f, 5}, NavPathStatus::Complete, {0, 0, 5}},
        {{0, 1, 0.3f}, NavPathStatus::Complete, {0, 0, 0.6f}},
        {{1, 3.4f, 27}, NavPathStatus::Complete, {1, 2.4f, 27}},  // on the deck
        {{1, 1, 27}, NavPathStatus::Complete, {1, 0, 27}},        // under it
        {{20, 0, -2}, NavPathStatus::Partial, {20, 0, -4.5f}},
        {{-18, 5, 0}, NavPathStatus::Partial, {-15.5f, 0, 0}},  // on the bunker
        {{-20, 0.5f, 0}, NavPathStatus::Invalid, {}},           // inside it
        {{0, 0, 60}, NavPathStatus::Invalid, {}},
    };
    for (const auto& c : cases) {
        const NavPath path = Navigation::CalculatePath({0, 0, -5}, c.to);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case. A copy would break it.
        ASSERT_EQ(path.status, c.status) << "case " << &c - cases;
        if (!path.IsValid()) continue;
        EXPECT_THAT(path.Corners().back(), IsNear(c.end, 0.4f)) << "case " << &c - cases;
    }
    // The straight line is only 10 long, so about 17 shows that the way leads round something.
    EXPECT_NEAR(Navigation::CalculatePath({0, 0, -5}, {0, 0, 5}).Length(), 17, 1);
    // The nearest ground lies at x -15.5. That is 4.5 away from -20, beyond the reach of 3, but
    // only 1.5 away from -17.
    EXPECT_FALSE(Navigation::SamplePosition({-20, 0, 0}, 3));
    EXPECT_THAT(Navigation::SamplePosition({-17, 0, 0}, 3).value(), IsNear(Vec3(-15.5f, 0, 0), 0.4f));
}

TEST_F(Navigating, AnAgentGoesRoundAWallAndUpStairsWithItsFeetOnTheGround) {
    NavAgent& agent = AgentAt({0, 0, -5});
    for (const Vec3 destination : {Vec3(0, 0, 5), {2, 2.4f, 27}}) {
        // The time for the whole way at full speed, plus 1.5 seconds for starting and stopping. A
        // way of 17 at speed 6 gets about 4.3 seconds.
        const float seconds = agent.CalculatePath(destination).Length() / agent.speed + 1.5f;
        const auto arrived = [&] {
            // Set again on every poll, so repeating the same destination must not hold the agent
            // up.
            agent.SetDestination(destination);
            // A small sphere one unit above the feet must stay clear of the world, which fails if
            // the agent cuts through a wall or sinks into the stairs.
            EXPECT_FALSE(Physics::CheckSphere(agent.Position() + kUp, 0.2f, {kWorldLayer}));
            return Distance(agent.Position(), destination) < 0.1f;
        };
        ASSERT_TRUE(RunUntil(arrived, seconds));
        RunSeconds(0.5f);
        EXPECT_THAT(agent.Position(), IsNear(destination, 0.06f));
        EXPECT_EQ(agent.Velocity(), kZero);
    }
}

TEST_F(Navigating, AnAgentTurnsHaltsAndKeepsItsDistance) {
    NavAgent& agent = AgentAt({-15, 0, -10});
    agent.stoppingDistance = 5;
    agent.SetDestination({15, 0, -10});
    RunSeconds(1.5f);
    EXPECT_THAT(agent.Velocity(), IsNear(kRight * 6.f, 0.1f));
    EXPECT_THAT(agent.Forward(), IsNear(kRight, 0.05f));

    // With no acceleration either, the agent must still come to a halt instead of gliding on.
    agent.speed = agent.acceleration = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(agent.Velocity(), kZero);

    agent.speed = 6;
    agent.acceleration = 8;
    // The destination and stopping distance still hold. From z -28 it is 18 away, so the agent
    // walks 13 and halts 5 short, at z -15.
    agent.Object().SetPosition({15, 0, -28});
    RunSeconds(4);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(15, 0, -15), 0.2f));
    EXPECT_NEAR(agent.RemainingDistance(), 5, 0.2f);
}

TEST_F(Navigating, AgentsPassEachOther) {
    NavAgent& east = AgentAt({-8, 0, -10}, 1);
    NavAgent& west = AgentAt({8, 0, -10}, 2);
    // No frame has run yet, so each agent gets the other's starting place and they meet head on.
    east.SetDestination(west.Position());
    west.SetDestination(east.Position());
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_GT(Distance(east.Position(), west.Position()), 0.6f);
            return east.Position().x > 7.8f && west.Position().x < -7.8f;
        },
        5));
}

TEST_F(Navigating, AGateOpensByMovingSwitchingOffOrGoing) {
    SceneObject& gate = *FindObject("Gate");
    // Each step builds on the one before, so the order matters. The last one leaves the gate shut,
    // as the agent below needs it.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[&] { gate.Move(kUp * 3.f); }, true},
        {[&] { gate.Move(-kUp * 3.f); }, false},
        {[&] { gate.Get<Collider>()->SetEnabled(false); }, true},
        {[&] { gate.Get<Collider>()->SetEnabled(true); }, false},
    };
    for (const auto& [change, open] : steps) {
        change();
        RunFrames();
        EXPECT_EQ(Navigation::CalculatePath(kBeforePen, kInPen).IsComplete(), open);
    }

    NavAgent& agent = AgentAt(kBeforePen);
    agent.SetDestination({20, 0, -2});
    RunSeconds(3);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(agent.Position().z, -4.6f, 0.3f);
    // The destination is not set again: the agent waiting at the gate must notice the new way by
    // itself.
    gate.Destroy();
    RunSeconds(2);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(20, 0, -2), 0.1f));
}

TEST_F(Navigating, WhatAMissionSwitchesOnIsWalkedRound) {
    const auto length = [] { return Navigation::CalculatePath({0, 0, -24}, {0, 0, -16}).Length(); };
    EXPECT_NEAR(length(), 8, 0.3f);
    // Also wakes the roots that were inactive at first. The straight way of 8 is then blocked, and
    // no frame runs before the path is asked for again.
    for (SceneObject* root : Scenes::Roots()) root->SetActive(true);
    EXPECT_GT(length(), 11);
}

TEST_F(Navigating, WhenTheWorldIsMovedBackToTheOriginAgentsWalkOnAndWaysMoveWithIt) {
    const float length = Navigation::CalculatePath({0, 0, -5}, {0, 0, 5}).Length();
    NavAgent& agent = AgentAt({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    RunSeconds(1);
    const Vec3 before = agent.Position();
    const Vec3 shift(-300, -40, 500);
    for (SceneObject* root : Scenes::Roots()) root->Move(shift);

    // Asked before any frame has run, so paths must follow the shift at once.
    EXPECT_NEAR(Navigation::CalculatePath(Vec3(0, 0, -5) + shift, Vec3(0, 0, 5) + shift).Length(), length, 0.01f)
        << "the way is the same, only moved";
    EXPECT_THAT(Navigation::SamplePosition(Vec3(0, 1, 5) + shift, 2).value_or(kZero),
                IsNear(Vec3(0, 0, 5) + shift, 0.1f));
    RunFrames(1);
    EXPECT_LT(Distance(agent.Position(), before + shift), 0.2f) << "no jump";
    // The agent was never told of the shift, so its destination has to have moved along with the
    // world.
    ASSERT_TRUE(RunUntil([&] { return Distance(agent.Position(), Vec3(0, 0, 5) + shift) < 0.1f; }, 8));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
}

TEST_F(Navigating, NonsenseAndANewSceneLeaveAgentsSound) {
    NavAgent& agent = AgentAt(kBeforePen);
    EXPECT_FALSE(agent.SetDestination(kUp * kInfinity));
    // The infinite destination above is refused and counts as one fault, which is announced here
    // as intended.
    expectedFaults = 1;
    // Keeps the agent alive through the loading below, where the reference to it is still used.
    agent.Object().KeepAcrossScenes();
    agent.SetDestination({0, 0, 5});
    RunFrames(10);
    LoadScene("test/Yard");
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.SetDestination(kBeforePen + kRight * 3.f));
    RunSeconds(2);
    EXPECT_THAT(agent.Position(), IsNear(kBeforePen + kRight * 3.f, 0.1f));
}

}  // namespace
}  // namespace korvane
