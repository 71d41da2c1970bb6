#pragma once

#include <deque>

#include "platform/render/Renderer.h"

namespace korvane {

/// A ribbon along the way that its object came in the last `time` seconds. Enabling it starts a new one.
class Trail : public Renderer {
public:
    float time = 0.3f;  ///< 0 or less shows nothing
    float startWidth = 0.05f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};

    void Clear();

    void Collect(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    std::deque<Point> points;  ///< newest first
};

}  // namespace korvane
