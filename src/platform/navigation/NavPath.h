#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace korvane {

/// Complete reaches the goal; Partial ends as near to it as one can walk; Invalid has an end off the mesh.
enum class NavPathStatus { Complete, Partial, Invalid };
KORVANE_ENUM(NavPathStatus, Complete, Partial, Invalid);

/// A point of the navigation mesh, and the polygon that it lies in.
struct NavPoint {
    Vec3 position{};
    uint32_t polygon = 0;
};

/// The answer to "can I walk there?". Asking is cheap: the way is searched only once it is walked or looked at.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    NavPoint start;
    NavPoint goal;

    bool IsValid() const { return status != NavPathStatus::Invalid; }
    bool IsComplete() const { return status == NavPathStatus::Complete; }

    /// Searches the way: its start, every turn, and its end. Empty for an invalid path.
    std::vector<Vec3> Corners() const;
    /// Searches the way.
    float Length() const;
};

}  // namespace korvane
