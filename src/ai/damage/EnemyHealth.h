#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Image;

// Two amounts of damage are also markers.
inline constexpr float kKnifeKillDamage = 2499;
inline constexpr float kDetonationDamage = 999;

/// The health of any enemy: a soldier's, the boss's, a gunner's or a sniper's. It is on or above each of the enemy's
/// colliders, so `struck.GetInParents<EnemyHealth>()` finds whom a shot or a blast has hit.
class EnemyHealth : public Component {
public:
    /// The enemies on active objects that have hit points left, oldest first.
    static List<Ref<EnemyHealth>> Living();

    float hitPoints = 100;
    float maxHealth = 200;  ///< the full scale of the bar
    Ref<SceneObject> healthBar;
    Ref<Image> healthBarImage;

    int hitHeadShotCount = 0;
    int hitBodyShotCount = 0;
    float timeTakenToKillFromFirstHit = 0;

    virtual void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot) = 0;
    /// The death itself, with no statistics. Only the first call counts.
    virtual void Die() = 0;
    void DieAfter(float sec) { CallAfter(sec, "Die", &EnemyHealth::Die); }

    /// Credits the player with the kill, made from `distance` away. Answers whether that is the mission's longest.
    bool RecordKill(float distance);

protected:
    /// From the fatal hit to the death.
    static constexpr float kDyingSeconds = 0.25f;

    void OnEnable() override;
    void OnDisable() override;

    /// Takes the damage off, shows the bar and keeps count. False for a body that is already dead.
    bool TakeHit(float damage, bool isHeadShot);
    /// Counts the death and startles the neighbours. False from the second time on.
    bool BeginDeath();

private:
    float startTime = -1;  // of the first hit
    bool died = false;
};

}  // namespace korvane

/// For the `FIELDS` of a kind of enemy health.
#define KORVANE_ENEMY_HEALTH_FIELDS hitPoints, maxHealth, healthBar, healthBarImage, hitHeadShotCount, hitBodyShotCount
