#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Hides its object in the mission that is played with empty hands.
class SwithOffCrossHair : public Component {
private:
    void OnStart() override;
};

/// Scales its object with the screen's width.
class WeaponSizesWithScreen : public Component {
public:
    float sWidth = 1024;  ///< the width that it was made for

private:
    void OnStart() override;
};

/// A trigger that locks the switch button for the rest of the scene.
class DisableSwitchWeapon : public Component {
public:
    Ref<SceneObject> switchWeapon;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvane
