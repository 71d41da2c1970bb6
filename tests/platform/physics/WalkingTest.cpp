#include "platform/physics/CharacterController.h"
#include "support/PhysicsTest.h"

namespace korvane {
namespace {

/// Each case runs among boxes, and among the same shapes as meshes.
class Walking : public PhysicsTest, public testing::WithParamInterface<bool> {
protected:
    Walking() { Build(Floor()); }

    void Build(Collider& box) {
        if (GetParam()) AsMesh(box);
    }

    /// Ten steps that rise along z from z = 2, and a landing.
    void Stairs(float x, float rise, float run) {
        for (int step = 0; step < 10; ++step) {
            Build(Box({x, rise * (step + 0.5f), 2 + run * step + 20}, {4, rise, 40}));
        }
    }

    /// Rises along z from z = 2.
    void Ramp(float x, float degrees) {
        const Quat tilt = Euler(-degrees, 0, 0);
        Build(Box(Vec3(x, 0, 2) + tilt * Vec3(0, -0.5f, 15), {4, 1, 34}, kWorldLayer, tilt));
    }

    void Push(RigidBody& walker, Vec3 velocity, float seconds, float frame = kTestFrame) {
        for (int left = RoundToInt(seconds / frame); left > 0; --left) {
            walker.Object().Move(velocity * frame);
            engine.RunFrame(frame);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Among, Walking, testing::Bool(),
                         [](const auto& info) { return info.param ? "Meshes" : "Boxes"; });

TEST_P(Walking, NeverPassesAThinWallAndSlidesAlongIt) {
    Build(Box({0, 2, 3}, {300, 4, 0.02f}));
    for (const float frame : {1.f / 120, kTestFrame, 0.1f}) {
        for (const float heading : {0, 45, 80}) {
            RigidBody& walker = Walker({0, 0, 2});
            const Vec3 velocity = Euler(0, heading, 0) * kForward * 15.f;
            RunFrames(2);
            Push(walker, velocity, 1, frame);
            EXPECT_THAT(walker.Position(), IsNear(Vec3(velocity.x, 0, 3 - 0.42f), 0.05f)) << frame << " " << heading;
            walker.Object().SetActive(false);
        }
    }
}

TEST_P(Walking, CannotBeWedgedThroughACornerOrUnderARoof) {
    for (const float side : {-1, 1})
        Build(Box({side * 0.87f, 2, 5}, {0.02f, 4, 10.2f}, kWorldLayer, Euler(0, -side * 10, 0)));
    Build(Box({20, 1.5f, 5}, {6, 0.02f, 10}, kWorldLayer, Euler(10, 0, 0)));
    for (const auto& [x, furthest] : {std::pair{0.1f, 7.7f}, {20.f, 3.1f}}) {
        RigidBody& walker = Walker({x, 0, 0});
        RunFrames(2);
        Push(walker, kForward * 15.f, 2);
        EXPECT_NEAR(walker.Position().z, furthest - 0.2f, 0.25f);
        EXPECT_NEAR(walker.Position().y, 0, 0.02f);
    }
}

TEST_P(Walking, ClimbsAndDescendsStairsAtAnySpeed) {
    Stairs(0, 0.25f, 0.3f);
    for (const float speed : {1.5f, 4.f, 15.f}) {
        RigidBody& walker = Walker(kZero);
        RunFrames(2);
        Push(walker, kForward * speed, 6 / speed);
        EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 2.5f, 6), 0.3f)) << speed;
        Push(walker, -kForward * speed, 6 / speed);
        EXPECT_THAT(walker.Position(), IsNear(kZero, 0.3f)) << speed;
        walker.Object().SetActive(false);
    }
}

TEST_P(Walking, StandsOnSlopesButNotOnCliffsOrLedges) {
    Ramp(0, 40);
    Ramp(10, 62);
    Build(Box({20, 0.3f, 7}, {4, 0.6f, 10}));
    for (const auto& [x, climbs] : {std::pair{0.f, true}, {10.f, false}, {20.f, false}}) {
        RigidBody& walker = Walker({x, 0, 0});
        RunFrames(2);
        Push(walker, kForward * 8.f, 1);
        const Vec3 reached = walker.Position();
        EXPECT_EQ(reached.y > 0.1f, climbs) << x;
        RunSeconds(1);
        EXPECT_THAT(walker.Position(), IsNear(reached, 0.005f)) << x;
    }
}

TEST_P(Walking, SprintsJumpsAndFallsByItsVelocity) {
    Stairs(0, 0.2f, 0.3f);
    RigidBody& walker = Walker({0, 30, 0});
    RunSeconds(3);
    EXPECT_THAT(walker.Position(), IsNear(kZero, 0.01f));

    walker.SetVelocity(kForward * 9.f);
    RunSeconds(1);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 2, 9), 0.25f));

    walker.SetVelocity(kUp * 5.f);
    RunSeconds(0.5f);
    EXPECT_NEAR(walker.Position().y, 2 + 25 / (2 * Physics::kGravity), 0.1f);

    Build(Box({0, 2, -3}, {4, 4, 1}));
    walker.Object().SetPosition({0, 0, -8});
    RunFrames();
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, -8), 0.05f)) << "a long move puts it there";
}

TEST_P(Walking, ShovesLooseThingsAndIsNotShovedThroughWalls) {
    RigidBody& walker = Walker(kZero);
    RigidBody& crate = Box({0, 0.4f, 2}, Vec3(0.8f), 0).Object().Add<RigidBody>();
    RunFrames(2);
    Push(walker, kForward * 3.f, 2);
    EXPECT_GT(Length(crate.Position()), 4);

    walker.Teleport({20, 0, 0});
    Build(Box({20, 2, 0.43f}, {20, 4, 0.02f}));
    Collider& bully = ObjectAt({20, 0, -2}).Add<CharacterController>();
    for (int frame = 0; frame < 120; ++frame, RunFrames())
        bully.Object().SetPosition({20, 0, std::min(frame * 0.1f - 2, -0.05f)});
    EXPECT_LT(walker.Position().z, 0.05f);
}

TEST_P(Walking, AControllerFallsClimbsAndStopsAtWalls) {
    Stairs(0, 0.2f, 0.3f);
    Build(Box({0, 3, 8}, {4, 2, 0.02f}));
    CharacterController& controller = ObjectAt({0, 2, -2}).Add<CharacterController>();
    Box({0, 3.7f, -1.8f}, Vec3(0.3f)).Object().SetParent(controller.Object());
    RunFrames();
    controller.SimpleMove(kZero);
    EXPECT_FALSE(controller.IsGrounded());
    for (int frame = 0; frame < 240; ++frame, RunFrames()) controller.SimpleMove(kForward * 4.f);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_THAT(controller.Position(), IsNear(Vec3(0, 2, 7.59f), 0.02f));
    EXPECT_THAT(controller.Velocity(), IsNear(kZero, 0.1f));
}

}  // namespace
}  // namespace korvane
