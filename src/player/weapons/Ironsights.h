#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;
class WeaponBehavior;

/// How far and how fast the view bobs in one way of moving.
struct BobAmounts {
    float horizontal, vertical, pitch, roll, yaw, speed;
};

/// Moves the gun between the hip and the eye, narrows the view with it, and raises a sniper rifle's scope.
class Ironsights : public Component {
public:
    enum class zoomType { hold, toggle, both };

    zoomType zoomMode = zoomType::both;
    float defaultFov = 75;
    float sprintFov = 85;
    float weaponCamFovDiff = 20;  ///< the gun is drawn this much narrower
    float horizontalGunPosAmt = -0.02f;
    float gunup = 0.015f;
    float sprintStrafeRoll = 2;
    float walkStrafeRoll = 1;
    bool cameraIdleBob = true;
    bool cameraSwimBob = true;
    BobAmounts walkBob{0.11f, 0.075f, 0.0175f, 0.01f, 0.01f, 12};
    BobAmounts crouchBob{0.11f, 0.075f, 0.025f, 0.055f, 0.055f, 8};
    BobAmounts proneBob{0.25f, 0.075f, 0.04f, 0.03f, 0.1f, 8};
    BobAmounts zoomBob{0.016f, 0.0075f, 0.001f, 0.008f, 0.008f, 8};
    BobAmounts sprintBob{0.135f, 0.16f, 0.12f, 0.075f, 0.075f, 19};
    Sound sightsUpSnd;
    Sound sightsDownSnd;

    bool reloading = false;
    bool aiming = false;  ///< zoomed, with a gun that is ready for it

    // What others add to the gun's place.
    float switchMove = 0;
    float climbMove = 0;
    float jumpAmt = 0;
    float side = 0;
    float raise = 0;

    /// How long a press of the aim control may last and still be a tap.
    float ZoomDelay() const;
    const BobAmounts& CurrentBob() const;
    /// Takes up a gun that was just drawn: at the hip or, when it `rises`, below it.
    void Hold(WeaponBehavior& gun, bool rises);
    void LowerScope();

private:
    /// Where things are heading, and the smoothing times with which they get there.
    struct Goal {
        Vec3 position;
        float fov, fovTime, sideTime, depthTime;
    };

    void OnCreate() override;
    void OnFrame() override;

    bool CanAim(const WeaponBehavior& gun) const;
    bool IsInSprintPose() const;
    Vec3 HipPosition(const WeaponBehavior& gun) const;
    Vec3 BobOffset() const;
    Goal AimedGoal(const WeaponBehavior& gun) const;
    Goal HipGoal(const WeaponBehavior& gun) const;
    void SetAiming(bool on);
    void SetScoped(bool on);
    void Approach(const Goal& goal, WeaponBehavior& gun);

    Ref<FPSPlayer> player;
    bool scoped = false;
    Vec3 newPos{};
    Vec3 posVelocity{};
    float zPosRec = 0;  // the recoil's pull-back
    float recoilVelocity = 0;
    float fovVelocity = 0;
};

KORVANE_ENUM(Ironsights::zoomType, hold, toggle, both);

}  // namespace korvane
