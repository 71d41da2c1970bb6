/*
 * Builds a flight of stairs from a width, a height and a run, keeping the drawn steps apart from
 * the shape that feet touch. One outline serves twice: as the ramp that collides, and on open
 * stairs as the boards beside the treads. A site without solidity gets no ramp, and an unseen one
 * gets nothing else.
 */
#include "bake/geometry/Primitives.h"
#include "bake/model/ShapeKind.h"

namespace korvane::bake {
namespace {

constexpr float kHighestRiser = 0.21f;
constexpr float kBoard = 0.06f;
constexpr float kStringDepth = 0.3f;

/// An outline of (z, y) points, `width` wide in x.
Shell SideView(std::span<const Vec2> outline, float width, float x = 0) {
    return Moved(ExtrudedShell(outline, width, 0), Shifted({x, 0, 0}) * Mat4(Mat3(kForward, kRight, kUp)));
}

void AddStairs(const Node& shape, const Site& site) {
    const Vec3 size = ReadTriple(shape["stairs"]);
    if (std::min({size.x, size.y, size.z}) <= 0) shape.Fail("stairs need a width, a height and a run");
    const bool open = ReadFlag(shape["open"]);
    // Rounded up so that no riser passes the limit: a height of 3 gives 15 steps of 0.2.
    const int count = CeilToInt(size.y / kHighestRiser);
    const Vec2 step = Vec2(size.z, size.y) / static_cast<float>(count), top(size.z, size.y);

    // Feet glide up a ramp through the middle of the treads.
    const Vec2 back = open ? top - Vec2(0, kStringDepth) : Vec2(size.z, 0);
    const Vec2 ramp[] = {{-step.x / 2, 0}, {step.x, 0}, back, top, top - Vec2(step.x / 2, 0)};
    Site unseen = site, seen = site;
    unseen.style.solidity = Solidity::Unseen;
    if (site.style.solidity != Solidity::None) unseen.Add(SideView(ramp, size.x));
    if (site.style.solidity == Solidity::Unseen) return;
    seen.style.solidity = Solidity::None;

    Shell steps;
    for (int i = 1; i <= count; ++i) {
        const Vec2 edge = step * static_cast<float>(i);
        // Closed stairs are boxes reaching down to the foot; open ones are thin boards whose tops
        // lie at the same heights.
        const float thickness = open ? kBoard : edge.y;
        steps.Add(
            Moved(BoxShell({size.x, thickness, step.x}), Shifted({0, edge.y - thickness / 2, edge.x - step.x / 2})));
    }
    for (const float side : {-1.f, 1.f}) {
        if (open) steps.Add(SideView(ramp, kBoard, side * (size.x + kBoard) / 2));
    }
    seen.Add(steps);
}

KORVANE_SHAPE({.name = "stairs", .keys = {"open"}, .build = AddStairs, .isSolid = true});

}  // namespace
}  // namespace korvane::bake
