#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace korvane::bake {

/// A bare surface, not yet painted. A face (a, b, c) looks along cross(b - a, c - a).
struct Shell {
    std::vector<Vec3> points;
    std::vector<glm::uvec3> faces;
    /// One for each point of a shell that carries a picture; otherwise none.
    std::vector<Vec2> uvs;
    /// One for each point of a shell that is to be lit as something else, as leaves are by their crown; otherwise none.
    std::vector<Vec3> normals;

    /// Leaves out a face with no area.
    void AddFace(uint32_t a, uint32_t b, uint32_t c);
    /// Adds a flat polygon, concave or not.
    void AddPolygon(std::span<const Vec3> corners);
    /// Gives every face a twin that looks the other way.
    void AddBacks();
    void Add(const Shell& other);
    /// Keeps the faces looking outwards under a mirroring matrix too.
    void Move(const Mat4& matrix);
    void TurnInsideOut();
    /// Shifts each point by up to `depth`. Points that coincide stay together.
    void Dent(float depth, uint32_t seed);
    /// Cuts away whatever lies where `distance` is negative.
    void Carve(const std::function<float(Vec3)>& distance);

    /// Twice as long as the face's area.
    Vec3 Facing(glm::uvec3 face) const;
    Vec3 Centre(glm::uvec3 face) const { return (points[face.x] + points[face.y] + points[face.z]) / 3.f; }
    Bounds Extent() const;
};

Shell Moved(Shell shell, const Mat4& matrix);
inline Mat4 Shifted(Vec3 offset) { return Compose(offset, kNoRotation); }
inline Vec3 Transformed(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

/// Points round an axis. Seen along a rising y axis, they turn from +x towards +z.
using Hoop = std::vector<Vec3>;

struct SkinOptions {
    bool lids = true;
    /// Whether a hoop's last point joins its first.
    bool wrap = true;
};

/// Stretches a surface over hoops that all have the same number of points.
Shell SkinHoops(std::span<const Hoop> hoops, SkinOptions options = {});

}  // namespace korvane::bake
