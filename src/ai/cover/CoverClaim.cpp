/*
 * Keeps a soldier's hold on a cover spot, using the spot's `occupied` flag to keep it out of other
 * searches. Seek changes the hold only after the new spot has passed its tests, so a failed search
 * leaves the old claim in force.
 */
#include "ai/cover/CoverClaim.h"

#include "ai/cover/CoverParent.h"
#include "ai/cover/CoverPointsManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"

namespace korvane {

CoverClaim::Search CoverClaim::Seek(const NavAgent& agent, Vec3 threat, float shootRange, bool overrideLogic) {
    const Ref<CoverPointsManager> spots = CoverPointsManager::Instance();
    const Ref<CoverParent> spot =
        spots ? spots->CoverValidAndAvailable(agent.Position(), threat, shootRange, overrideLogic) : nullptr;
    // A shunned answer ends the search, and no second-best spot is asked for.
    if (!spot || (spot == abandoned && Time::Now() < shunnedUntil)) return Search::NoSpot;
    if (!agent.CalculatePath(spot->GetValidChild(threat)).IsComplete()) return Search::Unreachable;

    Release();
    coverPoint = spot;
    coverPosition = spot->OccupyCoverPoint(threat);
    return Search::Claimed;
}

void CoverClaim::Release() {
    if (coverPoint) coverPoint->ReleaseCoverPoint();
    coverPoint = nullptr;
}

void CoverClaim::Abandon() {
    constexpr float kShunSeconds = 4;
    // Must be copied before Release, which clears `coverPoint`.
    abandoned = coverPoint;
    shunnedUntil = Time::Now() + kShunSeconds;
    Release();
}

}  // namespace korvane
