#pragma once

#include <optional>
#include <vector>

#include "bake/geometry/Region.h"
#include "bake/geometry/Shell.h"
#include "bake/model/Surfaces.h"

namespace korvane::bake {

/// Blots about `size` metres wide that cover a share of the map. With a size of 0, one covers it all.
struct Patches {
    float size = 0;
    float share = 1;
    uint32_t seed = 0;

    /// 1 in a patch, fading to 0 outside.
    float Cover(Vec2 point) const;
};

/// One thing done to the land, in full inside its region and fading to nothing `edge` metres outside it.
struct TerrainFeature {
    Region region;
    float edge = 3;
    uint32_t seed = 0;

    bool levels = false;  ///< brings the land to the height of the region's points
    float raise = 0;
    float bumps = 0;
    float bumpSize = 20;
    float terraces = 0;  ///< the height of each shelf

    std::optional<Vec3> color;
    const Surface* surface = nullptr;
    float opacity = 1;
    float blur = 1;  ///< metres over which the colour fades
    Patches patches;
    float steeperThan = 0;  ///< paints only slopes of more degrees
    float ruts = 0;         ///< metres between two darker wheel tracks

    bool clears = false;  ///< keeps scattered things off
    bool cuts = false;    ///< leaves a hole
    /// The colour of water that stands at the height of the region's points.
    std::optional<Vec3> water;
};

/// A grid of heights, centred on the origin, and the colours painted over it.
class Terrain {
public:
    Terrain(Vec2 size, float cell);

    void Apply(TerrainFeature feature);

    /// Lies exactly on the faces of Skin.
    float Height(Vec2 point) const;
    /// Smoothed over about a cell.
    Vec3 Normal(Vec2 point) const;
    Vec3 ColorAt(Vec2 point) const;
    const Surface& SurfaceAt(Vec2 point) const;
    /// Metres to the nearest path, clearing or hole, at most `reach`; negative on one.
    float Clearance(Vec2 point, float reach) const;

    bool IsCutNear(Vec2 point, float reach) const;

    struct Water {
        float height;
        Vec3 color;
    };
    /// The water of the nearest stream or pool, also where its bank rises above it.
    std::optional<Water> WaterNear(Vec2 point) const;

    Vec2 Size() const { return Vec2(cells) * cell; }
    Shell Skin() const;

private:
    Vec2 PointOf(glm::ivec2 corner) const { return Vec2(corner) * cell - Size() / 2.f; }
    uint32_t IndexOf(glm::ivec2 corner) const { return corner.y * (cells.x + 1) + corner.x; }
    /// How much of the feature's paint lies at the point, and how much darker its ruts make it.
    std::pair<float, float> Coverage(const TerrainFeature& feature, Vec2 point) const;

    glm::ivec2 cells;
    float cell;
    std::vector<float> heights;
    std::vector<TerrainFeature> features;
};

}  // namespace korvane::bake
