#pragma once

#include <array>
#include <functional>

#include "bake/geometry/Lighting.h"
#include "bake/model/Rig.h"
#include "bake/model/Style.h"

namespace korvane::bake {

/// One shape, where it stands in the finished model or place.
struct Piece {
    /// For each level of detail, in the shape's own space.
    std::array<Shell, kDetailLevels> shells;
    Style style;
    Mat4 matrix{1};
    /// The origin of the model that it belongs to, which the wind does not move.
    Vec3 root = kZero;
    /// Along which `color` fades to `top`.
    Vec3 fade = kUp;
    uint32_t seed = 0;

    Shell Placed() const { return Moved(shells[0], matrix); }
    bool IsSolid() const { return style.solidity.value_or(Solidity::None) != Solidity::None; }
};

/// Everything that the shapes of a model or a place come to.
struct Assembly {
    Job& job;
    Rig rig;
    std::vector<Piece> pieces;
    std::vector<FixedLamp> lamps;
    /// The height of a place's terrain.
    std::function<float(Vec2)> land;
    std::vector<RayTree> floors;

    /// The highest of the land and the floors so far.
    std::optional<float> Ground(Vec2 point) const;
};

/// Where, and in what style, the next shape goes.
struct Site {
    Assembly* assembly = nullptr;
    /// The file and the rig of the model whose shapes are being read.
    Node file;
    const Rig* rig = nullptr;
    Mat4 matrix{1};
    Vec3 root = kZero;
    Style style;
    uint32_t seed = 0;
    bool sidesSwapped = false;
    int depth = 0;

    Palette Colors() const { return {&assembly->job, file["palette"]}; }
    /// This site with the style keys of `node`, which may be absent.
    Site Styled(const Node& node) const;
    Site Placed(const Mat4& inner) const;
    /// For one of several things made here, so that each throws its own dice.
    Site Numbered(size_t number) const;

    void Add(std::array<Shell, kDetailLevels> shells, Vec3 fade = kUp) const;
    void Add(const Shell& shell) const { Add({shell, shell, shell}); }

    /// `point` moved up or down until it is `lift` above the ground, or above this site's own floor where there is
    /// none.
    Vec3 OnGround(Vec3 point, float lift = 0) const;
    /// `[x, y, z]`, where y may be `~` or `~+1.5`, or `[x, z]` on the ground, or the name of a bone.
    Vec3 ReadPoint(const Node& point) const;
    std::vector<Vec3> ReadPoints(const Node& points, size_t least) const;
};

/// How far above the ground a point wants to be, if it leaves its height to the ground.
std::optional<float> ReadLift(const Node& point);

/// Adds one shape of content with all its copies.
void AddShape(const Node& shape, const Site& site);
/// Adds all the shapes of a model, in its own style.
void AddModel(const ModelSource& source, Site site);
/// The keys that a model's definition may have.
KeyList ModelKeys();

}  // namespace korvane::bake
