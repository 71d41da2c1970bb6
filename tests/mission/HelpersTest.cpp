#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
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
        const Vec3 at = Camera::Main()->WorldToScreen(FindObject(path)->Position());
        return std::to_string(RoundToInt(at.x)) + " " + std::to_string(RoundToInt(at.y));
    }
};

TEST_F(Helpers, ATapOnTheCrateKnocksItBackAndLetsItFall) {
    const Ref<RigidBody> crate = FindObject("Crate")->Get<RigidBody>();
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
    EXPECT_NEAR(shadow->Position().y, 0.05f, 1e-3f) << "it keeps its own height";
    EXPECT_NEAR(marker->Position().y, 1.5f, 1e-3f);

    Drive("wait 2");
    EXPECT_FALSE(FindObject("Runner"));
    EXPECT_FALSE(shadow) << "the ground follower goes with its target";
    ASSERT_TRUE(marker) << "the hovering one stays where it was";
    EXPECT_NEAR(marker->Position().z, 6, 1e-3f);
}

TEST_F(Helpers, TimedSwitchesFansAndTheMeter) {
    EXPECT_FALSE(FindObject("Stand-in")) << "switched itself off as it started";
    const Ref<SceneObject> lamp = FindObject("Warning lamp"), fan = FindObject("Fan stand/Fan");
    const float turned = fan->EulerAngles().y;
    Drive("wait 0.8");
    EXPECT_TRUE(lamp->IsActiveSelf());
    Drive("wait 0.3");
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_GT(std::abs(fan->EulerAngles().y - turned), 10.f);
    EXPECT_NEAR(Value("get HUDFPS.fps").get<float>(), 60, 3);
}

TEST_F(Helpers, FlaresClimbEverMoreSlowlyAndBurnOut) {
    const auto flares = [&] { return Drive("objects TorchFlare")["objects"]; };
    Drive("wait 1.3");
    EXPECT_TRUE(flares().empty());
    Drive("wait 1.15");
    ASSERT_EQ(flares().size(), 1u);
    const float early = flares()[0]["at"][1];
    Drive("wait 0.5");
    const float late = flares()[0]["at"][1];
    EXPECT_GT(late - early, 0.5f);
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
    EXPECT_GT(belt->pictureOffset.x - slid, 0.5f) << "two hundredths of its picture each physics step";
    Drive("set Belt:TextureOffsetIterate.iterate false");
    const float stopped = belt->pictureOffset.x;
    Drive("wait 0.2");
    EXPECT_EQ(belt->pictureOffset.x, stopped);
}

TEST_F(Helpers, ASidewaysSwipeSlidesTheSliderOnlyPastTheDeadZone) {
    const Ref<SceneObject> slider = FindObject("Slider");
    const float x = slider->Position().x;
    Drive("finger 1 down 100 500\nwait 0.05\nfinger 1 move 106 500\nwait 0.05");
    EXPECT_NEAR(slider->Position().x, x, 1e-4f) << "six pixels are not yet a swipe";
    Drive("finger 1 move 160 500\nwait 0.05\nfinger 1 move 200 500\nwait 0.05\nfinger 1 up 200 500");
    EXPECT_GT(slider->Position().x, x + 0.5f);
}

}  // namespace
}  // namespace korvane
