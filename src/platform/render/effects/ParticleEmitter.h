#pragma once

#include <deque>

#include "platform/core/Enum.h"
#include "platform/render/Renderer.h"

namespace korvane {

/// How a particle is turned: towards the camera, stretched along its motion, or lying across the emitter's axis.
enum class ParticleFacing { Camera, Motion, Flat };
KORVANE_ENUM(ParticleFacing, Camera, Motion, Flat);
enum class EmitterAxis { Up, Forward };
KORVANE_ENUM(EmitterAxis, Up, Forward);

/// Throws sprites. Only the moments of emission are kept; where each particle is follows from its age when it is
/// drawn, so an undrawn game simulates nothing. A Vec2 here is a range from which each particle draws its own value.
class ParticleEmitter : public Renderer {
public:
    int minEmission = 1;  ///< particles in one Emit
    int maxEmission = 1;
    bool emitOnEnable = false;
    float delay = 0;  ///< between an emission and its particles' birth

    bool emitting = true;  ///< whether `rate` flows
    float rate = 0;        ///< particles a second
    float duration = 0;    ///< when set, the flow ends this long after enabling
    bool warm = false;     ///< starts as if it had been flowing for a long time

    EmitterAxis axis = EmitterAxis::Up;
    float spread = 0;  ///< degrees from the axis; 180 is every way
    Vec3 extent{};     ///< half the size of the box that particles start in
    Vec2 speed{};
    Vec2 lifetime{1, 1};
    float gravity = 0;          ///< metres a second squared, downward; negative rises
    float drag = 0;             ///< the share of its speed lost in a second, as an exponent
    Vec3 drift{};               ///< a steady wind, in the world
    bool local = false;         ///< particles move with the emitter
    bool aroundCamera = false;  ///< weather: the box lies around whoever looks

    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{0.2f, 0.2f};
    float growth = 1;           ///< the last size over the first; most of it comes early
    float stretch = 0;          ///< seconds of motion that a `Motion` particle's length shows
    float spin = 0;             ///< up to this many degrees a second, either way
    bool upright = false;       ///< not turned at random
    int variants = 1;           ///< the picture holds this many side by side
    float brightness = 1;       ///< above 1 burns an additive colour out towards white
    std::vector<Color> colors;  ///< spread evenly over the lifetime; white when empty

    /// Emits between `minEmission` and `maxEmission` particles from where the emitter is now.
    void Emit();
    void EmitCount(int count);
    void Clear();
    /// How many particles may still be alive.
    int ParticleCount() const;

    void Collect(DrawList& list) const override;

private:
    struct Burst {
        float time;
        float spanOfBirths;
        int count;
        uint32_t seed;
        Vec3 position;
        Quat rotation;
        float scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Begin();
    void Flow(float until, float seconds);
    void AddBurst(int count, float time, float spanOfBirths);
    bool IsOver(const Burst& burst) const;
    void CollectParticle(DrawList& list, const Burst& burst, int index) const;

    std::deque<Burst> bursts;
    float enabledAt = 0;
    float owed = 0;
    bool started = false;
};

}  // namespace korvane
