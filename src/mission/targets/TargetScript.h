#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Slider;

/// What the player has to protect in the sniper missions. Every enemy shot takes one point, whatever the gun.
class TargetScript : public Component {
public:
    Ref<Slider> healthSlider;
    float maxHealth = 1000;
    float health = 1000;

    void ApplyDamage();
    void FailMission();

private:
    void OnStart() override;
    /// A bar made to be read from afar would fill the view of a player who rides the target or stands at it.
    void OnLateFrame() override;
    void Wreck();
};

}  // namespace korvane
