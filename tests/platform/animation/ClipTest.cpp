/*
 * Bakes clips from YAML text and checks them in two ways: by sampling the baked tracks directly,
 * and by playing them on an object and looking at the arm, the probe's fields and its list of
 * heard events. Between them the tests cover easing, wrapping, fading, queueing, mirrored steps
 * and a hand that follows a gun. The last test feeds in faulty text and expects an error that
 * names the line.
 */
#include "platform/animation/AnimationTest.h"
#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"

namespace korvane {

// Clips reach `tint` and `text` and events call `Hear` by these registered names. The events in
// AnimatorTest.cpp name the same component, which is registered here and not there.
KORVANE_COMPONENT(AnimationProbe, FIELDS(tint, text), OPERATIONS(Hear));

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Clips = AnimationTest;

// With t from 0 to 1, "smooth" is 3t² - 2t³, "in" is t² and "out" is 1 - (1 - t)². At a quarter of
// the way from 0 to 10 they give 1.56, 0.62 and 4.37. "back" shoots past the end, to 10.64, before
// it settles on 10, and "step" stays at 0 until the next key.
TEST_F(Clips, EasesShapeTheWayBetweenKeys) {
    const struct {
        const char* ease;
        float atQuarter, atThreeQuarters;
    } cases[] = {{"linear", 2.5f, 7.5f}, {"smooth", 1.56f, 8.44f}, {"in", 0.62f, 5.62f},
                 {"out", 4.37f, 9.37f},  {"back", 8.17f, 10.64f},  {"step", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ease);
        const ClipSet set = ClipsOf(fmt::format(
            "clips: {{A: {{ease: {}, keys: {{0: {{Arm: {{at: 0}}}}, 1: {{Arm: {{at: [10, 0, 0]}}}}}}}}}}", c.ease));
        // Going through Save and Load samples the track as it comes out of a baked file, with
        // whatever precision the format keeps.
        const Track track = ClipSetData::Load(set->Save()).clips[0].tracks[0];
        EXPECT_NEAR(track.Sample(0.25f).x, c.atQuarter, 0.02f);
        EXPECT_NEAR(track.Sample(0.75f).x, c.atThreeQuarters, 0.02f);
        EXPECT_FLOAT_EQ(track.Sample(1).x, 10);
    }
}

TEST_F(Clips, AnimateTransformsSwitchesAndFieldsAndGiveThemBack) {
    arm.SetLocalPosition({5, 0, 0});
    ClipPlayer& player = PlayerOf(R"(
clips:
  Show:
    ease: linear
    keys:
      0: {Arm: {turn: 0, active: true}, self: {AnimationProbe.tint.a: 0, AnimationProbe.text: early}, Missing: {at: 1}}
      0.4: {Arm: {active: false}, self: {AnimationProbe.text: late}}
      1: {Arm: {turn: 540}, self: {AnimationProbe.tint.a: 0.5}}
  Nudge: {relative: true, keys: {0: {Arm: {at: [1, 0, 0]}}}}
)");
    // Half way, a turn from 0 to 540 stands at 270: the angle runs through the full turn instead
    // of taking the shortest way to 180. The key at 0.4 gives no turn, so that channel goes
    // straight from 0 to 1. Switches and texts jump at their keys, and Missing, which names no
    // child, does no harm.
    player.Play("Show");
    RunSeconds(0.5f);
    EXPECT_NEAR(arm.LocalEulerAngles().y, 270, 0.1f);
    EXPECT_FALSE(arm.IsActiveSelf());
    EXPECT_EQ(probe.text, "late");
    EXPECT_NEAR(probe.tint.a, 0.25f, 0.001f);
    EXPECT_EQ(probe.tint.r, 1);

    // Nudge adds 1 to the arm's own x of 5. Everything else that Show had changed returns to its
    // value from before, including the switch that had turned the arm off.
    player.Play("Nudge");
    RunFrames();
    EXPECT_EQ(ArmX(), 6);
    EXPECT_EQ(arm.LocalRotation(), kNoRotation);
    EXPECT_TRUE(arm.IsActiveSelf());
    EXPECT_EQ(probe.text, "rest");
    EXPECT_EQ(probe.tint, kWhite);
}

// The clip is 1 s long and plays for 2.25 s. Loop has come round twice and stands at 0.25, with
// "z" and "a" both heard at each seam. PingPong at speed 0.8 has covered 1.8, so it is on its way
// back at 0.2 and has passed "m" twice but "z" once. Once and Clamp both leave the arm at the end,
// but only Clamp still counts as playing.
TEST_F(Clips, WrapModesDecideTheEndAndTheEvents) {
    const struct {
        WrapMode wrap;
        float speed, x;
        bool playing;
        std::string events;
    } cases[] = {{WrapMode::Once, 1, 1, false, "amz"},
                 {WrapMode::Once, -1, 0, false, "zma"},
                 {WrapMode::Clamp, 1, 1, true, "amz"},
                 {WrapMode::Loop, 1, 0.25f, true, "amzamza"},
                 {WrapMode::PingPong, 0.8f, 0.2f, true, "amzm"}};
    ClipPlayer& player = PlayerOf(R"(
clips:
  Slide:
    ease: linear
    keys: {0: {Arm: {at: 0}}, 1: {Arm: {at: 1}}}
    events: {0: AnimationProbe.Hear a, 0.5: AnimationProbe.Hear m, 1: AnimationProbe.Hear z}
)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        // One player serves all the cases, so what the last case left playing and what the probe
        // heard must go first.
        player.Stop();
        probe.heard.clear();
        player.State("Slide").wrap = c.wrap;
        player.Restart("Slide", c.speed, 0.3f);
        RunSeconds(2.25f);
        EXPECT_NEAR(ArmX(), c.x, 0.001f);
        EXPECT_EQ(player.IsPlaying("Slide"), c.playing);
        EXPECT_EQ(Join(probe.heard, ""), c.events);
    }
}

constexpr std::string_view kThreePlaces = R"(
clips:
  A: {length: 0.5, keys: {0: {Arm: {at: 0}}}, events: {0: AnimationProbe.Hear A}}
  B: {length: 0.5, keys: {0: {Arm: {at: 10}}}, events: {0: AnimationProbe.Hear B}}
  C: {wrap: loop, length: 1, keys: {0: {Arm: {at: 20}}}, events: {0: AnimationProbe.Hear C}}
)";

TEST_F(Clips, CrossFadesGoOnFromWhereTheyAreInterrupted) {
    ClipPlayer& player = PlayerOf(kThreePlaces);
    player.CrossFade("C", 5);
    RunFrames();
    EXPECT_EQ(ArmX(), 20) << "with nothing to fade from";

    // Six frames are half of the 0.2 s fade from C at 20 to A at 0, which gives 10.
    for (int frame = 0; frame < 6; ++frame) player.CrossFade("A", 0.2f), RunFrames();
    EXPECT_NEAR(ArmX(), 10, 0.01f) << "asking again does not restart the fade";
    // B is at 10 and the fade was interrupted at 10, so the arm must not move. A fade that began
    // from A alone would stand at 5 by now, and one from C alone at 15.
    player.CrossFade("B", 0.2f);
    RunFrames(6);
    EXPECT_NEAR(ArmX(), 10, 0.01f);
    RunFrames(7);
    EXPECT_FALSE(player.IsPlaying("C"));
    EXPECT_THROW(player.Play("D"), Fault);
}

TEST_F(Clips, QueuedClipsFollowEachOtherUntilTheObjectIsSwitchedOff) {
    ClipPlayer& player = PlayerOf(kThreePlaces);
    for (const char* name : {"A", "B", "C"}) player.Queue(name, 0.1f);
    // By now B has taken over from A and the 0.1 s fade is done. Half a second later C has begun,
    // but its loop of 1 s has not yet come round to its event again.
    RunSeconds(0.8f);
    EXPECT_EQ(ArmX(), 10);
    RunSeconds(0.5f);
    EXPECT_THAT(probe.heard, ElementsAre("A", "B", "C"));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(player.IsPlaying());
}

// `alternate` makes a RightFoot track out of LeftFoot, with x mirrored and half a loop later. Slow
// stretches Step from 2 s to 4 s, so the key at 0.2 moves to 0.4 and half a loop becomes 2 s.
TEST_F(Clips, AlternatingKeysGiveTheOtherSideHalfALoopLater) {
    const ClipSet set = ClipsOf(R"(
clips:
  Step:
    length: 2
    wrap: loop
    alternate: true
    keys: {0.2: {LeftFoot: {at: [-1, 0, 3]}}, 0.8: {LeftFoot: {at: [-2, 1, 0]}}}
  Slow: {length: 4, over: Step}
)");
    const std::vector<Track>& tracks = set->Require("Slow").tracks;
    ASSERT_EQ(tracks[1].address.target, "RightFoot");
    for (const float time : {0.f, 0.4f, 1.f, 1.9f, 3.5f}) {
        const Vec3 left = tracks[0].Sample(time), right = tracks[1].Sample(Repeat(time + 2, 4));
        EXPECT_LT(Distance(left * Vec3(-1, 1, 1), right), 0.002f) << time;
    }
    EXPECT_LT(Distance(Vec3(tracks[0].Sample(0.4f)), {-1, 0, 3}), 0.002f);
    // No key lies at either end of the loop, so the pose there is blended across the seam and must
    // be the same on both sides.
    EXPECT_LT(Distance(Vec3(tracks[0].Sample(4)), Vec3(tracks[0].Sample(0))), 0.002f);
}

TEST_F(Clips, AHandStaysOnWhatItReachesForWhileTheBodyMoves) {
    // Each bone has a name, the index of its parent (-1 for none) and its local placement. The
    // scene objects below take their positions from this list, because the joint angles are worked
    // out for these lengths when the clip is baked.
    const std::vector<bake::PosedBone> skeleton = {
        {"Arm", -1, {}}, {"Elbow", 0, {{0, -0.3f, -0.02f}}}, {"Hand", 1, {{0, -0.3f, 0.02f}}}, {"Gun", -1, {}}};
    SceneObject& elbow = SceneObject::Create("Elbow", arm);
    SceneObject& hand = SceneObject::Create("Hand", elbow);
    SceneObject& gun = SceneObject::Create("Gun", object);
    elbow.SetLocalPosition(skeleton[1].local.position);
    hand.SetLocalPosition(skeleton[2].local.position);
    ClipPlayer& player = object.Add<ClipPlayer>();
    player.clips = ClipsOf(R"(
clips:
  Swing:
    over: {Hand: {on: Gun, reach: [0, 0, 0.1], turn: 30, bend: [0, -1, 0]}}
    keys:
      0: {Gun: {at: [0.2, 0, 0.3], turn: 0}, Arm: {at: 0}}
      1: {Gun: {at: [-0.2, 0.1, 0.2], turn: -80}, Arm: {at: [0, 0.1, 0]}}
)",
                           skeleton);
    player.Play("Swing");
    for (int frame = 0; frame < 70; ++frame) {
        // A step that is no round fraction of a second looks at the pose between keys and baked
        // samples. The 70 steps add up to 0.96 s, so the clip does not end within the loop.
        engine.RunFrame(0.0137f);
        ASSERT_LT(Distance(hand.Position(), gun.PointToWorld({0, 0, 0.1f})), 0.002f) << frame;
        ASSERT_LT(Angle(hand.Rotation(), gun.Rotation() * Euler(0, 30, 0)), 0.5f);
        // `bend` points down, so the elbow must hang below the hand.
        ASSERT_LT(elbow.Position().y, hand.Position().y);
        ASSERT_GT((elbow.LocalRotation() * kRight).x, 0.999f) << "an elbow is a hinge";
    }
}

TEST_F(Clips, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {A: {keys: {0: nowhere}}}", "no pose"},
        {"{poses: {a: b, b: a}, clips: {A: {keys: {0: a}}}}", "built on itself"},
        {"clips: {A: {over: A}}", "over itself"},
        {"clips: {A: {keys: {soon: {Arm: 1}}}}", "time in seconds"},
        {"clips: {A: {length: 1, keys: {2: {Arm: 1}}}}", "ends before"},
        {"clips: {A: {keys: {0: {Arm: {colour: 1}}}}}", "no channel"},
        {"clips: {A: {keys: {0: {Arm: {AnimationProbe.text.a: 1}}}}}", "no part"},
        {"clips: {A: {keys: {0: {Arm: {reach: 1}}}}}", "no bone"},
        {"clips: {A: {events: {0: AnimationProbe.Shout}}}", "Shout"},
        {"animator: Missing", "no clip"},
        {"animator: {states: {A: {clip: ~, go: {to: B}}}}", "no state"},
        {"animator: {states: {A: {clip: ~, go: {to: A, when: late}}}}", "no parameter"},
        {"animator: {states: {A: {clip: ~, hooks: [Nobody]}}}", "no state hook"}};
    for (const auto& [yaml, reason] : cases) {
        EXPECT_THAT([yaml = yaml] { MachineOf(yaml); },
                    testing::ThrowsMessage<bake::ContentError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace korvane
