#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// Makes the weapon holder trail behind the view's turns and swing with the player's steps.
class GunSway : public Component {
public:
    float swayAmount = 1;
    float rollSwayAmount = 1;
    float walkBobYawAmount = 1;
    float walkBobRollAmount = 1;
    float sprintBobYawAmount = 1;
    float sprintBobRollAmount = 1;

    /// The holder's turn away from the view.
    Quat Swing() const { return swing; }

private:
    struct Looseness {
        float reach, speed, roll;
    };

    void OnStart() override;
    void OnFrame() override;

    Looseness CurrentLooseness() const;

    Ref<FPSPlayer> player;
    Vec3 trailingAngles{};
    Vec3 angleVelocity{};
    bool following = false;
    float rollLag = 0;
    float yawBob = 0;
    float rollBob = 0;
    Quat swing = kNoRotation;
};

}  // namespace korvane
