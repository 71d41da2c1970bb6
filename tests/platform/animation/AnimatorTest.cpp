/*
 * Runs state machines baked from YAML text on a scene object and checks the arm's position, the
 * current state and what the probe heard. Four tests share the kDoor machine, so its numbers
 * explain their expectations. Each test sets parameters and lets frames run before it looks,
 * because transitions are followed during frames.
 */
#include "platform/animation/AnimationTest.h"
#include "platform/animation/BoneAim.h"
#include "platform/animation/StateHook.h"
#include "platform/core/Time.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using Animators = AnimationTest;

class ProbeHook : public StateHook {
    void OnStateEnter(Animator& animator) const override { animator.Get<AnimationProbe>()->Hear("enter"); }
    void OnStateExit(Animator& animator) const override { animator.Get<AnimationProbe>()->Hear("exit"); }
};
KORVANE_STATE_HOOK(ProbeHook);

// A state plays the clip of its own name unless `clip` names another, and `~` plays none. A `go`
// without `when` is taken once the clip has ended. Opening moves the arm by 10 in 0.5 s, or 20 a
// second, and Closing plays it backwards at 40 a second.
constexpr std::string_view kDoor = R"(
clips:
  Opening:
    ease: linear
    keys: {0: {Arm: {at: 0}}, 0.5: {Arm: {at: 10}}}
    events: {0.5: AnimationProbe.Hear opened}
  Open: {keys: {0: {Arm: {at: 10}}}}
  Broken: {keys: {0: {Arm: {at: -10}}}}
  Rattle: {relative: true, length: 0.1, keys: {0: {Arm: {at: 1}}}}
animator:
  parameters: {open: false, damage: 0, knock: trigger}
  fade: 0
  states:
    Shut: {clip: ~, go: {to: Opening, when: [open, damage < 2]}}
    Opening: {hooks: [ProbeHook], go: {to: Open}}
    Open: {go: {to: Closing, when: not open}}
    Closing: {clip: Opening, speed: -2, go: {to: Shut}}
    Broken: {}
  any: {to: Broken, when: damage in 3 4, except: [Closing], fade: 0.2}
  layers:
    - fade: 0
      states:
        Quiet: {clip: ~, go: {to: Rattle, when: knock}}
        Rattle: {go: {to: Quiet}}
)";

TEST_F(Animators, FollowTransitionsWithHooksAndEventsInOrder) {
    Animator& door = AnimatorOf(kDoor);
    door.SetBool("open", true);
    door.SetInt("damage", 2);
    RunFrames(5);
    EXPECT_TRUE(door.IsInState("Shut")) << "every condition must hold";

    door.SetInt("damage", 1);
    RunSeconds(0.25f);
    EXPECT_NEAR(ArmX(), 5, 0.01f);
    RunSeconds(0.5f);
    EXPECT_TRUE(door.IsInState("Open"));
    EXPECT_THAT(probe.heard, ElementsAre("enter", "opened", "exit"));

    // Closing starts at 10 and loses 40 a second, so six frames of 1/60 s bring the arm to 6. The
    // damage set half way would lead to Broken, but `except` holds that back until Shut is
    // reached.
    door.SetBool("open", false);
    RunFrames(3);
    door.SetInt("damage", 4);
    RunFrames(3);
    EXPECT_NEAR(ArmX(), 6, 0.01f) << "backwards at twice the speed, and not to be interrupted";
    ASSERT_TRUE(RunUntil([&] { return door.IsInState("Broken"); }));
    // The frame that entered Broken counts too: six frames are 0.1 s of the 0.2 s fade from 0 to
    // -10.
    RunFrames(5);
    EXPECT_NEAR(ArmX(), -5, 0.01f) << "half way through the fade, which does not begin again";
    EXPECT_THROW(door.SetBool("ajar", true), Fault);
}

TEST_F(Animators, ATriggerPlaysAnUpperLayerOnce) {
    Animator& door = AnimatorOf(kDoor);
    door.SetBool("open", true);
    RunSeconds(1);
    door.SetTrigger("knock");
    RunFrames(2);
    EXPECT_EQ(ArmX(), 11);
    RunSeconds(0.3f);
    EXPECT_EQ(ArmX(), 10);
    // Taking the transition uses the trigger up; if it stayed set, Quiet would go to Rattle again
    // and again.
    EXPECT_FALSE(door.GetBool("knock"));
}

TEST_F(Animators, PauseWithTheirSwitchOrTheClockAndRestartWithTheirObject) {
    Animator& door = AnimatorOf(kDoor);
    door.SetBool("open", true);
    RunFrames(3);
    door.SetEnabled(false);
    RunFrames(10);
    door.SetEnabled(true);
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_NEAR(ArmX(), 1, 0.01f);
    door.realTime = true;
    RunFrames(3);
    EXPECT_NEAR(ArmX(), 2, 0.01f);

    object.SetActive(false);
    object.SetActive(true);
    RunFrames();
    // Still being in Shut shows that `open` went back to its default as well; otherwise this frame
    // would have entered Opening and the probe would have heard a second "enter".
    EXPECT_TRUE(door.IsInState("Shut"));
    EXPECT_EQ(ArmX(), 0);
    EXPECT_THAT(probe.heard, ElementsAre("enter"));
}

TEST_F(Animators, AnotherMachineKeepsTheSharedParameters) {
    Animator& door = AnimatorOf(kDoor);
    door.SetInt("damage", 3);
    RunSeconds(0.5f);
    door.machine = MachineOf("animator: {parameters: {other: 7, damage: 0}, states: {Gone: {clip: ~}}}");
    RunFrames();
    EXPECT_EQ(door.GetInt("damage"), 3);
    EXPECT_EQ(door.GetInt("other"), 7);
    EXPECT_EQ(ArmX(), 0);
}

TEST_F(Animators, AGaitPlaysAtTheRateOfTheGround) {
    Animator& walker = AnimatorOf(R"(
clips:
  Walk: {groundSpeed: 2, ease: linear, keys: {0: {Arm: {at: 0}}, 10: {Arm: {at: [-20, 0, 0]}}}}
animator: {parameters: {groundSpeed: 0.0}, states: {Walk: {}}}
)");
    for (const float speed : {1.f, 3.5f}) {
        // The clip carries the arm back by 2 a second for a ground speed of 2. At 3.5 it must run
        // 1.75 times as fast, so that the arm stands still in the world while the object moves on.
        const auto walk = [&] {
            for (int frame = 0; frame < 45; ++frame) object.Move({speed * kTestFrame, 0, 0}), RunFrames();
            return arm.Position().x;
        };
        const float planted = walk();
        EXPECT_NEAR(walk(), planted, 0.01f);
        EXPECT_NEAR(walker.GetFloat("groundSpeed"), speed, 0.01f);
    }
}

TEST_F(Animators, BoneAimPointsAtItsTargetWithinItsLimit) {
    AnimatorOf("{clips: {Hold: {wrap: loop, length: 1, keys: {0: {Arm: 10}}}}, animator: Hold}");
    SceneObject& muzzle = SceneObject::Create("Muzzle", arm);
    muzzle.SetLocalPosition({0.2f, 0.4f, 0.8f});
    BoneAim& aim = object.Add<BoneAim>();
    aim.bone = arm;
    aim.pointer = muzzle;

    const Vec3 target{-1, 4, 9};
    aim.AimAt(target);
    RunSeconds(0.5f);
    EXPECT_LT(Angle(muzzle.Forward(), target - muzzle.Position()), 0.5f);
    aim.AimAt({20, 0, -5});
    RunFrames(5);
    // The limit is counted from the pose that the clip gives, a turn of 10, and not from where the
    // last aim left the arm.
    EXPECT_NEAR(Angle(arm.Rotation(), Euler(0, 10, 0)), aim.limit, 0.1f);
    aim.Release();
    RunSeconds(0.5f);
    EXPECT_NEAR(arm.EulerAngles().y, 10, 0.01f);
}

}  // namespace
}  // namespace korvane
