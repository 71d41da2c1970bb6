#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/detail/Crowd.h"
#include "platform/navigation/detail/NavMap.h"
#include "platform/navigation/detail/Obstacles.h"

namespace korvane {

/// The scene's navigation mesh with all that stands and walks on it.
class NavWorld : public Referable {
public:
    NavWorld();

    static NavWorld& Get();

    void Open(NavSurface& newSurface);
    void Close(const NavSurface& oldSurface);
    /// Null without a mesh. An obstacle that has just been enabled counts at once, any other change by the next frame.
    NavMap* Map();
    void ReviewObstacles();

    Obstacles obstacles;
    Crowd crowd;

private:
    void Update();
    void FollowSurface();

    Ref<NavSurface> surface;
    Vec3 surfaceAtOpen{};
    std::unique_ptr<NavMap> map;
};

}  // namespace korvane
