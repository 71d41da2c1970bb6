#pragma once

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

/// Asks the baker for a navigation mesh of the scene, and puts it to use. A scene has one at most.
class NavSurface : public Component {
public:
    static constexpr int kSolidWorld = 10;
    static constexpr int kBreakableProps = 19;

    NavMesh mesh;   ///< set by the baker
    Vec3 center{};  ///< of the part of the world to cover
    Vec3 size{};    ///< all of it when zero
    LayerMask ground{kSolidWorld};
    LayerMask obstacles{kBreakableProps};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
