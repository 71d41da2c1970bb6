/*
 * Gives tests a player in a test scene together with fingers to work it. Enter loads the scene,
 * the accessors find the player's parts, and the gestures are built from Touch, which like Pass
 * sends a text command through Drive. Gestures on the stick use the left thumb and buttons use the
 * right, so the two can overlap.
 */
#pragma once

#include "platform/scene/Scenes.h"
#include "platform/ui/Frame.h"
#include "player/body/FPSPlayer.h"
#include "player/hud/PlayerHud.h"
#include "player/input/FPSController.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "support/DriveTest.h"

namespace korvane {

/// The player in the scene test/Range, worked by fingers on its controls.
class RangeTest : public DriveTest {
protected:
    static constexpr int kLeftThumb = 0, kRightThumb = 1, kSpareFinger = 2;
    static constexpr float kSwitchSeconds = 1;

    /// Loads the range as that mission, and waits until everything may be used.
    void Enter(AllMissions mission = k_JungleDay_Easy, float seconds = 2.2f) {
        Game();
        // The mission has to be set before the scene loads, as the scene starts up with it.
        GameState::GetInstance().currentMission = mission;
        Drive("load test/Range");
        Pass(seconds);
    }

    void Pass(float seconds) { Drive(fmt::format("wait {}", seconds)); }

    // Looked up anew on each call, so these stay right after a reload or a change of gun. A
    // reference kept across Enter does not.
    static FPSPlayer& Player() { return *FPSPlayer::Find(); }
    static FPSRigidBodyWalker& Walker() { return *Player().FPSWalkerComponent; }
    static PlayerWeapons& Weapons() { return *Player().PlayerWeaponsComponent; }
    static WeaponBehavior& Gun() { return Player().Weapon(); }
    static FPSController& Look() { return *FindComponent<FPSController>(); }
    static AllGuns Drawn() { return static_cast<AllGuns>(Weapons().currentWeapon); }

    static Vec2 PlaceOf(std::string_view control) {
        // Nothing is checked on the way, so the control must exist under the player's HUD.
        return Player().hud->Object().FindDescendant(control)->Get<Frame>()->ScreenRect().Centre();
    }
    void Touch(int finger, std::string_view what, Vec2 point) {
        Drive(fmt::format("finger {} {} {} {}", finger, what, point.x, point.y));
    }
    void Hold(std::string_view control, float seconds) {
        // Looked up once, so the finger lifts exactly where it came down.
        const Vec2 point = PlaceOf(control);
        Touch(kRightThumb, "down", point);
        if (seconds > 0) Pass(seconds);
        Touch(kRightThumb, "up", point);
    }
    void Tap(std::string_view control) { Hold(control, 0); }

    /// Pushes the joystick until `ReleaseStick`; a length of 1 is all the way, and y is forward.
    void PushStick(Vec2 push) {
        constexpr float kReach = 70;
        Touch(kLeftThumb, "down", kStick);
        // Screen y grows downwards, hence the minus: a push of {0, 0.8} moves the thumb from y 550
        // to 494.
        Touch(kLeftThumb, "move", kStick + Vec2(push.x, -push.y) * kReach);
    }
    void ReleaseStick() { Touch(kLeftThumb, "up", kStick); }

    void Drag(int finger, Vec2 from, Vec2 way, int frames) {
        Touch(finger, "down", from);
        // The moves are evenly spaced and the last lands on the end point: 64 pixels in 4 frames
        // gives 16, 32, 48 and 64.
        for (int i = 1; i <= frames; ++i) Touch(finger, "move", from + way * (static_cast<float>(i) / frames));
        Touch(finger, "up", from + way);
    }

    /// Stands the player's feet there.
    void MoveTo(Vec3 feet) { Drive(fmt::format("place Body {} {} {}", feet.x, feet.y + 0.95f, feet.z)); }

    void Take(AllGuns gun) {
        Weapons().SelectWeaponTertiary(gun);
        // The wait lets the switch finish, so that Gun() is the new weapon when this returns.
        Pass(kSwitchSeconds);
    }

    static constexpr Vec2 kStick{200, 550};
};

}  // namespace korvane
