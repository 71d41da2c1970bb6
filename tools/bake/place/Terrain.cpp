/*
 * Shapes a grid of heights and answers questions about the land at any point. Apply runs each
 * feature's height change at once, on what earlier features left, and keeps the feature; colour,
 * surface, clearance, holes and water are worked out from that list when asked. The order of Apply
 * calls therefore decides both the shape and which paint lies on top. Height and Skin must split
 * each cell along the same diagonal, or things would float above the drawn land or sink into it.
 */
#include "bake/place/Terrain.h"

#include "bake/geometry/Noise.h"

namespace korvane::bake {
namespace {

// Each shelf is flat for 55% of its rise, then climbs smoothly to the next. With shelves of 2, a
// height of 3 gives 2, 3.55 gives 3 and 4 gives 4.
float Terraced(float height, float shelf) {
    return (std::floor(height / shelf) + glm::smoothstep(0.55f, 1.f, glm::fract(height / shelf))) * shelf;
}

float Reshaped(const TerrainFeature& feature, Vec2 point, float height) {
    const Region::Reading reading = feature.region.Measure(point, feature.edge);
    if (reading.distance >= feature.edge) return height;
    // Halfway through the edge the weight is 0.5: land at 4 brought to a level of 10 ends at 7.
    // With an edge of 0 the earlier tests settle every point, so smoothstep never gets two equal
    // limits.
    const float weight = reading.distance <= 0 ? 1 : 1 - glm::smoothstep(0.f, feature.edge, reading.distance);
    float target = (feature.levels ? reading.height : height) + feature.raise;
    if (feature.bumps != 0) target += feature.bumps * SmoothNoise(point / feature.bumpSize, feature.seed, 3);
    const float blended = glm::mix(height, target, weight);
    // Only the change is terraced, not the land below it. A rise of 5 with shelves of 2 becomes 4,
    // whatever the height it started from.
    return feature.terraces > 0 ? height + Terraced(blended - height, feature.terraces) : blended;
}

}  // namespace

float Patches::Cover(Vec2 point) const {
    constexpr float kBlur = 0.22f, kNoiseSpread = 1.3f;
    if (size <= 0) return 1;
    // The share shifts the noise: 0.5 leaves it alone, 1 adds 0.65 and 0 takes 0.65 away. The blur
    // softens the border of each blot.
    return glm::smoothstep(-kBlur, kBlur, SmoothNoise(point / size, seed, 2) + (share - 0.5f) * kNoiseSpread);
}

Terrain::Terrain(Vec2 size, float cell)
    : cells(glm::max(glm::round(size / cell), 1.f)), cell(cell), heights(IndexOf(cells) + 1) {}

void Terrain::Apply(TerrainFeature feature) {
    if (feature.levels || feature.raise != 0 || feature.bumps != 0) {
        for (int z = 0; z <= cells.y; ++z) {
            for (int x = 0; x <= cells.x; ++x) {
                float& height = heights[IndexOf({x, z})];
                height = Reshaped(feature, PointOf({x, z}), height);
            }
        }
    }
    // Kept even when it changes no height, since its paint, water, hole or clearing is read from
    // here.
    features.push_back(std::move(feature));
}

float Terrain::Height(Vec2 point) const {
    // Points beyond the map take the height of its nearest edge.
    const Vec2 place = glm::clamp((point + Size() / 2.f) / cell, Vec2(0), Vec2(cells));
    // At the far edge this steps back to the last cell, where the share becomes 1, so corner + 1
    // stays inside the grid.
    const glm::ivec2 corner = glm::min(glm::ivec2(place), cells - 1);
    const Vec2 share = place - Vec2(corner);
    const float near = heights[IndexOf(corner)], far = heights[IndexOf(corner + 1)];
    const float side = heights[IndexOf(corner + (share.x > share.y ? glm::ivec2(1, 0) : glm::ivec2(0, 1)))];
    // Goes from the near corner along one side, then across to the far corner. With near 0, side
    // 1, far 3 and shares 0.75 and 0.25 the height is 0.75 + 0.5 = 1.25.
    return near + (side - near) * std::max(share.x, share.y) + (far - side) * std::min(share.x, share.y);
}

Vec3 Terrain::Normal(Vec2 point) const {
    const Vec2 east(cell, 0), north(0, cell);
    return glm::normalize(
        Vec3(Height(point - east) - Height(point + east), 2 * cell, Height(point - north) - Height(point + north)));
}

std::pair<float, float> Terrain::Coverage(const TerrainFeature& feature, Vec2 point) const {
    constexpr float kSlopeBlur = 6, kRutWidth = 0.55f, kRutShade = 0.3f;
    const float distance = feature.region.Measure(point, feature.blur).distance;
    // Half the opacity lies right on the region's border, and the fade reaches half the blur to
    // either side.
    float cover = feature.opacity * (1 - glm::smoothstep(-feature.blur / 2, feature.blur / 2, distance));
    if (cover > 0) cover *= feature.patches.Cover(point);
    if (cover > 0 && feature.steeperThan > 0) {
        // Rounding can push the normal's y just over 1, where acos gives no number.
        const float slope = glm::degrees(std::acos(std::min(Normal(point).y, 1.f)));
        // With steeperThan 30, a slope of 24 degrees gets no paint, 30 gets half and 36 all of it.
        cover *= glm::smoothstep(-kSlopeBlur, kSlopeBlur, slope - feature.steeperThan);
    }
    if (cover <= 0 || feature.ruts <= 0) return {cover, 0};
    // Distance plus radius counts from the region's middle, so ruts 1.5 m apart are darkest 0.75 m
    // to each side of it.
    const float offRut = std::abs(distance + feature.region.Radius() - feature.ruts / 2);
    return {cover, kRutShade * (1 - glm::smoothstep(0.f, kRutWidth, offRut))};
}

Vec3 Terrain::ColorAt(Vec2 point) const {
    Vec3 color(0);
    for (const TerrainFeature& feature : features) {
        if (!feature.color) continue;
        const auto [cover, shade] = Coverage(feature, point);
        // Later features paint over earlier ones. Land that no feature colours stays black.
        color = glm::mix(color, *feature.color * (1 - shade), cover);
    }
    return color;
}

const Surface& Terrain::SurfaceAt(Vec2 point) const {
    // Searches from the last feature back, as the topmost paint decides. A feature counts where it
    // has at least half its own opacity: one of 0.4 needs a cover of 0.2.
    const auto found = std::find_if(features.rbegin(), features.rend(), [&](const TerrainFeature& feature) {
        return feature.surface && Coverage(feature, point).first >= feature.opacity / 2;
    });
    return found == features.rend() ? kSurfaces[0] : *found->surface;
}

float Terrain::Clearance(Vec2 point, float reach) const {
    for (const TerrainFeature& feature : features) {
        if (feature.clears || feature.cuts)
            reach = std::min(reach, feature.region.Measure(point, std::max(reach, 0.f)).distance);
    }
    return reach;
}

bool Terrain::IsCutNear(Vec2 point, float reach) const {
    return std::ranges::any_of(features, [&](const TerrainFeature& feature) {
        return feature.cuts && feature.region.Measure(point, reach).distance < reach;
    });
}

std::optional<Terrain::Water> Terrain::WaterNear(Vec2 point) const {
    std::optional<Water> water;
    float nearest = kInfinity;
    for (const TerrainFeature& feature : features) {
        if (!feature.water) continue;
        // Looks past the bank by two cells, so that faces crossing the shore find water at all
        // their corners. With an edge of 3 and cells of 2 that is 7 m.
        const float reach = feature.edge + 2 * cell;
        const Region::Reading reading = feature.region.Measure(point, reach);
        if (reading.distance >= std::min(reach, nearest)) continue;
        nearest = reading.distance;
        water = {reading.height, *feature.water};
    }
    return water;
}

Shell Terrain::Skin() const {
    Shell skin;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 point = PointOf({x, z});
            skin.points.emplace_back(point.x, heights[IndexOf({x, z})], point.y);
            // The last row and column give points but start no cell.
            if (x == cells.x || z == cells.y) continue;
            // Both faces share the diagonal from (x, z) to (x + 1, z + 1), the split that Height
            // assumes. Points are added in IndexOf's order, so the indices already hold for
            // corners yet to come.
            skin.faces.emplace_back(IndexOf({x, z}), IndexOf({x, z + 1}), IndexOf({x + 1, z + 1}));
            skin.faces.emplace_back(IndexOf({x, z}), IndexOf({x + 1, z + 1}), IndexOf({x + 1, z}));
        }
    }
    // Holes are cut last, when all faces are in place and the grid's numbering is no longer
    // needed.
    for (const TerrainFeature& feature : features) {
        if (feature.cuts)
            skin.Carve([&](Vec3 point) { return feature.region.Measure(Plan(point), 2 * cell).distance; });
    }
    return skin;
}

}  // namespace korvane::bake
