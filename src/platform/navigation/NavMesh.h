#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace korvane {

/// The person that every navigation mesh is made for.
struct NavWalker {
    static constexpr float kRadius = 0.4f;
    static constexpr float kHeight = 1.8f;
    static constexpr float kStepHeight = 0.4f;
    static constexpr float kSlopeLimit = 45;
};

/// A baked navigation mesh: Detour's tiles on a square grid.
struct NavMeshData {
    static constexpr std::string_view kFolder = "navigation";
    static constexpr std::string_view kExtension = ".nav";
    /// The area of polygons that no obstacle stood on. Any other area may be closed by one.
    static constexpr uint8_t kOpenGround = 63;
    /// The flag of polygons that may be walked.
    static constexpr uint16_t kWalkable = 1;

    Vec3 origin{};
    float tileSize = 0;
    std::vector<std::string> tiles;

    std::string Save() const;
    static NavMeshData Load(std::string_view bytes);
};

using NavMesh = Asset<NavMeshData>;

}  // namespace korvane
