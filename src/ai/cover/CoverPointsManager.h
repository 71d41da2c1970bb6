#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

class CoverParent;

/// The scene's register of cover spots: those that are active when it starts.
class CoverPointsManager : public Component {
public:
    static Ref<CoverPointsManager> Instance() { return instance; }

    List<Ref<CoverParent>> coverPoints;
    LayerMask searchMask;  ///< what blocks a spot's view

    /// The nearest free spot on the soldier's side of the way to the target, with a view of both within `shootRange`.
    /// With `overrideLogic`, simply the nearest free one. It is not claimed.
    Ref<CoverParent> CoverValidAndAvailable(Vec3 aiPosition, Vec3 targetPosition, float shootRange,
                                            bool overrideLogic) const;
    /// Also destroys the spot's parent, which groups it with its prop.
    void RemoveCoverPoint(Ref<CoverParent> cp);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    static inline Ref<CoverPointsManager> instance;
};

}  // namespace korvane
