#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace korvane {

class ClipPlayer;
class FPSPlayer;

/// Keeps the main camera and its parent on the player, and lets the view recover from kicks. After death it glides to
/// a viewpoint.
class CameraKick : public Component {
public:
    Ref<SceneObject> playerObj;
    Ref<SceneObject> weaponObj;

    // Turning rates, which the camera's clips animate.
    float CameraYawAmt = 0;
    float CameraPitchAmt = 0;
    float CameraRollAmt = 0;

    // Written by the bob.
    Vec3 bobAngles{};
    float dampOriginX = 0;
    float dampOriginY = 0;

    float camSmoothSpeed = 0.075f;
    float landTime = 0.35f;
    float landAmt = 20;

    bool dead = false;
    float deadTimer1 = 10;  ///< the glide's rate
    List<Ref<SceneObject>> deathTransform;

    void PlayClip(std::string_view name, float speed = 1);

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Follow();
    void Recover();
    void DipOnLanding();
    void GlideToViewpoint();

    Ref<FPSPlayer> player;
    Ref<ClipPlayer> clips;
    int index = 0;
    bool placed = false;
    Vec3 tempLerpPos{};
    Vec3 dampVel{};
    float lerpSpeedAmt = 0;
    bool landState = true;
    float landStartTime = -kInfinity;
};

}  // namespace korvane
