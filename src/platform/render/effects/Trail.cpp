/*
 * Records where its object has been, once a frame, and turns those points into a ribbon when the
 * renderers are collected. Points are timestamped and newest first, so age grows along the deque;
 * disabling empties it.
 */
#include "platform/render/effects/Trail.h"

#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Trail, FIELDS(material, tint, time, startWidth, endWidth, startColor, endColor), OPERATIONS(Clear));

void Trail::Clear() { points.clear(); }

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateFrame() {
    if (points.empty() || points.front().position != Position()) points.push_front({Position(), Time::Now()});
    // One point beyond the trail's end stays, for the end to slide towards.
    while (points.size() > 2 && Time::Now() - points[points.size() - 2].time >= time) points.pop_back();
}

void Trail::Collect(DrawList& list) const {
    if (time <= 0 || points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    float lastAge = 0;
    for (const Point& point : points) {
        const float age = (Time::Now() - point.time) / time;
        if (age >= 1 && ribbon.empty()) return;
        // Ages 0.8 and 1.2 give an InverseLerp of 0.5, so the ribbon ends halfway between the two
        // points.
        const Vec3 at =
            age > 1 ? Lerp(ribbon.back().position, point.position, InverseLerp(lastAge, age, 1)) : point.position;
        ribbon.push_back({at, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
        if (age >= 1) break;
        lastAge = age;
    }
    list.BeginSprites(*this, Position());
    list.AddRibbon(ribbon);
}

}  // namespace korvane
