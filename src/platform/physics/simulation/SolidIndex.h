#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/geometry/Convex.h"
#include "platform/physics/simulation/LayerMatrix.h"

namespace korvane {

class Solid;

struct SolidImpact : Impact {
    Solid* solid = nullptr;
};

/// Finds colliders by place. Each layer has a tree and a queue of its own, so a question costs nothing for the
/// layers that it leaves out, however much moves on them. Masks have one bit for each layer.
class SolidIndex {
public:
    using Filter = std::function<bool(const Solid&)>;

    /// The solid will be synced before its layer is next searched.
    void Queue(Solid& solid);
    void Update(Solid& solid);
    void Remove(Solid& solid);

    /// Those whose bounds touch the box, by serial.
    std::vector<Solid*> Within(const Aabb& box, uint32_t mask);
    /// The first that a sphere or capsule meets; a sphere of no size is a ray. `direction` is of unit length.
    std::optional<SolidImpact> Cast(const Convex& probe, const btVector3& direction, float reach, uint32_t mask,
                                    const Filter& accept = {}, StartInside startInside = StartInside::Ignore);

private:
    struct Layer {
        btDbvt tree;
        std::vector<Solid*> queue;
    };

    template <class Search>
    std::vector<Solid*> Collect(uint32_t mask, const Search& search);
    static void CatchUp(Layer& layer);

    std::array<Layer, kLayerCount> layers;
    uint32_t usedLayers = 0;
    btNodeStack stack;
};

}  // namespace korvane
