#pragma once

#include "platform/render/Renderer.h"

namespace korvane {

/// A flat picture across its object's up axis, with its top towards the forward axis: a bullet mark, a scorch, a
/// map marker, a leaf of a muzzle flash. It is seen from both sides and scales with its object.
class Decal : public Renderer {
public:
    Vec2 size{0.2f, 0.2f};

    void Collect(DrawList& list) const override;
};

}  // namespace korvane
