#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Turns a bone, after the clips have posed it, so that something which it carries points at a target: the waist, so
/// that a gun points where it fires. It does nothing while the `Animator` beside it is switched off.
class BoneAim : public Component {
public:
    /// Must be turned by every clip, or the corrections would add up.
    Ref<SceneObject> bone;
    /// Points along its own forward axis.
    Ref<SceneObject> pointer;
    /// The most that the bone is turned, in degrees.
    float limit = 40;

    /// Keeps aiming there until it is released. Both ease in and out.
    void AimAt(Vec3 point) { target = point, aiming = true; }
    void Release() { aiming = false; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Component> animator;
    Vec3 target = kZero;
    bool aiming = false;
    float weight = 0;
};

}  // namespace korvane
