#include "drive/autoplay/Skills.h"

#include "ai/boss/BossAI.h"
#include "ai/damage/EnemyHealth.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/targets/Errands.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "state/Layers.h"

namespace korvane::drive {
namespace {

constexpr LayerMask kStopsShots{Layers::kDefault, Layers::kWorld,      Layers::kVehicles,
                                Layers::kEnemies, Layers::kBreakables, Layers::kHeadsAndHostages,
                                Layers::kTargets};
/// A wrecked target goes up in flames.
constexpr float kTargetBlastBerth = 4;
/// A checkpoint is stood in for this long, so that whatever it starts has time to happen.
constexpr float kCheckpointPatience = 4;

/// The middle of the first of its colliders that a shot would meet.
std::optional<Vec3> ShootablePoint(Vec3 eye, const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsLive()) continue;
        const Vec3 point = collider->WorldBounds().Centre();
        const auto hit = Physics::Linecast(eye, point, kStopsShots);
        if (hit && hit->collider->Object().IsWithin(object)) return point;
    }
    return std::nullopt;
}

}  // namespace

void AddSetPieceMarks(Vec3 eye, std::vector<Mark>& marks) {
    for (Mark& mark : marks) {
        if (mark.object->Get<BossAI>()) mark.isUrgent = true;
    }
    for (const Ref<DestructableObject>& target : FindComponents<DestructableObject>()) {
        if (target->destructed) continue;
        if (const auto point = ShootablePoint(eye, target->Object())) {
            marks.push_back({target->Object(), *point, 0.3f, false, kTargetBlastBerth});
        }
    }
}

bool ShouldChase(const Mark& mark) { return mark.object && mark.object->Get<BossAI>(); }

void AddSetPieceErrands(std::vector<Errand>& errands) {
    for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) {
        if (enemy->Get<BossAI>()) errands.push_back({Errand::Kind::Objective, enemy->Object(), 1});
    }
    for (const Ref<Checkpoint>& checkpoint : FindComponents<Checkpoint>()) {
        if (checkpoint->IsLit())
            errands.push_back({Errand::Kind::Objective, checkpoint->Object(), kCheckpointPatience});
    }
}

}  // namespace korvane::drive
