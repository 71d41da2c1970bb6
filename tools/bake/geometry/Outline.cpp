/*
 * Works on flat outlines and on lines in space. Outlines are closed implicitly from the last point
 * to the first and may turn either way: Triangulate and InsetOutline take the sign of SignedArea
 * as `sense` and multiply by it, so one test serves both windings. The line functions walk a path
 * by span or by length and keep its end points.
 */
#include "bake/geometry/Outline.h"

namespace korvane::bake {
namespace {

// Twice the signed area of the triangle; positive when c lies to the left of the way from a to b.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, glm::uvec3 corner, float sense) {
    const Vec2 a = outline[corner.x], b = outline[corner.y], c = outline[corner.z];
    // A corner that is straight or turns inwards cannot be cut off.
    if (Turning(a, b, c) * sense <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = outline[index];
        // Points are compared by place, not index, so a second point lying on one of the corners
        // does not block the ear. A point on an edge does.
        return p != a && p != b && p != c && Turning(a, b, p) * sense >= 0 && Turning(b, c, p) * sense >= 0 &&
               Turning(c, a, p) * sense >= 0;
    });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    // Fans out from the first point. Parts outside a concave outline are counted with the opposite
    // sign and cancel; fewer than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turning(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

std::vector<glm::uvec3> Triangulate(std::span<const Vec2> outline) {
    const float sense = SignedArea(outline) < 0 ? -1 : 1;
    std::vector<uint32_t> left;
    for (uint32_t i = 0; i < outline.size(); ++i) {
        // Drops a point that equals its successor, including a last point that repeats the first,
        // since such a corner has no area.
        if (outline[i] != outline[(i + 1) % outline.size()]) left.push_back(i);
    }
    std::vector<glm::uvec3> triangles;
    while (left.size() >= 3) {
        const auto cornerAt = [&](size_t i) {
            return glm::uvec3(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        };
        size_t ear = 0;
        while (ear < left.size() && !IsEar(outline, left, cornerAt(ear), sense)) ++ear;
        if (ear == left.size()) break;  // only a sliver is left
        triangles.push_back(cornerAt(ear));
        // Each ear takes one point away, so a square gives two triangles.
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    const float sense = SignedArea(outline) < 0 ? -1 : 1;
    const auto inward = [&](Vec2 from, Vec2 to) {
        // A repeated point has no edge direction; its zero normal leaves the shift to the other
        // edge.
        return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * sense;
    };
    std::vector<Vec2> inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges by the full distance: a square corner shifts by
        // `distance` along each axis. The lower limit keeps sharp corners from shooting off, at
        // about 2.24 times `distance` at most. There is one point out for each point in.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

bool OutlineContains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counting only one end as above makes a corner at the point's height count once, and
        // rules out level edges before the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Vec3> CurveThrough(std::span<const Vec3> points, int steps) {
    if (steps <= 1 || points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // Tangents as long as their own span keep short spans beside long ones from looping.
        const auto tangent = [&](Vec3 along) {
            return along == Vec3(0) ? along : glm::normalize(along) * glm::distance(from, to);
        };
        // The end points stand in for their missing neighbours, so the curve starts and ends along
        // its first and last spans.
        const Vec3 leaving = tangent(to - points[i > 0 ? i - 1 : 0]);
        const Vec3 arriving = tangent(points[std::min(i + 2, points.size() - 1)] - from);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), u = 1 - t;
            // A cubic Hermite span, which starts on `from`; its end is left to the next span, and
            // the last point is added after the loop. Four points at 5 steps give 3 * 5 + 1 = 16.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * t * u);
        }
    }
    curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> EvenlyAlong(std::span<const Vec3> line, float every) {
    std::vector<float> reached{0};
    for (size_t i = 1; i < line.size(); ++i) reached.push_back(reached.back() + Distance(line[i - 1], line[i]));
    // Rounds to whole gaps: 10 m at every 3 m gives 3 gaps, so 4 points 3.33 m apart. The line
    // needs at least two points.
    const int gaps = std::max(RoundToInt(reached.back() / every), 1);
    std::vector<Vec3> points;
    size_t span = 1;
    for (int i = 0; i <= gaps; ++i) {
        const float distance = reached.back() * static_cast<float>(i) / static_cast<float>(gaps);
        while (span + 1 < line.size() && reached[span] < distance) ++span;
        points.push_back(Lerp(line[span - 1], line[span], InverseLerp(reached[span - 1], reached[span], distance)));
    }
    return points;
}

float SpreadValue(std::span<const float> values, float share) {
    // For values 1, 2, 4 a share of 0.75 gives place 1.5 and so 3. The values must not be empty,
    // or the size wraps.
    const float place = glm::clamp(share, 0.f, 1.f) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(values[index], values[std::min(index + 1, values.size() - 1)], glm::fract(place));
}

}  // namespace korvane::bake
