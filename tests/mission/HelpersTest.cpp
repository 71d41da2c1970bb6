#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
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
