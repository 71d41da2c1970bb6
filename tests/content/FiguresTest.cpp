/*
 * Checks the animated figures by spawning them, setting the animator parameters that their brains
 * would set, and running frames. The tests look at the state reached, the hands on the gun, the
 * feet on the ground and the fall as a ragdoll. The fixture holds one figure at a time; Make()
 * replaces it, and Part() and Travel() act on the current one.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

class Figures : public EngineTest {
protected:
    // Destroys the figure before, so references to its animator or parts must not be used after
    // the next call.
    Animator& Make(const std::string& kind) {
        if (figure) figure->Destroy();
        figure = Spawn(Template("figures/" + kind));
        return *figure->Get<Animator>();
    }
    SceneObject& Part(std::string_view name) const { return *figure->FindDescendant(name); }
    // Moves the figure by one frame's share of the speed before each frame, so the animation sees
    // steady travel. A speed of 0 still runs the frames.
    void Travel(float speed, int frames) {
        for (int i = 0; i < frames; ++i) figure->Move(kForward * speed * kTestFrame), RunFrames();
    }

    Ref<SceneObject> figure;
};

TEST_F(Figures, AnswerTheStatesThatTheirBrainsAskFor) {
    // "held" is what the parameter reads afterwards, since some states write it themselves: the
    // Scout is asked for 15, ends in AimDown and then holds 115, while the Raider's 4 stays 4.
    const struct {
        const char* kind;
        const char* parameter;
        int asked;
        float speed;
        const char* state;
        int held;
    } cases[] = {{"Rifleman", "state", 0, 0, "idle1", 0},     {"Raider", "state", 4, 5, "Run", 4},
                 {"Trooper", "state", 4, 0, "Aim", 4},        {"Scout", "state", 15, 0, "AimDown", 115},
                 {"Commando", "state", 25, 0, "AimUp", 125},  {"Enforcer", "state", 900, 0, "Cover", 900},
                 {"Infiltrator", "state", 2, 1, "Prowl", 2},  {"Rocketeer", "state", 5, 0, "Aim", 5},
                 {"Bomber", "state", 9, 5, "Charge", 9},      {"Gunner", "state", 20, 0, "FireDown", 21},
                 {"Sniper", "state", 10, 0, "Level", 11},     {"Boss", "state", 2, 1, "Stroll", 2},
                 {"Ally", "animState", 5, 0, "CoverStay", 5}, {"Hostage", "state", 1, 0, "Run", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Animator& animator = Make(c.kind);
        animator.SetInt(c.parameter, c.asked);
        Travel(c.speed, 90);
        EXPECT_EQ(animator.CurrentState(), c.state);
        EXPECT_EQ(animator.GetInt(c.parameter), c.held);
    }
}

TEST_F(Figures, BothHandsStayOnTheGunInEveryStance) {
    const std::pair<const char*, int> holders[] = {{"Commando", 0}, {"Commando", 2}, {"Rocketeer", 0}};
    for (const auto& [kind, weapon] : holders) {
        Animator& animator = Make(kind);
        animator.SetInt("shooterType", weapon);
        Travel(0, 2);
        for (const char* hand : {"LeftHand", "RightHand"}) {
            // The hand's place in the gun's own space, taken in the starting stance. In each later
            // state the same spot on the gun must lie within a centimetre of the hand, however the
            // two have moved.
            const Vec3 grip = Part("Gun").PointToLocal(Part(hand).Position());
            for (const int state : {0, 1, 2, 4, 5, 6, 15, 25, 900, -1}) {
                animator.SetInt("state", state);
                // State 4 is the only one tested on the move; 40 frames let the change of stance
                // play out before the check.
                Travel(state == 4 ? 5 : 0, 40);
                EXPECT_LT(Distance(Part("Gun").PointToWorld(grip), Part(hand).Position()), 0.01f)
                    << kind << " with weapon " << weapon << " in state " << state << ": " << hand;
            }
        }
    }
}

TEST_F(Figures, APlantedFootDoesNotSlide) {
    constexpr float kAnkleHeight = 0.091f;
    for (const float speed : {0.8f, 1.5f, 3.5f, 6.f}) {
        Make("Rifleman").SetInt("state", 1);
        // Gets the walk into its stride before any step is judged.
        Travel(speed, 60);
        int plantedFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = Part("LeftFoot").Position();
            Travel(speed, 1);
            const Vec3 after = Part("LeftFoot").Position();
            // A foot counts as planted only if it is low both before and after the frame, which
            // leaves out the frames where it lifts or lands.
            if (std::max(before.y, after.y) > kAnkleHeight) continue;
            ++plantedFrames;
            EXPECT_LT(Distance(before, after), 0.004f) << speed;
        }
        // Without this, a foot that never came low enough would pass with nothing checked.
        EXPECT_GT(plantedFrames, 3) << speed;
    }
}

TEST_F(Figures, FallInOnePieceAndComeToRest) {
    // One unit thick and centred half a unit down, so the top of the ground is at height 0.
    SceneObject::Create("Ground").Add<BoxCollider>([](BoxCollider& box) {
        box.center.y = -0.5f, box.size = {40, 1, 40};
    });
    const struct {
        const char* kind;
        int state;
        const char* torso;
    } cases[] = {{"Rifleman", 5, "Bip01_Spine2"}, {"Commando", 900, "Bip01_Spine2"}, {"Hostage", 0, "Bip001 Spine2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Animator& animator = Make(c.kind);
        animator.SetInt("state", c.state);
        RunSeconds(0.5f);
        // The animator has to stop before the bodies are set free, or it would go on posing the
        // limbs that physics is moving.
        animator.SetEnabled(false);
        const auto bodies = figure->GetAllInChildren<RigidBody>();
        for (const auto& body : bodies) body->isKinematic = false;
        Part(c.torso).Get<RigidBody>()->AddForce({0, 0, -30}, ForceMode::Impulse);

        // Every body must fall asleep in time; a ragdoll that jitters on never does.
        EXPECT_TRUE(RunUntil(
            [&] { return std::ranges::all_of(bodies, [](const auto& body) { return body->IsSleeping(); }); }, 7));
        EXPECT_LT(Part("Head").Position().y, 0.5f);
        for (const auto& body : bodies) EXPECT_GT(body->Position().y, -0.05f) << body->Object().Name();
        // The knee must hold: shin and thigh stay 0.40 to 0.44 apart, so the joint was not pulled
        // open by the fall.
        EXPECT_NEAR(Distance(Part("LeftShin").Position(), Part("LeftThigh").Position()), 0.42f, 0.02f);
    }
}

}  // namespace
}  // namespace korvane
