#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class Atmosphere;
class FPSPlayer;
class ParticleEmitter;
class SoundSource;

/// A trigger full of water, whose top is the surface. The player wades, swims and dives in it.
class WaterZone : public Component {
public:
    /// Disabled; it takes over fog and light while the player's head is under.
    Ref<Atmosphere> underwaterAtmosphere;
    Sound underwaterSound;
    List<Ref<SoundSource>> aboveWaterAudioSources;
    Ref<SceneObject> waterPlane;
    bool flipWaterPlane = true;  ///< so that it shows from below
    Ref<ParticleEmitter> rippleEmitter;
    Ref<ParticleEmitter> bubbleEmitter;
    Ref<ParticleEmitter> splashEmitter;
    Ref<ParticleEmitter> splashTrailEmitter;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float Surface() const;
    void Immerse(FPSPlayer& player, const Collider& body);
    void SetHeadUnder(FPSPlayer& player, bool under);
    void StirSurface(const FPSPlayer& player);
    void Splash(Vec3 position);

    Ref<SoundSource> underwaterLoop;
    bool headUnder = false;
    float lastTrailTime = 0;
};

}  // namespace korvane
