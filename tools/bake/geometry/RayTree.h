#pragma once

#include <optional>
#include <vector>

#include "bake/geometry/Shell.h"

namespace korvane::bake {

/// Triangles sorted into nested boxes, for the millions of rays that baked light takes. Rays meet both sides.
class RayTree {
public:
    struct Triangle {
        Vec3 a, b, c;
    };
    struct Hit {
        float distance;
        /// The triangle's place in the list that the tree was made from.
        uint32_t triangle;
        bool fromBehind;
    };

    explicit RayTree(const std::vector<Triangle>& triangles);
    explicit RayTree(const Shell& shell);

    /// The highest triangle at that x and z.
    std::optional<float> Top(Vec2 point) const;
    /// The nearest triangle within `reach` along a unit direction.
    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Leaf {
        Vec3 corner, first, second;  // a corner and the two edges that leave it
        uint32_t index;

        Bounds Box() const;
        std::optional<Hit> Meet(Vec3 origin, Vec3 direction, float reach) const;
    };
    /// Holds `count` leaves from `first`; with a count of 0, the branches `first` and `first + 1`.
    struct Branch {
        Vec3 low, high;
        uint32_t first, count;
        int axis = 0;
    };

    void Split(uint32_t branch, size_t depth);

    std::vector<Leaf> leaves;
    std::vector<Branch> branches;
};

}  // namespace korvane::bake
