#pragma once

#include <map>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

class ParticleEmitter;
class WeaponBehavior;
struct RayHit;

/// What a hit throws up, sounds like and leaves behind.
struct SurfaceEffects {
    Template impact;
    List<Sound> sounds;
    List<Template> marks;
};

/// The player's tracers, impacts and marks.
class WeaponEffects : public Component {
public:
    /// By the struck object's tag. "Dirt" stands in for any other.
    std::map<std::string, SurfaceEffects> gunSurfaces;
    std::map<std::string, SurfaceEffects> meleeSurfaces;
    Ref<ParticleEmitter> tracerParticles;
    Ref<ParticleEmitter> bubbleParticles;

    void BulletTracers(Vec3 target, const SceneObject& muzzle, bool submerged);
    void ImpactEffects(const RayHit& hit, const WeaponBehavior& weapon);
    void BulletMarks(const RayHit& hit, const WeaponBehavior& weapon);

private:
    const SurfaceEffects& EffectsOf(const RayHit& hit, const WeaponBehavior& weapon) const;
    const List<Ref<ParticleEmitter>>& EmittersOf(const Template& impact);

    /// Each impact is made once, and moved from hit to hit.
    std::map<std::string, List<Ref<ParticleEmitter>>> impacts;
    Sound hitSound;
};

}  // namespace korvane
