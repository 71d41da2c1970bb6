#pragma once

#include <functional>

#include "bake/geometry/Geometry.h"
#include "bake/geometry/RayTree.h"

namespace korvane::bake {

/// A lamp whose light is baked.
struct FixedLamp {
    Vec3 position{};
    Vec3 light{1};  ///< colour times power
    float range = 10;
    Vec3 aim{0, -1, 0};
    float coneDegrees = 360;
    /// These two are for the live lamp that stands in its place, to light whatever moves.
    float halo = 0;
    float flicker = 0;
};

/// What stands in the light's way.
class Blockers {
public:
    /// Leaves, glass and whatever else has a material of its own let some light through; what glows lets all through.
    void Add(const Geometry& geometry, const Mat4& matrix = Mat4(1));

private:
    friend class LightBaker;
    std::vector<RayTree::Triangle> triangles;
    std::vector<bool> sheer;
};

/// Works out the light that never changes: how open a point lies, and what the fixed lamps shed on it.
class LightBaker {
public:
    /// Blockers darken what is within `reach` metres of them.
    LightBaker(const Blockers& blockers, float reach, std::vector<FixedLamp> lamps = {});

    /// 0 in a crevice, 1 in the open.
    float Openness(Vec3 point, Vec3 normal) const;
    /// With a normal of 0, the light on whichever side faces each lamp.
    Vec3 LampLight(Vec3 point, Vec3 normal) const;
    void Light(MeshVertex& vertex) const;

private:
    RayTree tree;
    std::vector<bool> sheer;
    float reach;
    std::vector<FixedLamp> lamps;
};

/// Halves each edge along which the colour or light that `shade` gives does not change evenly, so that triangles are
/// spent only where they show. The vertices must be shaded already. No edge gets shorter than `finest`.
void Refine(Geometry& geometry, float finest, const std::function<void(MeshVertex&)>& shade);

}  // namespace korvane::bake
