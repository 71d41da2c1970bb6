/*
 * Checks looking, walking, sprinting, jumping, falling, riding, climbing and diving, mostly by
 * moving simulated fingers over the controls. Look() and Walker() show the state behind the view
 * and the body, while positions show what really happened. Distances follow from paces measured
 * here, 3.5 metres a second walking and 7.5 sprinting, and turns from 640 pixels making 180
 * degrees. Many tests depend on a finger staying down between steps, so the order of touches
 * matters.
 */
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Joystick.h"
#include "player/RangeTest.h"
#include "player/input/TouchScreenVal.h"
#include "player/movement/JoystickEvent.h"
#include "state/Layers.h"

namespace korvane {
namespace {

using PlayerLook = RangeTest;
using PlayerMoves = RangeTest;

TEST(DragReader, TrailsTheFingerAndTakesAnyId) {
    using Touch = TouchScreenVal::Touch;
    for (const int id : {0, 4, 5, 1000, -1}) {
        TouchScreenVal pad;
        pad.AreaTouch = {0, 0, 100, 100};
        EXPECT_EQ(pad.OnDragDirectionFingerIndex(true, id, Touch::Began, {20, 50}), Vec2(0));
        EXPECT_EQ(pad.OnDragDirectionFingerIndex(true, id, Touch::Moved, {28, 50}), Vec2(8, 0));
        EXPECT_EQ(pad.OnDragDirectionFingerIndex(true, id, Touch::Moved, {101, 50}), Vec2(0));
        // The answer is 12 because the reference point closes only half the gap: the move from 20
        // to 28 leaves it at 24, and 36 - 24 is 12. The point at 101 lies outside the area and
        // leaves the reference where it was.
        EXPECT_EQ(pad.OnDragDirectionFingerIndex(true, id, Touch::Moved, {36, 50}), Vec2(12, 0));
    }
}

TEST_F(PlayerLook, HalfTheScreenIsHalfATurnAtAnySpeed) {
    Enter();
    for (const int frames : {1, 8, 60}) {
        // The turn adds up from one drag to the next, so it is cleared before each.
        Look().rotationX = 0;
        Drag(kRightThumb, {400, 250}, {640, 0}, frames);
        EXPECT_NEAR(Look().rotationX, 180, 2) << frames;
    }
    // Screen y grows downwards, so this drag looks up. At the sideways rate 500 pixels would be
    // about 140 degrees, but the pitch stops at 60.
    Drag(kRightThumb, {700, 600}, {0, -500}, 10);
    EXPECT_EQ(Look().rotationY, 60);
    EXPECT_NEAR(Camera::Main()->Forward().y, std::sin(Radians(60)), 0.02);
}

TEST_F(PlayerLook, OneFingerOwnsThePadAndHandsItOnWithoutAJolt) {
    Enter();
    // A drag that starts on a button must not turn the view, however far it goes.
    Drag(kRightThumb, PlaceOf("Reload"), {-200, 0}, 5);
    Touch(kRightThumb, "down", {700, 250});
    Touch(kSpareFinger, "down", {1000, 200});
    // These 50 pixels are made while the thumb owns the pad, so they must not count, not even
    // after the thumb lifts.
    Touch(kSpareFinger, "move", {1050, 200});
    Touch(kRightThumb, "up", {700, 250});
    Pass(0.2f);
    EXPECT_EQ(Look().rotationX, 0);
    Touch(kSpareFinger, "move", {1114, 200});
    Pass(0.3f);
    // Only the 64 pixels since the handover count, giving 18 degrees; measured from where the
    // finger came down, 114 pixels would give 32.
    EXPECT_NEAR(Look().rotationX, 18, 0.5);
}

TEST_F(PlayerLook, TheFiringThumbAimsMoreSlowlyAndYieldsToThePad) {
    Enter();
    const Vec2 fire = PlaceOf("Fire");
    Touch(kRightThumb, "down", fire);
    Touch(kRightThumb, "move", fire + Vec2(64, 0));
    Pass(0.3f);
    // 64 pixels would turn the view 18 degrees on the pad, but 2.8 times less while firing, about
    // 6.4.
    EXPECT_NEAR(Look().rotationX, 18 / 2.8, 0.3);
    Drag(kSpareFinger, {700, 250}, {64, 0}, 4);
    // The fire thumb is still down, so the drag on the pad is slowed as well and adds another 6.4
    // degrees.
    EXPECT_NEAR(Look().rotationX, 36 / 2.8, 0.5);
}

TEST_F(PlayerLook, KeepsATurnThatTheMissionGaveIt) {
    Enter();
    Drag(kRightThumb, {600, 250}, {64, 0}, 4);
    Look().Object().SetRotation(Euler(0, 90, 0) * Look().Rotation());
    Pass(0.2f);
    // The drag's 18 degrees and the 90 given from outside must add up; a look that wrote back its
    // own angle would return to 18.
    EXPECT_NEAR(YawOf(Player().Forward()), 108, 0.5);
}

TEST_F(PlayerMoves, SprintsUntilItTiresAndAgainOnceRested) {
    Enter();
    MoveTo({14, 0, -25});
    // Measures the straight distance covered in one second, so the player must not turn or meet a
    // wall meanwhile.
    const auto pace = [this] {
        const Vec3 from = Player().Position();
        Pass(1);
        return Distance(from, Player().Position());
    };
    PushStick({0, 0.8f});
    EXPECT_NEAR(pace(), 3.5, 0.3);
    EXPECT_FALSE(Gun().IsLowered());
    ReleaseStick();

    PushStick({0, 1});
    // Gets the sprint up to speed before its pace is measured.
    Pass(0.5f);
    EXPECT_NEAR(pace(), 7.5, 0.3);
    EXPECT_TRUE(Gun().IsLowered());
    // With the 1.5 seconds already run, this passes the end of the stamina by half a second. The
    // stick stays fully pushed, yet the pace drops to 4.5 until two more seconds have rested the
    // player.
    Pass(Walker().staminaForSprint - 1);
    EXPECT_NEAR(pace(), 4.5, 0.3);
    Pass(2);
    EXPECT_NEAR(pace(), 7.5, 0.3);
}

TEST_F(PlayerMoves, AimingAndReloadingEndASprintWithTheStickStillPushed) {
    Enter();
    PushStick({0, 1});
    Pass(0.6f);
    // The right thumb works the buttons while the left one keeps the stick pushed, so firing,
    // reloading and aiming have to break the sprint by themselves.
    Hold("Fire", 0.3f);
    EXPECT_LT(Gun().bulletsLeft, Gun().bulletsPerClip);
    Pass(0.3f);
    Tap("Reload");
    Pass(0.5f);
    EXPECT_FALSE(Walker().canRun);
    Pass(2);
    EXPECT_EQ(Gun().bulletsLeft, Gun().bulletsPerClip);
    EXPECT_TRUE(Walker().canRun);
    Tap("Aim");
    Pass(1);
    EXPECT_TRUE(Player().IronsightsComponent->aiming);
}

TEST_F(PlayerMoves, JumpsAboutAMetreButNotWhileAiming) {
    Enter();
    const float standing = Player().Position().y;
    Tap("Jump");
    Pass(0.27f);
    EXPECT_NEAR(Player().Position().y - standing, 1, 0.2);
    Pass(1);
    EXPECT_FALSE(Walker().jumping);

    Tap("Aim");
    // The same 0.27 seconds that put the player a metre up before, so a jump would show.
    Hold("Jump", 0.27f);
    EXPECT_NEAR(Player().Position().y, standing, 0.02);
}

TEST_F(PlayerMoves, ClimbsStairsAndStopsAtWalls) {
    Enter();
    MoveTo({8, 0, 3});
    PushStick({0, 0.8f});
    Pass(2.2f);
    // The body's position is 0.93 above its feet, so this means standing on top of stairs 1.6
    // high.
    EXPECT_NEAR(Player().Position().y, 1.6 + 0.93, 0.1);
    ReleaseStick();

    MoveTo({-6, 0, 0});
    Drive("key \"Left Alt\" down");
    PushStick({0, 1});
    Pass(2);
    EXPECT_NEAR(Player().Position().z, 7.5, 0.1);
}

TEST_F(PlayerMoves, OnlyALongFallOntoLandHurts) {
    const struct {
        Vec3 from;
        float damage;
    } cases[] = {{{0, 5, 0}, 0}, {{0, 10, 0}, 20}, {{-20, 14, 20}, 0}};
    for (const auto& c : cases) {
        Enter();
        MoveTo(c.from);
        Pass(2);
        EXPECT_NEAR(Player().maximumHitPoints - Player().hitPoints, c.damage, 1) << c.from.y;
    }
}

TEST_F(PlayerMoves, AMovingPlatformCarriesItUntilItStepsOff) {
    Enter();
    SceneObject& platform = SceneObject::Create("Platform");
    platform.SetLayer(Layers::kMovingPlatforms);
    platform.SetPosition({0, 0.25f, 20});
    platform.Add<BoxCollider>([](BoxCollider& box) { box.size = {3, 0.5f, 3}; });
    // The top of the platform is at 0.25 + 0.25 = 0.5, so the feet start just above it and settle
    // on it.
    MoveTo({0, 0.6f, 20});
    Pass(0.5f);
    // Sideways, up, then down and across at once; the last way brings the platform back to its
    // first height, so stepping off ends on the ground.
    for (const Vec3 way : {Vec3(4, 0, 0), Vec3(0, 4, 0), Vec3(-2, -4, 3)}) {
        const Vec3 before = Player().Position();
        for (int frame = 0; frame < 120; ++frame) {
            platform.Move(way / 120.f);
            Game().RunFrame();
        }
        EXPECT_LT(Distance(Player().Position(), before + way), 0.1) << way.x;
    }
    PushStick({0.8f, 0});
    Pass(1.5f);
    EXPECT_FALSE(Walker().IsRiding());
    EXPECT_NEAR(Player().Position().y, 0.93, 0.05);
}

TEST_F(PlayerMoves, FarFromTheOriginTheWorldShiftsAndNothingElseChanges) {
    Enter();
    Drive("set WorldRecenter.threshold 5");
    const Ref<SceneObject> wall = FindObject("Far wall");
    // A shift changes the coordinates of wall and player alike, so only the distance between them
    // tells how far the player really walked: 300 frames are 5 seconds, or 17.5 metres.
    const float way = Distance(wall->Position(), Player().Position());
    PushStick({0, 0.8f});
    for (int frame = 0; frame < 300; ++frame) {
        Game().RunFrame();
        ASSERT_LT(Length(Player().Position()), 5.1);
        // Checked every frame, because a camera left behind by a shift might be wrong for one
        // frame only.
        ASSERT_NEAR(Distance(Camera::Main()->Position(), Player().Position()), 0.8, 0.15) << frame;
        ASSERT_TRUE(Walker().grounded) << frame;
    }
    EXPECT_NEAR(way - Distance(wall->Position(), Player().Position()), 17.5, 1);
}

TEST_F(PlayerMoves, TheEventJoystickSprintsAtAFullPushEitherWay) {
    Enter();
    Player().Object().Add<JoystickEvent>();
    const struct {
        const char* stick;
        float push;
        // The order matters: 0.6 is too little to start a sprint but enough to keep one going
        // after -0.7 has started it, while 0.4 ends it.
        bool sprints;
    } cases[] = {{"Other", 1, false},
                 {"Move_Turn_Joystick", 0.6f, false},
                 {"Move_Turn_Joystick", -0.7f, true},
                 {"Move_Turn_Joystick", 0.6f, true},
                 {"Move_Turn_Joystick", 0.4f, false}};
    for (const auto& c : cases) {
        EventJoystick::Moved().Raise({c.stick, {0, c.push}});
        Pass(0.1f);
        EXPECT_EQ(Walker().canRun, c.sprints) << c.push;
    }
    EXPECT_FALSE(*JoystickEvent::joystickended);
    EventJoystick::MoveEnded().Raise({"Move_Turn_Joystick", {}});
    Pass(1);
    EXPECT_FALSE(Walker().moving);
    Tap("Fire");
    EXPECT_EQ(Gun().bulletsLeft, Gun().bulletsPerClip - 1);
}

TEST_F(PlayerLook, TheSmoothLookClimbsWithTheRecoil) {
    Enter();
    // The usual look is switched off so that the smooth one alone turns the camera.
    Drive("set FPSController.enabled false\nset Upper:SmoothMouseLook.enabled true");
    Gun().useViewClimb = true;
    Hold("Fire", 1);
    Pass(2);
    EXPECT_GT(Camera::Main()->Forward().y, 0.05);
    // The player starts out facing along z, so a positive x is a drift to the right.
    EXPECT_GT(Camera::Main()->Forward().x, 0.05);
}

TEST_F(PlayerMoves, ALadderHoldsItUpAndStowsTheGun) {
    Enter();
    MoveTo({20, 2, 20});
    Pass(0.5f);
    Hold("Fire", 0.5f);
    // Without the ladder's hold the body would have dropped to its standing height of 0.93 by now.
    EXPECT_GT(Player().Position().y, 2.5);
    EXPECT_EQ(Gun().bulletsLeft, Gun().bulletsPerClip);
    PushStick({0, 0.8f});
    Pass(1.5f);
    EXPECT_LT(Player().Position().y, 1);
}

TEST_F(PlayerMoves, DrownsUnderWaterAndSeesTheSkyAgainOutside) {
    Enter();
    const Atmosphere* above = Atmosphere::Current();
    MoveTo({-20, 0, 20});
    // The breath lasts at least 14.5 seconds; by 17.5 the water has taken 14 health.
    Pass(14.5f);
    EXPECT_NE(Atmosphere::Current(), above);
    EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints);
    Pass(3);
    EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints - 14);
    MoveTo(kZero);
    Pass(0.2f);
    EXPECT_EQ(Atmosphere::Current(), above);
    EXPECT_FALSE(Walker().hideWeapon);
}

}  // namespace
}  // namespace korvane
