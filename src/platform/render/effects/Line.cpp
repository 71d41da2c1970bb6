/*
 * Makes a ribbon from the points, blending width and colour from the first to the last.
 */
#include "platform/render/effects/Line.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Line,
                  FIELDS(material, tint, pictureOffset, points, local, startWidth, endWidth, startColor, endColor));

void Line::Collect(DrawList& list) const {
    // Also keeps the divisor below from being 0.
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // The ribbon's size is the current point's index, so five points give 0, 0.25, 0.5, 0.75
        // and 1.
        const float along = static_cast<float>(ribbon.size()) / (points.size() - 1);
        ribbon.push_back({local ? Object().PointToWorld(point) : point, Lerp(startWidth, endWidth, along),
                          Lerp(startColor, endColor, along)});
    }
    list.BeginSprites(*this, ribbon[ribbon.size() / 2].position);
    list.AddRibbon(ribbon);
}

}  // namespace korvane
