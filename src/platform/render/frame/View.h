#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

struct Sphere {
    Vec3 centre;
    float radius;
};

/// From where and through what lens one pass looks. Everything is drawn relative to the eye, which keeps a gun
/// steady a kilometre from the origin.
class View {
public:
    View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers);

    Vec3 eye;
    Quat rotation;
    Mat4 projection;
    LayerMask layers;
    /// Nothing further away is drawn.
    float sight = kInfinity;
    /// Scales the distances of levels of detail.
    float detail = 1;
    /// Metres: a patch of a place that the eye stands in or beside is judged this far off. A patch holds things up
    /// to its width away, so a view over its budget can still draw it coarser.
    float nearestPatch = 3;
    /// Without a sky behind it, fog is of one colour, to match a plain background.
    bool showsSky = true;

    bool IsOrthographic() const { return projection[3][3] == 1; }
    /// For positions relative to the eye.
    Mat4 ViewProjection() const;
    bool Sees(const Sphere& sphere) const;
    bool Sees(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace korvane
