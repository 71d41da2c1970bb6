#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Lamp;
class ParticleEmitter;
class Renderer;

/// Flash, light and smoke at the muzzle. All guns share it: it goes to whichever fires.
class MuzzleEffects : public Component {
public:
    Ref<SceneObject> muzzleFlash;
    Ref<Lamp> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100;  ///< a second, of a full 8
    Ref<ParticleEmitter> muzzleSmokeParticles;
    Ref<ParticleEmitter> barrelSmokeParticles;

    /// The flash loses `reduction` a second, of an opacity of about a half.
    void Flash(SceneObject& muzzle, float size, float reduction, Color color);
    void LightAndSmoke();
    void EmitBarrelSmoke();
    void Hide();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void FadeFlash();
    void FadeLight();

    List<Ref<Renderer>> leaves;
    Ref<SceneObject> followed;
    Color muzzleFlashColor = kClear;
    float muzzleFlashReduction = 0;
    float fullBrightness = 0;
    float light = 0;
    float flashTime = -kInfinity;
};

}  // namespace korvane
