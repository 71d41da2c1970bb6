/*
 * Draws a place from above by casting one ray down for each pixel. MapPainter first gathers solid
 * pieces and planted solids into one shell with a colour for each face, then answers ColorAt from
 * that shell, the water or the terrain. DrawMap spreads the area over a square picture, so an
 * oblong area is stretched.
 */
#include "bake/model/Painting.h"
#include "bake/place/Place.h"

namespace korvane::bake {
namespace {

constexpr int kMapPixels = 512;
constexpr Vec3 kVoid{0.05f, 0.06f, 0.06f}, kObstacle{0.8f, 0.8f, 0.72f}, kMapWater{0.2f, 0.42f, 0.52f};
constexpr float kGroundShade = 0.68f;  // dark enough for markers and buildings to stand out

/// Solid things are pale, floors keep their colour, and plants are left out.
class MapPainter {
public:
    explicit MapPainter(const Place& place)
        : terrain(place.terrain.get()),
          ceiling(ReadNumber(place.settings["area"]["ceiling"], 500)),
          tree(Gather(place)) {}

    Vec3 ColorAt(Vec2 point) const {
        const float land = terrain ? terrain->Height(point) : -kInfinity;
        // The ray starts at the ceiling and ends at the land, so things buried in the ground do
        // not show. Without land below the ceiling it has no end.
        if (const auto hit =
                tree.Cast({point.x, ceiling, point.y}, -kUp, ceiling - (land < ceiling ? land : -kInfinity))) {
            // Hitting a face from behind means that the ray began inside something solid that
            // rises through the ceiling.
            return hit->fromBehind ? kObstacle : colors[hit->triangle];
        }
        if (!terrain || land > ceiling) return kVoid;
        if (const auto water = terrain->WaterNear(point); water && water->height > land) return kMapWater;
        // Level ground gives 1; slopes facing -x and +z come out lighter.
        const float relief = Dot(terrain->Normal(point), Vec3(-0.6f, 1, 0.6f));
        return terrain->ColorAt(point) * kGroundShade * Clamp(relief, 0.4f, 1.3f);
    }

private:
    Shell Gather(const Place& place) {
        Shell all;
        for (const Piece& piece : place.assembly.pieces) {
            if (piece.style.solidity != Solidity::Solid) continue;
            all.Add(piece.Placed());
            const Vec3 own = piece.style.color;
            // Resizing fills just the new entries, so the faces added by this piece get its colour
            // and earlier ones keep theirs.
            colors.resize(all.faces.size(), piece.style.isFloor ? own * kGroundShade : Lerp(own, kObstacle, 0.7f));
        }
        for (const auto& [tag, shell] : place.PlantedSolids()) all.Add(shell);
        colors.resize(all.faces.size(), kObstacle / 2.f);
        return all;
    }

    const Terrain* terrain;
    float ceiling;
    // Must be declared before `tree`: members are set up in this order, and Gather fills the
    // colours while `tree` is being made.
    std::vector<Vec3> colors;
    RayTree tree;
};

}  // namespace

PictureData DrawMap(const Place& place) {
    const MapPainter painter(place);
    PictureData picture(kMapPixels, kMapPixels);
    const std::span pixels = picture.Edit();
    for (int i = 0; i < std::ssize(pixels); ++i) {
        // Rows are counted from the bottom, so the first pixel row takes the largest z: 511.5 /
        // 512 of the way up.
        const Vec2 share =
            (Vec2(i % kMapPixels, kMapPixels - 1 - i / kMapPixels) + 0.5f) / static_cast<float>(kMapPixels);
        pixels[i] = PackColor({painter.ColorAt(place.area.Min() + share * place.area.Size()), 1});
    }
    return picture;
}

}  // namespace korvane::bake
