#pragma once

#include "platform/render/Renderer.h"

namespace korvane {

/// A ribbon through given points that always faces the camera: a laser, a rope, a grenade's arc.
class Line : public Renderer {
public:
    std::vector<Vec3> points;
    bool local = true;  ///< whether the points are in the object's space or the world's
    float startWidth = 0.03f;
    float endWidth = 0.03f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void Collect(DrawList& list) const override;
};

}  // namespace korvane
