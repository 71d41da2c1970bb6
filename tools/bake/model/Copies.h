#pragma once

#include "bake/model/Assembly.h"

namespace korvane::bake {

/// One of the places where a repeated shape stands.
struct ShapeCopy {
    /// Applied outside the shape's own `at`, and between that and its `turn`.
    Mat4 outer{1};
    Mat4 inner{1};
    /// How high the repetition has raised it, which dropping it onto the ground keeps.
    float lift = 0;
    bool sidesSwapped = false;
};

/// The keys that repeat a shape, the outermost first.
KeyList RepeatKeys();

/// A single copy for a shape with none of those keys.
std::vector<ShapeCopy> ReadCopies(const Node& shape, const Site& site);

}  // namespace korvane::bake
