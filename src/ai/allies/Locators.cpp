/*
 * Searches a sphere around the owner for the closest person it can walk to. The locate calls of
 * the subclasses run Nearest, which hands each collider to the subclass's Identify and weighs up
 * whoever comes back. Nothing is remembered between calls, and a null result means that nobody
 * suitable was in reach.
 */
#include "ai/allies/Locators.h"

#include "ai/allies/CoopAI.h"
#include "ai/emplacements/EnemyGunnerAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(EnemyLocator, FIELDS(mask, engageGunners, engageBazookas));
KORVANE_COMPONENT(CoopLocator, FIELDS(mask));

bool Locator::NavPathIsValid(Vec3 targetPosition) const {
    const Ref<NavAgent> agent = Get<NavAgent>();
    return agent && agent->IsLive() && agent->CalculatePath(targetPosition).status == NavPathStatus::Complete;
}

Ref<SceneObject> Locator::Nearest(float range) const {
    Ref<SceneObject> nearest, last;
    float nearestDistance = kInfinity;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), range, mask)) {
        const Ref<SceneObject> person = Identify(*collider);
        // A person with several colliders in a row is measured once. Colliders that belong to
        // nobody leave `last` alone, so they don't break such a row.
        if (!person || person == std::exchange(last, person)) continue;
        const float distance = Distance(Position(), person->Position());
        // The distance is compared first, so a path is calculated only for somebody closer than
        // the best so far.
        if (distance < nearestDistance && NavPathIsValid(person->Position())) {
            nearest = person;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<SceneObject> EnemyLocator::Identify(const Collider& collider) const {
    const Ref<EnemyHealth> enemy = collider.GetInParents<EnemyHealth>();
    if (!enemy || enemy->hitPoints <= 0) return nullptr;
    if (!enemy->Get<EnemySoldier>() && !enemy->Get<StationaryShooter>()) return nullptr;
    if (!engageGunners && enemy->Get<EnemyGunnerAI>()) return nullptr;
    if (const auto soldier = enemy->Get<EnemyAINew>(); !engageBazookas && soldier && soldier->bazookaEnemy)
        return nullptr;
    return &enemy->Object();
}

Ref<SceneObject> CoopLocator::Identify(const Collider& collider) const {
    const Ref<CoopAI> ally = collider.GetInParents<CoopAI>();
    return ally ? &ally->Object() : nullptr;
}

}  // namespace korvane
