/*
 * Measures how far a point lies from a region's border, seen from above. The constructor groups up
 * to six consecutive pieces of the line into a circle, and Nearest skips a circle that cannot beat
 * the best distance so far. Measure then gives the distance its sign, takes off the radius, and
 * applies noise and inversion last.
 */
#include "bake/geometry/Region.h"

#include "bake/geometry/Noise.h"
#include "bake/geometry/Outline.h"

namespace korvane::bake {

Region::Region(std::vector<Vec3> line, float radius, bool isArea) : points(std::move(line)), radius(radius) {
    constexpr size_t kPiecesToARun = 6;
    if (isArea) std::ranges::transform(points, std::back_inserter(area), Plan);
    // Closes an area's outline. A lone point becomes a piece of no length, as a run needs two
    // ends.
    if (isArea || points.size() == 1) points.push_back(points.front());
    for (size_t first = 0; first + 1 < points.size(); first += kPiecesToARun) {
        const size_t last = std::min(first + kPiecesToARun, points.size() - 1);
        Run& run = runs.emplace_back(Run{Plan(points[first] + points[last]) / 2.f, 0, first, last});
        for (size_t i = first; i <= last; ++i) {
            run.radius = std::max(run.radius, glm::distance(run.centre, Plan(points[i])));
        }
    }
}

Region::Reading Region::Nearest(Vec2 point, float reach) const {
    Reading nearest{reach};
    for (const Run& run : runs) {
        if (glm::distance(point, run.centre) - run.radius >= nearest.distance) continue;
        for (size_t i = run.first; i < run.last; ++i) {
            const Vec2 span = Plan(points[i + 1] - points[i]);
            const float along = span == Vec2(0) ? 0 : glm::dot(point - Plan(points[i]), span) / glm::dot(span, span);
            const Vec3 foot = glm::mix(points[i], points[i + 1], glm::clamp(along, 0.f, 1.f));
            const float distance = glm::distance(point, Plan(foot));
            if (distance < nearest.distance) nearest = {distance, foot.y};
        }
    }
    return nearest;
}

Region::Reading Region::Measure(Vec2 point, float reach) const {
    constexpr float kWanderLength = 4;  // times `ragged`
    if (points.empty()) return {-std::numeric_limits<float>::max()};
    // When nothing is nearer, this limit itself comes back as the distance. Less the radius it is
    // still more than `reach + ragged`, so the noise below leaves it alone.
    Reading reading = Nearest(point, radius + reach + 2 * ragged + 1);
    if (OutlineContains(area, point)) reading.distance = -reading.distance;
    reading.distance -= radius;
    if (ragged > 0 && std::abs(reading.distance) < reach + ragged) {
        reading.distance += ragged * SmoothNoise(point / (ragged * kWanderLength), 0, 2);
    }
    if (inverted) reading.distance = -reading.distance;
    return reading;
}

}  // namespace korvane::bake
