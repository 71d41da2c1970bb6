#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

/// A beam that fails the mission when the drone touches it.
class LaserDetection : public Component {
public:
    Ref<SceneObject> drone;

    void DestroyDrone();

private:
    void OnContactEnter(const Contact& contact) override;
};

/// A security camera that swings to and fro. Each time the player steps into its cone, it calls in the current wave.
class CameraAlert : public Component {
public:
    float speed = 2;
    float maxRotation = 45;
    Ref<SceneObject> conePlane;
    Material alertedMaterial;

    void AlertEnemies();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace korvane
