#include "platform/physics/CharacterController.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Registration.h"
#include "support/PhysicsTest.h"

namespace korvane {

/// Writes down what it hears, a run of equal events as one.
class TouchDiary : public Component {
public:
    std::string heard;
    Ref<Collider> other;
    Vec3 normal{};
    Vec3 relativeVelocity{};
    Vec3 impulse{};
    std::function<void()> onEnter;

private:
    void Note(const std::string& event, Collider& collider) {
        if (!heard.ends_with(event)) heard += event;
        other = collider;
    }
    void OnTriggerEnter(Collider& collider) override {
        Note("(", collider);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& collider) override { Note("~", collider); }
    void OnTriggerExit(Collider& collider) override { Note(")", collider); }
    void OnContactEnter(const Contact& contact) override {
        Note("[", contact.other);
        normal = contact.points.at(0).normal;
        relativeVelocity = contact.relativeVelocity;
        impulse = contact.impulse;
    }
    void OnContactStay(const Contact& contact) override { Note("=", contact.other); }
    void OnContactExit(const Contact& contact) override { Note("]", contact.other); }
    void OnControllerHit(const ControllerHit& hit) override { normal = hit.normal, other = hit.other; }
};

KORVANE_COMPONENT(TouchDiary);

namespace {

class Touching : public PhysicsTest {
protected:
    static TouchDiary& Zone(Vec3 position) {
        SceneObject& object = ObjectAt(position, Physics::kTriggerLayer);
        object.Add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
        return object.Add<TouchDiary>();
    }
};

TEST_F(Touching, TriggersAndWhatPassesThroughThemHearOfEachOther) {
    const auto weightless = [](RigidBody& body, bool kinematic) -> SceneObject& {
        body.useGravity = false;
        body.isKinematic = kinematic;
        return body.Object();
    };
    Physics::IgnoreLayers(Physics::kTriggerLayer, 7);
    const std::pair<SceneObject&, std::string> cases[] = {
        {weightless(Ball({0, 0, 0}), false), "(~)"},
        {weightless(Ball({5, 0, 0}), true), "(~)"},
        {weightless(Walker({10, 0, 0}), false), "(~)"},
        {ObjectAt({15, 0, 0}).Add<CharacterController>().Object(), "(~)"},
        {Box({20, 0, 0}, kOne).Object(), ""},
        {weightless(Ball({25, 0, 0}, 0.5f, 7), false), ""},
    };
    for (const auto& [mover, events] : cases) {
        TouchDiary& own = mover.Add<TouchDiary>();
        TouchDiary& zone = Zone(mover.Position() + Vec3(0, 0.3f, 3));
        for (int frame = 0; frame < 24; ++frame, RunFrames()) mover.Move(kForward * 15.f * kTestFrame);
        EXPECT_EQ(zone.heard, events) << mover.Position().x;
        EXPECT_EQ(own.heard, events) << mover.Position().x;
        if (events.empty()) continue;
        EXPECT_EQ(zone.other, mover.Get<Collider>());
        EXPECT_EQ(own.other, zone.Get<Collider>());
    }
}

TEST_F(Touching, ARocketsTriggerNoticesAThinWall) {
    Collider& wall = AsMesh(Box({0, 0, 10}, {20, 20, 0.02f}));
    TouchDiary& rocket = Zone(kZero);
    rocket.Object().SetLocalScale(Vec3(0.2f));
    rocket.Object().Add<RigidBody>().SetVelocity(kForward * 90.f);
    RunSeconds(0.3f);
    EXPECT_THAT(rocket.heard, testing::StartsWith("("));
    EXPECT_EQ(rocket.other.Get(), &wall);
}

TEST_F(Touching, APickupMayVanishAsItIsEntered) {
    TouchDiary& pickup = Zone(kZero);
    pickup.onEnter = [&] { pickup.Object().SetActive(false), pickup.Object().Destroy(); };
    TouchDiary& first = Ball(kZero, 0.1f).Object().Add<TouchDiary>();
    TouchDiary& second = Ball(kRight * 0.3f, 0.1f).Object().Add<TouchDiary>();
    RunFrames(5);
    EXPECT_EQ(first.heard, "(");
    EXPECT_EQ(second.heard, "");
}

TEST_F(Touching, ContactsReachBothSidesAndTheBodyAboveACollider) {
    TouchDiary& floor = AsMesh(Floor()).Object().Add<TouchDiary>();
    RigidBody& compound = ObjectAt({0, 1, 0}).Add<RigidBody>();
    SceneObject& foot = ObjectAt({0, 0.5f, 0});
    foot.Add<SphereCollider>();
    Box({0, 2, 0}, kOne, 0).Object().SetParent(compound.Object());
    foot.SetParent(compound.Object());
    compound.Teleport({0, 2.25f, 0});
    RigidBody& walker = Walker({5, 1.25f, 0});
    walker.isKinematic = true;

    for (const auto& [body, lowest] : {std::pair{&compound, foot.Get<Collider>()}, {&walker, walker.Get<Collider>()}}) {
        TouchDiary& diary = body->Object().Add<TouchDiary>();
        body->mass = 2;
        body->isKinematic = false;
        floor.heard.clear();
        RunSeconds(1);
        EXPECT_EQ(floor.other, lowest);
        EXPECT_THAT(diary.normal, IsNear(kUp, 0.01f));
        EXPECT_THAT(floor.normal, IsNear(-kUp, 0.01f));
        EXPECT_THAT(diary.relativeVelocity, IsNear(kUp * 5.f, 0.4f));
        EXPECT_THAT(floor.impulse, IsNear(-kUp * 10.f, 1));
        body->SetVelocity(kUp * 5.f);
        RunSeconds(0.2f);
        EXPECT_EQ(diary.heard, "[=]");
        EXPECT_EQ(floor.heard, "[=]");
        body->isKinematic = true;
    }
}

TEST_F(Touching, AControllerReportsWhatItRunsInto) {
    TouchDiary& crate = Box({0, 1, 2}, kOne).Object().Add<TouchDiary>();
    CharacterController& controller = ObjectAt(kZero).Add<CharacterController>();
    TouchDiary& diary = controller.Object().Add<TouchDiary>();
    controller.Move(kForward * 10.f);
    EXPECT_EQ(diary.other, crate.Get<Collider>());
    EXPECT_THAT(diary.normal, IsNear(-kForward, 0.01f));
    RunFrames(5);
    EXPECT_EQ(crate.heard, "[]");
}

}  // namespace
}  // namespace korvane
