/*
 * Loads one test scene afresh for each test and drives its small behaviours with fingers, keys,
 * waits and direct calls, then reads the objects' state. SetUp has already let 0.1 seconds pass,
 * which counts towards the timings below. References to objects are taken early and kept, because
 * a reference turns false once its object is destroyed, and that is how several tests see that
 * something has gone.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class Helpers : public DriveTest {
protected:
    void SetUp() override { Drive("load test/Helpers\nwait 0.1"); }

    /// Where an object shows on the screen, as the driver's fingers take it.
    static std::string OnScreen(std::string_view path) {
        // Projects the object through the main camera and rounds to whole pixels, giving "x y"
        // text that can be pasted into a finger command.
        const Vec3 at = Camera::Main()->WorldToScreen(FindObject(path)->Position());
        return std::to_string(RoundToInt(at.x)) + " " + std::to_string(RoundToInt(at.y));
    }
};

TEST_F(Helpers, ATapOnTheCrateKnocksItBackAndLetsItFall) {
    const Ref<RigidBody> crate = FindObject("Crate")->Get<RigidBody>();
    // Taken while the crate still stands where the scene put it; the finger has to land there
    // later.
    const std::string where = OnScreen("Crate");
    Drive("wait 0.5");
    EXPECT_FALSE(crate->useGravity) << "it stands still until touched";

    Drive("finger 1 down 10 10\nwait 0.1\nfinger 1 up 10 10\nwait 0.1");
    EXPECT_FALSE(crate->useGravity) << "a tap on the sky touches nothing";

    Drive("finger 2 down " + where + "\nwait 0.1\nfinger 2 up " + where + "\nwait 0.1");
    EXPECT_TRUE(crate->useGravity);
    EXPECT_LT(crate->Velocity().z, -0.5f) << "pushed back, towards the camera";
    EXPECT_LT(crate->Velocity().y, 0.f);
}

TEST_F(Helpers, FollowersOfATargetThatGoes) {
    const Ref<SceneObject> shadow = FindObject("Shadow"), marker = FindObject("Marker");
    Drive("place Runner -3 0 6\nwait 0.1");
    EXPECT_NEAR(shadow->Position().x, -3, 1e-3f);
    // The runner is placed at height 0, so 0.05 is the shadow's own height and not copied from the
    // target.
    EXPECT_NEAR(shadow->Position().y, 0.05f, 1e-3f) << "it keeps its own height";
    EXPECT_NEAR(marker->Position().y, 1.5f, 1e-3f);

    Drive("wait 2");
    EXPECT_FALSE(FindObject("Runner"));
    EXPECT_FALSE(shadow) << "the ground follower goes with its target";
    ASSERT_TRUE(marker) << "the hovering one stays where it was";
    // The marker's last position came from the runner, which was placed at z 6.
    EXPECT_NEAR(marker->Position().z, 6, 1e-3f);
}

TEST_F(Helpers, TimedSwitchesFansAndTheMeter) {
    // FindObject passes over an object that is switched off, so the lamp below is looked up while
    // it is still on and then asked through its reference.
    EXPECT_FALSE(FindObject("Stand-in")) << "switched itself off as it started";
    const Ref<SceneObject> lamp = FindObject("Warning lamp"), fan = FindObject("Fan stand/Fan");
    const float turned = fan->EulerAngles().y;
    // With the 0.1 seconds of SetUp the lamp is still on at 0.9 seconds and off at 1.2, so its
    // switch falls between the two.
    Drive("wait 0.8");
    EXPECT_TRUE(lamp->IsActiveSelf());
    Drive("wait 0.3");
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_GT(std::abs(fan->EulerAngles().y - turned), 10.f);
    EXPECT_NEAR(Value("get HUDFPS.fps").get<float>(), 60, 3);
}

TEST_F(Helpers, FlaresClimbEverMoreSlowlyAndBurnOut) {
    // Asks the driver anew at each call, so every use sees the flares of that moment.
    const auto flares = [&] { return Drive("objects TorchFlare")["objects"]; };
    // Counted from the load, there is no flare at 1.4 seconds and one at 2.55. At 3.65 there is
    // again just one, the second, since the first has gone.
    Drive("wait 1.3");
    EXPECT_TRUE(flares().empty());
    Drive("wait 1.15");
    ASSERT_EQ(flares().size(), 1u);
    const float early = flares()[0]["at"][1];
    Drive("wait 0.5");
    const float late = flares()[0]["at"][1];
    EXPECT_GT(late - early, 0.5f);
    // The bounds allow a climb of 0.5 to 2 units in half a second, an average below 4 units a
    // second.
    EXPECT_LT(late - early, 4 * 0.5f) << "it slows as it climbs";
    Drive("wait 0.6");
    EXPECT_EQ(flares().size(), 1u) << "the first has burnt out as the second climbs";
}

TEST_F(Helpers, OperationsAndLooseParts) {
    const Ref<SceneObject> loose = FindObject("Loose part");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->Parent()) << "it left its parent as it was made";

    EXPECT_FALSE(FindObject("Spark"));
    Drive("call EnableEffect.EnableEffectObj\ncall DialogueScript.HideMe");
    EXPECT_TRUE(FindObject("Spark"));
    EXPECT_FALSE(FindObject("Radio/Dialogue"));

    const Ref<Renderer> belt = FindObject("Belt")->Get<Renderer>();
    const float slid = belt->pictureOffset.x;
    Drive("wait 1");
    // At 0.02 for each step, a slide of more than 0.5 needs over 25 physics steps within the
    // second.
    EXPECT_GT(belt->pictureOffset.x - slid, 0.5f) << "two hundredths of its picture each physics step";
    Drive("set Belt:TextureOffsetIterate.iterate false");
    const float stopped = belt->pictureOffset.x;
    Drive("wait 0.2");
    // Exact equality is right here: a stopped belt must not touch the offset at all.
    EXPECT_EQ(belt->pictureOffset.x, stopped);
}

TEST_F(Helpers, ASidewaysSwipeSlidesTheSliderOnlyPastTheDeadZone) {
    const Ref<SceneObject> slider = FindObject("Slider");
    const float x = slider->Position().x;
    Drive("finger 1 down 100 500\nwait 0.05\nfinger 1 move 106 500\nwait 0.05");
    EXPECT_NEAR(slider->Position().x, x, 1e-4f) << "six pixels are not yet a swipe";
    // The finger is still down from the command before, so these moves continue the same swipe,
    // now 60 and then 100 pixels from where it began.
    Drive("finger 1 move 160 500\nwait 0.05\nfinger 1 move 200 500\nwait 0.05\nfinger 1 up 200 500");
    EXPECT_GT(slider->Position().x, x + 0.5f);
}

// Every press of the fire button throws a ball, whichever of its keys it is. The ball opens the ledge as it flies
// through the trigger, and is gone a little later.
TEST_F(Helpers, TheFireButtonThrowsABallThatOpensTheLedge) {
    const Ref<BoxCollider> ledge = FindObject("Ledge")->Get<BoxCollider>();
    const auto balls = [&] { return Drive("objects Ball")["objects"].size(); };
    Drive("key Space down\nwait 0.05\nkey Space up\nwait 0.05");
    // A key that is not bound to fire must throw nothing, which also shows that the count starts
    // at zero.
    EXPECT_EQ(balls(), 0u) << "not a fire key";

    Drive("key LeftControl down\nwait 0.05\nkey LeftControl up\nwait 0.05");
    EXPECT_EQ(balls(), 1u);
    EXPECT_FALSE(ledge->IsEnabled()) << "the ball is still short of the trigger";
    Drive("wait 0.6");
    EXPECT_TRUE(ledge->IsEnabled());

    // This press comes 0.7 seconds after the first. When the 1.2 second wait ends, the first ball
    // is 2 seconds old and gone, while the second is 1.3 seconds old and still there. Another 0.4
    // seconds takes that one to 1.7, past its limit.
    Drive("key Pad0 down\nwait 0.05\nkey Pad0 up\nwait 0.05");
    EXPECT_EQ(balls(), 2u);
    Drive("wait 1.2");
    EXPECT_EQ(balls(), 1u) << "each goes a second and a half after it was thrown";
    Drive("wait 0.4");
    EXPECT_EQ(balls(), 0u);
}

TEST_F(Helpers, ABlockStrikesSparksWhereItLands) {
    const auto sparks = [&] { return Drive("objects Sparks")["objects"]; };
    EXPECT_TRUE(sparks().empty()) << "still falling";
    Drive("wait 1");
    const Json struck = sparks();
    ASSERT_FALSE(struck.empty());
    // The block falls at about x -10; the tolerance leaves room for where on its underside the
    // contact is reported.
    EXPECT_NEAR(struck[0]["at"][0].get<float>(), -10, 0.4f);
    EXPECT_NEAR(struck[0]["at"][1].get<float>(), 0, 0.05f) << "on the ground, where the block touches it";
    EXPECT_NEAR(FindObject("Sparks")->LocalScale().x, 1, 1e-4f) << "twice the block's";
}

TEST_F(Helpers, WalkerSignAndTagGoTheirWays) {
    const Ref<SceneObject> sign = FindObject("Sign board"), walker = FindObject("Walker");
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->Parent()) << "it left its post";
    EXPECT_NEAR(sign->EulerAngles().y, 210, 0.1f) << "its back to the grenade camera";
    // The last number turns the camera to 100 degrees, and the sign faces half a turn from it: 100
    // + 180 = 280.
    Drive("place \"Grenade camera\" 0 4 -4 0 100\nwait 0.05");
    EXPECT_NEAR(sign->EulerAngles().y, 280, 0.1f);

    Drive("aim Camera 6 1.2 4\nwait 0.05");
    const Ref<SceneObject> tag = FindObject("Tag"), camera = FindObject("Camera");
    // For two unit vectors the dot product is the cosine of the angle between them, so above 0.999
    // means within about 2.6 degrees.
    EXPECT_GT(Dot(tag->Forward(), camera->Forward()), 0.999f) << "the tag turns with the camera";

    Drive("wait 4");
    // Height is dropped before measuring, so only the distance along the ground counts.
    EXPECT_LT(Distance(Horizontal(walker->Position()), Vec3{12, 0, 4}), 1.5f) << "the walker went to its goal";
}

TEST_F(Helpers, ABodyLiesFiveSecondsFadesAndIsGone) {
    const Ref<Renderer> body = FindObject("Fallen/Body")->Get<Renderer>();
    Drive("call Fallen/Body:FadeOut.EnableFading\nwait 4.9");
    // Timed from the call, the tint is still fully opaque at 4.9 seconds, partly faded at 5.5, and
    // the object is gone by 6.1.
    EXPECT_EQ(body->tint.a, 1);
    Drive("wait 0.6");
    EXPECT_GT(body->tint.a, 0.2f);
    EXPECT_LT(body->tint.a, 0.8f);
    Drive("wait 0.6");
    EXPECT_FALSE(FindObject("Fallen")) << "the whole body went";
}

// Rain falls in the open and stops under the roof; switched off it stays off wherever the detector is.
TEST_F(Helpers, RainStopsUnderTheRoofAndCanBeSwitchedOff) {
    const Ref<SceneObject> rain = FindObject("Rain");
    Drive("wait 0.3");
    EXPECT_FALSE(rain->IsActiveSelf()) << "under the roof";
    Drive("place \"Rain detector\" 0 1 0\nwait 0.3");
    EXPECT_TRUE(rain->IsActiveSelf()) << "in the open";

    Drive("call rainToggle.Toggle\nwait 0.5");
    EXPECT_FALSE(rain->IsActiveSelf());
    EXPECT_EQ(Value("get ChattDetector.doDetect"), false);
    // Switching on again takes effect within the call, with no wait before the check, because the
    // detector already stands in the open.
    Drive("call rainToggle.Toggle");
    EXPECT_TRUE(rain->IsActiveSelf());
}

TEST_F(Helpers, TheMirrorsButtonsStepThroughItsModes) {
    const Ref<ReflectionProbe> probe = FindObject("Mirror")->Get<ReflectionProbe>();
    // Three modes in a ring: the fourth press must bring back the mode and caption of the first.
    const struct {
        ProbeSlicing slicing;
        const char* caption;
    } kSteps[] = {{ProbeSlicing::IndividualFaces, "Individual Faces"},
                  {ProbeSlicing::None, "No Time Slicing"},
                  {ProbeSlicing::AllFacesAtOnce, "All Faces at once"},
                  {ProbeSlicing::IndividualFaces, "Individual Faces"}};
    for (const auto& step : kSteps) {
        Drive("call ReflectionUpdate.ChangeTimeSlicingButton");
        EXPECT_EQ(probe->slicing, step.slicing);
        EXPECT_EQ(Value("get Slicing:Label.text"), step.caption);
    }

    // Index 1 gives EveryFrame, 0 and 2 give OnStart, and both 3 and 7 give OnRequest, so an index
    // beyond the first three still has a defined result.
    const std::pair<int, ProbeRefresh> kModes[] = {{1, ProbeRefresh::EveryFrame},
                                                   {3, ProbeRefresh::OnRequest},
                                                   {7, ProbeRefresh::OnRequest},
                                                   {2, ProbeRefresh::OnStart},
                                                   {0, ProbeRefresh::OnStart}};
    for (const auto& [index, refresh] : kModes) {
        Drive("call ReflectionUpdate.ChangeRefreshMode " + std::to_string(index));
        EXPECT_EQ(probe->refresh, refresh) << index;
    }
}

// The overlay plays its spatter once for each kill and waits for the next, at the speed that its strip was given.
TEST_F(Helpers, TheKnifeKillOverlayPlaysOnceAndWaits) {
    const Ref<Animator> overlay = FindObject("Overlay/Spatter")->Get<Animator>();
    EXPECT_EQ(overlay->speed, 2);
    // Setting the state to 1 asks for one play. The overlay puts it back to 0 itself, and without
    // that it would start again instead of staying clean through the last wait.
    overlay->SetInt("animState", 1);
    Drive("wait 0.2");
    EXPECT_EQ(overlay->CurrentState(), "Spatter");
    Drive("wait 0.5");
    EXPECT_EQ(overlay->CurrentState(), "Clean") << "half a second at twice the speed";
    EXPECT_EQ(overlay->GetInt("animState"), 0);
    Drive("wait 1");
    EXPECT_EQ(overlay->CurrentState(), "Clean");
}

}  // namespace
}  // namespace korvane
