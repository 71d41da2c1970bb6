#include "support/PhysicsTest.h"

namespace korvane {
namespace {

List<Ref<RigidBody>> Fell(std::string_view dummy, Vec3 blow) {
    SceneObject& figure = *FindObject(dummy);
    figure.Get<Collider>()->SetEnabled(false);
    List<Ref<RigidBody>> limbs = figure.GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& limb : limbs) limb->isKinematic = false;
    figure.FindDescendant("Chest")->Get<RigidBody>()->AddForce(blow, ForceMode::Impulse);
    return limbs;
}

using Ragdoll = PhysicsTest;

TEST_F(Ragdoll, FallsHoldsTogetherAndComesToRest) {
    LoadScene("test/Yard");
    const std::pair<const char*, Vec3> blows[] = {
        {"Dummy 1", {0, 0, 60}}, {"Dummy 4", {0, 0, -60}}, {"Dummy 7", {0, 0, 0}}, {"Dummy 12", {300, 400, 0}}};
    for (const auto& [name, blow] : blows) {
        SCOPED_TRACE(name);
        SceneObject& shin = *FindObject(name)->FindDescendant("Left shin");
        if (blow != kZero) shin.SetLocalRotation(Euler(40, 0, 0));
        const List<Ref<RigidBody>> limbs = Fell(name, blow);
        ASSERT_TRUE(RunUntil([&] { return limbs[0]->IsSleeping(); }, 7));
        for (const Ref<RigidBody>& limb : limbs) EXPECT_NEAR(limb->Position().y, 0.3f, 0.3f) << limb->Object().Name();
        EXPECT_THAT(shin.LocalPosition(), IsNear(Vec3(0, -0.44f, 0), 0.02f));
        const Vec3 down = shin.LocalRotation() * -kUp;
        EXPECT_NEAR(Degrees(std::atan2(-down.z, -down.y)), 65, 69) << "a knee bends only backward";
    }
}

TEST(PhysicsRuns, RepeatExactlyWhateverIsAskedInBetween) {
    const auto run = [](bool inquisitive) {
        Engine engine;
        Scenes::Load("test/Yard");
        engine.FinishSceneChange();
        const List<Ref<RigidBody>> limbs = Fell("Dummy 2", {150, 20, 5});
        Fell("Dummy 3", {-150, 0, 0});
        for (int frame = 0; frame < 120; ++frame) {
            engine.RunFrame(kTestFrame);
            if (inquisitive) Physics::OverlapSphere(limbs[0]->Position(), 50, LayerMask::All());
        }
        return limbs[4]->Position();
    };
    EXPECT_EQ(run(false), run(true));
}

}  // namespace
}  // namespace korvane
