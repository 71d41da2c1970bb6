#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

class NavMap;

/// Keeps the polygons closed that the colliders of obstacles stand on.
class Obstacles {
public:
    /// For as long as the collider exists.
    void Watch(Collider& collider);
    bool HasNews() const { return news; }
    /// Only colliders on `layers` count.
    void Update(NavMap& map, LayerMask layers);
    void ForgetGround();

private:
    struct Watched {
        Ref<Collider> collider;
        std::optional<Bounds> standing;  ///< where it was when `closes` was worked out
        std::vector<uint32_t> closes;
    };

    /// Answers whether anything changed.
    static bool Review(Watched& obstacle, const NavMap& map, LayerMask layers);

    std::vector<Watched> watched;
    bool news = false;
};

}  // namespace korvane
