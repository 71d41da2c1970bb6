/*
 * Turns a projection into six planes relative to the eye, and tests spheres and boxes against them
 * and the sight distance.
 */
#include "platform/render/frame/View.h"

namespace korvane {

View::View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers)
    : eye(eye), rotation(rotation), projection(projection), layers(layers) {
    const Mat4 rows = glm::transpose(ViewProjection());
    for (int i = 0; i < 6; ++i) {
        // Even sides add and odd ones subtract: 0 and 1 give row 3 plus and minus row 0.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // A unit normal makes the plane's results true distances, comparable with a radius.
        planes[i] = plane / Length(Vec3(plane));
    }
}

Mat4 View::ViewProjection() const { return projection * glm::mat4_cast(Inverse(rotation)); }

bool View::Sees(const Sphere& sphere) const {
    const Vec3 at = sphere.centre - eye;
    const float reach = sight + sphere.radius;
    if (LengthSquared(at) > reach * reach) return false;
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return Dot(plane, at) + plane.w >= -sphere.radius; });
}

bool View::Sees(const Bounds& box) const {
    if (Distance(glm::clamp(eye, box.min, box.max), eye) > sight) return false;
    const Vec3 at = box.Centre() - eye;
    const Vec3 half = box.Size() * 0.5f;
    // The box's reach along a normal: (0.6, 0.8, 0) with halves of 1 gives 1.4.
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return Dot(plane, at) + plane.w >= -Dot(glm::abs(Vec3(plane)), half); });
}

}  // namespace korvane
