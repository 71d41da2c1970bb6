#include "player/weapons/ShotRoutes.h"

#include "ai/damage/CharacterDamage.h"
#include "ai/soldiers/EnemyAI.h"
#include "platform/scene/Scenes.h"
#include "state/Layers.h"

namespace korvane {
namespace {

constexpr float kStartleShare = 1 / 1.75f;

bool HitEnemyBody(const PlayerShot& shot) {
    const auto enemy = shot.struck.GetInParents<EnemyHealth>();
    if (enemy) enemy->ApplyDamage(shot.damage, shot.direction, shot.eye, false);
    return bool(enemy);
}

bool HitEnemyHead(const PlayerShot& shot) {
    const auto head = shot.struck.Get<CharacterDamageHead>();
    if (head) head->ApplyDamage(shot.damage, kZero, shot.eye);
    return bool(head);
}

enum RouteTrait { kCountsAsHit = 1, kGunsOnly = 2 };

/// Of the routes of the struck object's layer, the first that finds its receiver takes the shot.
constexpr struct {
    int layer;
    bool (*deliver)(const PlayerShot&);
    int traits;
} kRoutes[] = {
    {Layers::kEnemies, HitEnemyBody, kCountsAsHit},
    {Layers::kHeadsAndHostages, HitEnemyHead, kCountsAsHit},
};

}  // namespace

bool DeliverShot(const PlayerShot& shot) {
    for (const auto& route : kRoutes) {
        if (route.layer != shot.struck.Layer() || (shot.melee && (route.traits & kGunsOnly))) continue;
        if (route.deliver(shot)) return route.traits & kCountsAsHit;
    }
    return false;
}

void StartleSoldiersNear(Vec3 point) {
    for (const auto& soldier : FindComponents<EnemyAI>()) {
        const float range = soldier->isStealthMode ? soldier->dontComeCloserRange : soldier->deathRange;
        const bool calm = soldier->IsLive() && !soldier->IsAttacking();
        if (calm && Distance(soldier->Position(), point) < range * kStartleShare) soldier->LookingAround();
    }
}

void BumpInto(SceneObject& object) {
    const auto soldier = object.Get<EnemyAI>();
    if (soldier && soldier->IsLive() && soldier->isStealthMode) soldier->GoToAttack();
}

}  // namespace korvane
