#pragma once

#include "bake/geometry/Shell.h"

// The shapes that models are made of. Each is centred on the origin, with its axis along y.
namespace korvane::bake {

/// `taper` scales the top in x and z, and `lean` shifts it.
Shell BoxShell(Vec3 size, float bevel = 0, Vec2 taper = Vec2(1), Vec2 lean = Vec2(0));

/// Spins (radius, y) points round the y axis. A profile that rises on the outside looks outwards.
Shell LatheShell(std::span<const Vec2> profile, int sides, float arcDegrees = 360);

/// The (radius, y) points of a circle's arc. 0 degrees is its outermost point and 90 its top.
std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

/// A ball of radius 1 made of even triangles: 8 at -1 facets, 20 at 0, and four times as many with each one more.
Shell FacetedBall(int facets);

/// An (x, z) outline, given thickness along y.
Shell ExtrudedShell(std::span<const Vec2> outline, float depth, float bevel);

/// `radii` are spread along the path.
Shell TubeShell(std::span<const Vec3> path, std::span<const float> radii, int sides, bool lids);

struct LoftSection {
    Vec3 centre;
    Vec2 size;
};

/// `roundness` goes from 0 for rectangular sections to 1 for oval ones.
Shell LoftShell(std::span<const LoftSection> sections, float roundness, int sides, bool lids);

struct LeafForm {
    float length = 1;
    float width = 0.2f;
    float bendDegrees = 0;
    float foldDegrees = 0;
    int steps = 4;
    bool teeth = false;
    /// A strip of even width, for a material whose picture has the leaf's outline.
    bool pictured = false;
};

/// The upper side of a leaf that grows from the origin along z.
Shell LeafShell(const LeafForm& form);

/// An upright picture that stands on the origin and faces z, lit like the ground under it.
Shell CardShell(Vec2 size);

/// `count` pictures of that size, spread through a ball with those radii and lit like the ball.
Shell CrownShell(Vec3 radii, int count, float cardSize, uint32_t seed);

}  // namespace korvane::bake
