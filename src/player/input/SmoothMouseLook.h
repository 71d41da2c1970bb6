#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// An eased look for the camera's parent that also climbs with a gun's recoil. A scene enables either this or the
/// `FPSController`.
class SmoothMouseLook : public Component {
public:
    float sensitivity = 4;
    float smoothSpeed = 21;  ///< the share of the remaining turn made in a second
    float minimumY = -85;
    float maximumY = 85;
    float recoilX = 0;  ///< degrees still to be added to the yaw
    float recoilY = 0;  ///< and to the pitch

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<FPSPlayer> player;
    float baseYaw = 0;
    float rotationX = 0;
    float rotationY = 0;
};

}  // namespace korvane
