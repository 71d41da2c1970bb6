/*
 * Builds the basic shapes as shells. Many are laid out as hoops, rings with the same number of
 * points in matching order, which SkinHoops joins into a surface. Balls are refined face by face,
 * while leaves with teeth and crowns are put together from single pieces. Shapes with random parts
 * draw them from a seed, so the same arguments give the same shape.
 */
#include "bake/geometry/Primitives.h"

#include "bake/geometry/Noise.h"
#include "bake/geometry/Outline.h"

namespace korvane::bake {
namespace {

float Share(size_t index, size_t count) { return static_cast<float>(index) / static_cast<float>(count); }

/// The points of a circle, turned so that its sides and not its corners face the axes.
Vec2 OnCircle(int index, int sides) {
    // The half step puts the corners of a four-sided ring at 45, 135, 225 and 315 degrees, so its
    // flat sides lie at 0.71 of the radius.
    const float angle = glm::radians(360 * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides));
    return {std::cos(angle), std::sin(angle)};
}

Hoop Raised(std::span<const Vec2> outline, float y) {
    Hoop hoop;
    for (const Vec2 point : outline) hoop.emplace_back(point.x, y, point.y);
    return hoop;
}

// Always gives eight points. With a cut of 0 they coincide in pairs, so a sharp rectangle can
// still be joined to a cut one.
Hoop CutRectangle(Vec2 half, float cut, float y) {
    const float x = half.x, z = half.y;
    const Vec2 corners[] = {{x, z - cut},  {x - cut, z},  {cut - x, z},  {-x, z - cut},
                            {-x, cut - z}, {cut - x, -z}, {x - cut, -z}, {x, cut - z}};
    return Raised(corners, y);
}

Shell Octahedron() {
    const Vec2 profile[] = {{0, -1}, {1.2f, 0}, {0, 1}};  // wider than the ball, to keep its bulk
    return LatheShell(profile, 4);
}

Shell Icosahedron() {
    constexpr int kSides = 5;
    // Height 0.447 and radius 0.894 square to 0.2 and 0.8, which puts both rings on the unit ball.
    const float height = 1 / std::sqrt(5.f), radius = 2 * height;
    // The poles are hoops too, with all five points in one place, so that every hoop has the same
    // count.
    Hoop hoops[] = {Hoop(kSides, Vec3(0, -1, 0)), {}, {}, Hoop(kSides, Vec3(0, 1, 0))};
    for (int i = 0; i < kSides; ++i) {
        // Odd and even tenths of the circle set the two rings 36 degrees apart, each point facing
        // the middle of a side.
        const Vec2 lower = OnCircle(2 * i + 1, 2 * kSides) * radius, upper = OnCircle(2 * i, 2 * kSides) * radius;
        hoops[1].emplace_back(lower.x, -height, lower.y);
        hoops[2].emplace_back(upper.x, height, upper.y);
    }
    return SkinHoops(hoops, {.lids = false});
}

Shell Quartered(const Shell& ball) {
    Shell finer;
    for (const glm::uvec3 face : ball.faces) {
        const auto first = static_cast<uint32_t>(finer.points.size());
        for (int i = 0; i < 3; ++i) {
            finer.points.push_back(ball.points[face[i]]);
            // Pushes the middle of the edge out onto the unit ball; without this the faces would
            // be split but stay flat.
            finer.points.push_back(glm::normalize(ball.points[face[i]] + ball.points[face[(i + 1) % 3]]));
        }
        // Corners sit at 0, 2, 4 and the middles after them at 1, 3, 5. This cuts off the corners
        // as (0, 1, 5), (2, 3, 1) and (4, 5, 3); the middles then form the fourth face.
        for (uint32_t i = 0; i < 6; i += 2) finer.AddFace(first + i, first + i + 1, first + (i + 5) % 6);
        finer.AddFace(first + 1, first + 3, first + 5);
    }
    return finer;
}

/// Widest a little before the middle, and pointed at both ends.
float LeafWidthAt(float share) { return share < 1 ? std::sin(kPi * std::pow(share, 0.75f)) : 0; }

}  // namespace

Shell BoxShell(Vec3 size, float bevel, Vec2 taper, Vec2 lean) {
    const Vec3 half = size / 2.f;
    const Vec2 plan(half.x, half.z);
    // Less than the smallest half size, so that the two middle hoops keep their order: a board 0.2
    // thick gets at most 0.09.
    bevel = std::min(bevel, 0.9f * std::min({half.x, half.y, half.z}));
    // The end hoops are smaller but uncut, the middle ones full size with cut corners, so the
    // bevel runs round the edges and down the corners.
    const Hoop hoops[] = {CutRectangle(plan - bevel, 0, -half.y), CutRectangle(plan, bevel, bevel - half.y),
                          CutRectangle(plan, bevel, half.y - bevel), CutRectangle(plan - bevel, 0, half.y)};
    Shell shell = SkinHoops(hoops);
    for (Vec3& point : shell.points) {
        // 0 at the bottom and 1 at the top, so the bottom stays put while the top gets the full
        // taper and lean. A box without height counts as all bottom.
        const float share = size.y > 0 ? point.y / size.y + 0.5f : 0;
        const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, share) + lean * share;
        point = {moved.x, point.y, moved.y};
    }
    return shell;
}

Shell LatheShell(std::span<const Vec2> profile, int sides, float arcDegrees) {
    const bool whole = arcDegrees >= 360;
    std::vector<Hoop> hoops;
    for (const Vec2 point : profile) {
        Hoop& hoop = hoops.emplace_back();
        // An open arc needs a point at both ends: 90 degrees in 3 sides puts points at 0, 30, 60
        // and 90. A full turn is closed by wrapping instead.
        for (int i = 0; i < (whole ? sides : sides + 1); ++i) {
            const float angle = glm::radians(arcDegrees) * Share(i, sides);
            const Vec2 way = whole ? OnCircle(i, sides) : Vec2(std::cos(angle), std::sin(angle));
            hoop.emplace_back(way.x * point.x, point.y, way.y * point.x);
        }
    }
    return SkinHoops(hoops, {.lids = false, .wrap = whole});
}

std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float degrees = glm::mix(fromDegrees, toDegrees, Share(i, steps)), angle = glm::radians(degrees);
        // The cosine of 90 degrees is not quite 0 in floating point and would leave a tiny ring.
        const float outward = std::abs(degrees) == 90 ? 0 : std::cos(angle);  // a pole is exactly one point
        profile.push_back(centre + radius * Vec2(outward, std::sin(angle)));
    }
    return profile;
}

Shell FacetedBall(int facets) {
    if (facets < 0) return Octahedron();
    // Each step up cuts every face of the ball before it into four.
    return facets == 0 ? Icosahedron() : Quartered(FacetedBall(facets - 1));
}

Shell ExtrudedShell(std::span<const Vec2> outline, float depth, float bevel) {
    std::vector<Vec2> edge(outline.begin(), outline.end());
    // Gives every outline the same winding, so that the faces of the shell do not depend on how
    // the caller ordered the points.
    if (SignedArea(edge) < 0) std::ranges::reverse(edge);
    const float half = depth / 2;
    bevel = std::min(bevel, 0.9f * half);
    // Has one point for each point of `edge`, as the hoops need to match.
    const std::vector<Vec2> face = InsetOutline(edge, bevel);
    const Hoop hoops[] = {Raised(face, -half), Raised(edge, bevel - half), Raised(edge, half - bevel),
                          Raised(face, half)};
    return SkinHoops(hoops);
}

Shell TubeShell(std::span<const Vec3> path, std::span<const float> radii, int sides, bool lids) {
    std::vector<Hoop> hoops;
    // Being zero, it fails the length test in the first round, which then picks a starting axis.
    // The same test picks a new one if the path turns along `across`.
    Vec3 across(0);
    for (size_t i = 0; i < path.size(); ++i) {
        // Inner hoops face from the point before to the point after, which halves each bend; the
        // ends use their only neighbour. The path needs at least two points, and these must
        // differ.
        const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // Carrying the last hoop's frame along keeps the tube from twisting.
        if (glm::length(glm::cross(across, along)) < 0.01f)
            across = std::abs(along.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const Vec3 third = glm::normalize(glm::cross(across, along));
        across = glm::cross(along, third);
        // Radii are spread by point number, not by length: with radii 2 and 1, the third of five
        // points gets 1.5.
        const float radius = SpreadValue(radii, Share(i, path.size() - 1));
        Hoop& hoop = hoops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 way = OnCircle(side, sides) * radius;
            hoop.push_back(path[i] + across * way.x + third * way.y);
        }
    }
    return SkinHoops(hoops, {.lids = lids});
}

Shell LoftShell(std::span<const LoftSection> sections, float roundness, int sides, bool lids) {
    std::vector<Vec2> form;
    Vec2 reach(0);
    for (int side = 0; side < sides; ++side) {
        const Vec2 way = OnCircle(side, sides);
        // A power of 1 keeps the circle; smaller ones push the points out towards the corners of a
        // square. The lower limit stops short of 0, where all points would land on corners.
        form.push_back(glm::sign(way) * glm::pow(glm::abs(way), Vec2(std::max(roundness, 0.05f))));
        reach = glm::max(reach, glm::abs(form.back()));
    }
    std::vector<Hoop> hoops;
    for (const LoftSection& section : sections) {
        Hoop& hoop = hoops.emplace_back();
        for (const Vec2 way : form) {
            // Dividing by the furthest reach on each axis makes the section exactly as wide as its
            // size, whatever the number of sides.
            const Vec2 point = way / reach * section.size / 2.f;
            hoop.push_back(section.centre + Vec3(point.x, 0, point.y));
        }
    }
    // Hoops have to run upwards, or the faces would turn the other way.
    if (sections.front().centre.y > sections.back().centre.y) std::ranges::reverse(hoops);
    return SkinHoops(hoops, {.lids = lids});
}

Shell LeafShell(const LeafForm& form) {
    const float step = form.length / static_cast<float>(form.steps), fold = glm::radians(form.foldDegrees);
    Shell shell;
    std::vector<Hoop> ribs;
    Vec3 spine(0);
    for (int i = 0; i <= form.steps; ++i) {
        // Takes the bend at the middle of each step: 90 degrees over 3 steps gives 15, 45 and 75.
        const float droop = glm::radians(form.bendDegrees) * Share(2 * i + 1, 2 * form.steps);
        const Vec3 along(0, -std::sin(droop), std::cos(droop)), up(0, along.z, -along.y);
        // Teeth start one share in, because the width at share 0 is 0 and the first pair would
        // vanish.
        const float share = form.teeth ? Share(i + 1, form.steps + 1) : Share(i, form.steps);
        const float half = form.width / 2 * (form.pictured ? 1 : LeafWidthAt(share));
        const Vec3 out(half * std::cos(fold), 0, 0), edge = spine + up * half * std::sin(fold);
        const Vec3 next = spine + along * step;
        if (!form.teeth) {
            // A flat leaf needs no spine point; a folded one creases along it.
            ribs.push_back(fold == 0 ? Hoop{edge - out, edge + out} : Hoop{edge - out, spine, edge + out});
        } else if (i < form.steps) {
            const Vec3 swept = edge + along * (step / 2 + half * 0.6f);
            shell.AddPolygon(std::array{spine, next, swept + out});
            // The spine edge is reversed for the mirrored side, so both teeth face the same way.
            shell.AddPolygon(std::array{next, spine, swept - out});
        }
        spine = next;
    }
    if (form.teeth) return shell;
    shell = SkinHoops(ribs, {.lids = false, .wrap = false});
    // Reads the points as rows of `across`, one row a rib, so it relies on the skin keeping the
    // ribs' order. The picture's bottom, v = 1, lies at the stem.
    for (size_t i = 0, across = ribs[0].size(); form.pictured && i < shell.points.size(); ++i) {
        shell.uvs.emplace_back(Share(i % across, across - 1), 1 - Share(i / across, form.steps));
    }
    return shell;
}

Shell CardShell(Vec2 size) {
    const float half = size.x / 2;
    return {.points = {{-half, 0, 0}, {half, 0, 0}, {half, size.y, 0}, {-half, size.y, 0}},
            .faces = {{0, 1, 2}, {0, 2, 3}},
            .uvs = {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
            .normals = std::vector(4, Vec3(0, 1, 0))};
}

Shell CrownShell(Vec3 radii, int count, float cardSize, uint32_t seed) {
    constexpr float kSkywardLean = 0.35f;
    RandomStream dice(seed);
    Shell crown;
    for (int i = 0; i < count; ++i) {
        // Heights run from nearly 1 down to nearly -0.7, leaving the underside bare: 10 cards go
        // from 0.915 to -0.615.
        const Vec3 out = SpiralDirection(i, 1 - 1.7f * Share(2 * i + 1, 2 * count));
        const Vec3 facing = glm::normalize(out + Within(dice, Vec3(0.5f)));
        // The random vector only serves to roll the card about `facing`.
        const Vec3 side = glm::normalize(glm::cross(Within(dice, Vec3(1)), facing)), up = glm::cross(facing, side);
        const Vec3 centre = out * radii * dice.Range(0.5f, 0.8f);
        Shell card = CardShell(Vec2(cardSize));
        for (size_t corner = 0; corner < card.points.size(); ++corner) {
            Vec3& point = card.points[corner];
            // The root softens the squashing: radii of 2, 1, 2 shrink the cards to 0.71 in height,
            // not to half.
            const Vec3 flattening = glm::sqrt(radii / std::max({radii.x, radii.y, radii.z}));
            // A card stands on its lower edge, so half its size is taken off to centre it.
            point = centre + (side * point.x + up * (point.y - cardSize / 2)) * flattening;
            // Normals follow the crown's rounded form, tilted up, rather than each card's plane,
            // so the cards are shaded as one mass. This uses the point just moved, so it must come
            // second.
            card.normals[corner] = glm::normalize(glm::normalize(point / radii) + Vec3(0, kSkywardLean, 0));
        }
        crown.Add(card);
    }
    return crown;
}

}  // namespace korvane::bake
