/*
 * Checks how rigid bodies, a character controller and wheels move under forces, contacts and
 * changes of their surroundings. A test places objects with the fixture's helpers, pushes or
 * reconfigures them, runs simulated time and compares velocity, position or sleep with values
 * worked out by hand. Where several cases share one spot, each body is switched off before the
 * next is made, so that they do not collide.
 */
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Wheel.h"
#include "support/PhysicsTest.h"

namespace korvane {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EachKindOfPushGivesItsVelocity) {
    // The numbers follow from a mass of 4 and a step of 0.02 seconds. A force of 100 gives 100 / 4
    // * 0.02 = 0.5, as an acceleration 100 * 0.02 = 2, and an impulse of 8 gives 8 / 4 = 2. The
    // relative push goes right because the body is turned by 90 degrees. Drag divides the speed:
    // 11 / (1 + 5 * 0.02) = 10.
    const struct {
        std::function<void(RigidBody&)> push;
        Vec3 velocity;
    } cases[] = {
        {[](RigidBody& body) { body.AddForce(kRight * 100.f); }, kRight * 0.5f},
        {[](RigidBody& body) { body.AddForce(kRight * 100.f, ForceMode::Acceleration); }, kRight * 2.f},
        {[](RigidBody& body) { body.AddForce(kRight * 8.f, ForceMode::Impulse); }, kRight * 2.f},
        {[](RigidBody& body) { body.AddRelativeForce(kForward * 3.f, ForceMode::VelocityChange); }, kRight * 3.f},
        {[](RigidBody& body) {
             // The push fades with the distance to the ball's surface: 4.5 less its radius of 0.5
             // is 4, half of the reach of 8, so 40 * 0.5 / 4 = 5.
             body.AddExplosionForce(40, {-4.5f, 0, 0}, 8, 0, ForceMode::Impulse);
         },
         kRight * 5.f},
        {[](RigidBody& body) {
             // The strength is again one half, from 3.5 of 7. The lift of 3 lowers the centre for
             // the direction only, which becomes (4, 3) / 5 and splits the speed of 5 into 4 and
             // 3.
             body.AddExplosionForce(40, {-4, 0, 0}, 7, 3, ForceMode::Impulse);
         },
         {4, 3, 0}},
        {[](RigidBody& body) {
             // The surface is 8.5 away, just out of the reach of 8.
             body.AddExplosionForce(40, {-9, 0, 0}, 8, 3, ForceMode::Impulse);
         },
         kZero},
        {[](RigidBody& body) { body.drag = 5, body.SetVelocity(kUp * 11.f); }, kUp * 10.f},
        {[](RigidBody& body) { body.freezePosition = true, body.AddForce(kOne, ForceMode::Impulse); }, kZero},
        {[](RigidBody& body) { body.isKinematic = true, body.AddForce(kOne, ForceMode::Impulse); }, kZero},
    };
    for (const auto& c : cases) {
        RigidBody& body = Ball(kZero);
        body.mass = 4;
        body.useGravity = false;
        body.Object().SetRotation(Euler(0, 90, 0));
        c.push(body);
        // A hair more than one step, so that rounding cannot leave the frame without a physics
        // step.
        engine.RunFrame(Time::kPhysicsStep * 1.001f);
        EXPECT_THAT(body.Velocity(), IsNear(c.velocity, 0.01f)) << "case " << &c - cases;
        body.Object().SetActive(false);
    }
}

TEST_F(Bodies, MoveEvenlyFromFrameToFrame) {
    for (RigidBody* body : {&Ball(kZero), &Walker({9, 0, 0})}) {
        body->useGravity = false;
        body->SetVelocity(kForward * 6.f);
        RunFrames(3);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = body->Position().z;
            RunFrames();
            // Every frame must show the same advance, even where frames and physics steps do not
            // fall together.
            ASSERT_NEAR(body->Position().z - before, 6 * kTestFrame, 1e-3f);
        }
    }
}

TEST_F(Bodies, ASmallFastOneBouncesOffAThinWall) {
    AsMesh(Box({0, 0, 10}, {20, 20, 0.02f}));
    // At 150 the ball covers 3 units in a step of 0.02 seconds, far more than the wall's
    // thickness, so checking only where each step ends would miss it. The slowest needs about 1.25
    // of the 1.5 seconds to get there.
    for (const float speed : {8, 33, 150}) {
        RigidBody& grenade = Ball(kZero, 0.05f);
        grenade.useGravity = false;
        grenade.Get<Collider>()->bounciness = 0.4f;
        grenade.SetVelocity(kForward * speed);
        RunSeconds(1.5f);
        EXPECT_LT(grenade.Position().z, 10) << speed;
        EXPECT_NEAR(grenade.Velocity().z, -0.4f * speed, 0.05f * speed);
        grenade.Object().SetActive(false);
    }
}

TEST_F(Bodies, ACompoundRestsSleepsAndFallsWhenItsSupportGoes) {
    AsMesh(Floor());
    Collider& shelf = Box({0, 1, 0}, {6, 2, 6});
    RigidBody& table = ObjectAt({0, 4, 0}).Add<RigidBody>();
    // The legs end one unit below the table's origin, so it rests at 3 on the shelf, whose top is
    // at 2, and at 1 on the floor.
    for (const float x : {-1, 1}) Box({x, 3.5f, 0}, {0.2f, 1, 1}, 0).Object().SetParent(table.Object());
    ASSERT_TRUE(RunUntil([&] { return table.IsSleeping(); }));
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 3, 0), 0.03f));

    shelf.Object().Move({20, 0, 0});
    // Gives the sleeping table time to wake and start falling, as the wait below could otherwise
    // be met at once.
    RunSeconds(0.5f);
    ASSERT_TRUE(RunUntil([&] { return table.IsSleeping(); }));
    EXPECT_NEAR(table.Position().y, 1, 0.03f);

    // The floor is the one collider that was made a mesh, so this takes away the last support.
    FindComponent<MeshCollider>()->Object().Destroy();
    RunSeconds(1);
    EXPECT_LT(table.Position().y, -2);
}

TEST_F(Bodies, PassThroughIgnoredLayersAndPairs) {
    Collider& floor = Floor();
    RigidBody& byLayer = Ball({0, 0.5f, 0}, 0.5f, 9);
    RigidBody& byPair = Ball({3, 0.5f, 0});
    RigidBody& halfIgnored = Ball({6, 3, 0});
    // The crate hangs below the ball and carries it at first. Once its layer is ignored, only the
    // crate sinks through the floor and the ball comes down to its own radius, 0.5.
    Box({6, 2, 0}, kOne, 9).Object().SetParent(halfIgnored.Object());
    // Keeps the crate straight below the ball, so that the pair cannot tip over.
    halfIgnored.freezeRotation = true;
    ASSERT_TRUE(RunUntil([&] { return byLayer.IsSleeping() && halfIgnored.IsSleeping(); }));

    Physics::IgnoreLayers(kWorldLayer, 9);
    Physics::IgnoreCollision(floor, *byPair.Get<Collider>());
    RunSeconds(1.5f);
    EXPECT_LT(byLayer.Position().y, -2);
    EXPECT_LT(byPair.Position().y, -2);
    EXPECT_NEAR(halfIgnored.Position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, RefuseWhatIsNotFinite) {
    Floor();
    RigidBody& ball = Ball({0, 0.5f, 0});
    CharacterController& controller = ObjectAt({3, 0, 0}).Add<CharacterController>();
    const Vec3 nonsense{0, std::nanf(""), 0};
    const std::function<void()> attempts[] = {
        [&] { ball.SetVelocity(nonsense); },
        [&] { ball.AddForce(kUp * kInfinity); },
        [&] { ball.AddForceAtPosition(kUp, nonsense); },
        [&] { ball.AddTorque(nonsense); },
        [&] { ball.AddExplosionForce(1, kZero, nonsense.y); },
        [&] { controller.Move(nonsense); },
        [&] { EXPECT_FALSE(Physics::Raycast(kUp, nonsense, 1)); },
        [&] { EXPECT_FALSE(Physics::CheckSphere(kZero, kInfinity)); },
        [&] { ball.mass = nonsense.y; },
    };
    for (const auto& attempt : attempts) {
        attempt();
        RunFrames(3);
        // Each attempt must be reported exactly once. The frames before this give a bad value time
        // to spread, and the resting ball must not have moved.
        EXPECT_EQ(FaultCount(), ++expectedFaults);
        EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 0.5f, 0), 0.01f));
    }
}

TEST_F(Bodies, ACarDrivesSteersBrakesAndReverses) {
    AsMesh(Floor());
    SceneObject& car = ObjectAt(kZero, 12);
    car.Add<BoxCollider>([](BoxCollider& box) { box.center = kUp, box.size = {1.8f, 1, 4}; });
    RigidBody& body = car.Add<RigidBody>([](RigidBody& made) { made.mass = 1200, made.centerOfMass = kUp * 0.4f; });
    std::vector<Wheel*> wheels;
    // The two front hubs come first, because drive steers wheels 0 and 1.
    for (const Vec3 hub :
         {Vec3(-0.85f, 0.4f, 1.3f), {0.85f, 0.4f, 1.3f}, {-0.85f, 0.4f, -1.3f}, {0.85f, 0.4f, -1.3f}}) {
        SceneObject& object = SceneObject::Create("Wheel", car);
        object.SetLocalPosition(hub);
        wheels.push_back(&object.Add<Wheel>());
    }
    const auto drive = [&](float motor, float brake, float steer, float seconds) {
        for (Wheel* wheel : wheels) wheel->motorTorque = motor, wheel->brakeTorque = brake;
        wheels[0]->steerAngle = wheels[1]->steerAngle = steer;
        RunSeconds(seconds);
    };
    drive(0, 0, 0, 2);
    EXPECT_THAT(car.Position(), IsNear(kZero, 0.03f));

    drive(250, 0, 0, 4);
    // Four wheels with a torque of 250 at a radius of 0.4 push with 2500, which gives 1200 of mass
    // about 8.3 in 4 seconds.
    EXPECT_THAT(body.Velocity(), IsNear(kForward * (4 * 250 / 0.4f / 1200 * 4), 0.4f));
    // Turns per minute become the speed at the rim, which matches the car's speed only if the
    // wheel rolls without slipping.
    EXPECT_NEAR(wheels[0]->Rpm() / 60 * 2 * kPi * 0.4f, body.Velocity().z, 0.1f);
    EXPECT_NEAR(wheels[0]->HubPosition().y, 0.4f, 0.02f);

    drive(0, 0, 20, 1.5f);
    EXPECT_NEAR(YawOf(car.Forward()), 85, 25);
    // The motor keeps pulling, but the brake must win, and without tipping the car over.
    drive(250, 100000, 0, 1.5f);
    EXPECT_LT(Length(body.Velocity()), 0.1f);
    EXPECT_GT(car.Up().y, 0.99f);
    drive(-50, 0, 0, 2);
    // Measured along the car's own direction, since it has turned away from the world's forward.
    EXPECT_LT(Dot(body.Velocity(), car.Forward()), -0.5f);
}

}  // namespace
}  // namespace korvane
