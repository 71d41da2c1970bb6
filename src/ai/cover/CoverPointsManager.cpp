/*
 * Collects the scene's cover spots at the start and searches them on request. The search only
 * reads: claiming is left to the caller, and a claimed spot drops out of later searches until it
 * is released.
 */
#include "ai/cover/CoverPointsManager.h"

#include "ai/cover/CoverParent.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(CoverPointsManager, FIELDS(coverPoints, searchMask));

void CoverPointsManager::OnStart() {
    for (const Ref<SceneObject>& spot : FindAllWithTag(Tags::kCoverPoint))
        coverPoints.push_back(spot->Get<CoverParent>());
}

Ref<CoverParent> CoverPointsManager::CoverValidAndAvailable(Vec3 aiPosition, Vec3 targetPosition, float shootRange,
                                                            bool overrideLogic) const {
    Ref<CoverParent> best;
    float nearest = kInfinity;
    for (const Ref<CoverParent>& spot : coverPoints) {
        // An entry can be null, for instance for a tagged object without a CoverParent.
        if (!spot || spot->occupied) continue;
        const float walk = Distance(aiPosition, spot->Position());
        if (walk >= nearest) continue;

        // With soldier and target 20 apart, a spot 6 from him and 15 from the target passes. One
        // 12 from him and 9 from the target fails, being nearer to the target.
        const bool between =
            walk < Distance(targetPosition, aiPosition) && walk < Distance(targetPosition, spot->Position());
        if (overrideLogic ||
            (between && spot->CanSeeTarget(shootRange, targetPosition) && spot->CanSeeTarget(shootRange, aiPosition))) {
            best = spot;
            nearest = walk;
        }
    }
    return best;
}

void CoverPointsManager::RemoveCoverPoint(Ref<CoverParent> cp) {
    // A spot without a parent is taken off the list but not destroyed.
    std::erase(coverPoints, cp);
    if (cp && cp->Object().Parent()) cp->Object().Parent()->Destroy();
}

}  // namespace korvane
