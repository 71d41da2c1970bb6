#pragma once

#include <array>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/frame/View.h"

namespace korvane {

class Atmosphere;
class Lamp;

/// A lamp as one view sees it.
struct LampLight {
    Vec3 position;
    float range;
    Vec3 light;
    /// The cone lets through dot(direction to the lamp, coneAxis) + coneOffset, clamped to 0 to 1.
    Vec3 coneAxis;
    float coneOffset;
    bool baked;
};

/// All that lights one view.
class Lighting {
public:
    static constexpr int kLampsPerDraw = 4;
    /// One bit for each of `Lamps`.
    using LampSet = uint32_t;

    Lighting(const View& view, const Atmosphere& atmosphere, const std::vector<Lamp*>& candidates, bool nightVision);

    /// Adds a lamp that reaches everything and lights nothing.
    void AddDarkLamp();

    const Atmosphere& Air() const { return atmosphere; }
    const SkyLook& Sky() const { return sky; }
    const std::vector<LampLight>& Lamps() const { return lamps; }
    /// `uView` of _view.glsl.
    const std::array<Vec4, 9>& Uniforms() const { return uniforms; }

    /// The few lamps that matter most to what lies in `box`; a place has no need of the baked ones.
    LampSet LampsOn(const Bounds& box, bool place) const;
    /// What smoke or a mark at `point` multiplies its colour by.
    Vec3 ShadeAt(Vec3 point) const;
    float FogAt(float distance) const;
    Vec3 FogColor() const { return uniforms[5]; }

private:
    void ChooseLamps(const View& view, const std::vector<Lamp*>& candidates);

    const Atmosphere& atmosphere;
    SkyLook sky;
    std::vector<LampLight> lamps;
    std::array<Vec4, 9> uniforms;
    Vec3 eye;
    Vec3 evenLight;
};

}  // namespace korvane
