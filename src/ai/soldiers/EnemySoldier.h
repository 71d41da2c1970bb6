#pragma once

#include "ai/common/Soldier.h"

namespace korvane {

class EnemyHealth;

/// What the patrolling and the cover-taking soldier share: their senses, their grenades and their statistics.
class EnemySoldier : public Soldier {
public:
    struct GrenadeConfig {
        bool grenadeEnabled = false;
        float throwTime = 8;                 ///< seconds of shooting between throws
        float throwDistanceActivate = 30;    ///< throws only closer than this
        float throwDistanceDeActivate = 15;  ///< and farther than this
        float damageRadius = 6;
        float DMG = 1;

        void SetGrenadeConfig(bool enabled, float throwT, float throwDActivate, float throwDDeActivate, float damageR,
                              float dMG) {
            *this = {enabled, throwT, throwDActivate, throwDDeActivate, damageR, dMG};
        }
    };

    /// Of both kinds, the patrolling ones first.
    static List<Ref<EnemySoldier>> All();

    float attackRange = 30;  ///< of sight; hits and noise stretch it
    float listenRange = 30;
    float deathRange = 15;          ///< within which a death startles a patrolling soldier
    float dontComeCloserRange = 5;  ///< also how near a live grenade is noticed
    float shootDurationMin = 0.097f;
    float shootDurationMax = 0.097f;
    float delayShootTime = 0.35f;
    bool isStaticEnemy = false;
    GrenadeConfig grenadeConfig;
    Ref<SceneObject> enemyMarker;  ///< shown over it in the sniper missions
    bool dead = false;

    virtual void GoToAttack() = 0;
    /// Whether its state is `Attack`.
    virtual bool IsAttacking() const = 0;
    /// Attacks if a gun at `source` is within the mission's action range.
    void AnswerGunfire(Vec3 source);

    bool GrenadeDetected() const;
    /// Once; later calls do nothing.
    virtual void DieStats();

protected:
    static constexpr float kHitAlertness = 3;
    static constexpr float kNoiseAlertness = 6;

    void OnFatalHit(float damage) override;

    void TargetPlayerByDefault();
    /// True at most every 0.75 s, which spaces out the looking of a calm soldier.
    bool IsScanDue();
    bool HearsTarget() const;
    void Alarm(float alertness);
    /// Keeps `lastValidPostion` up to date.
    void TrackReachableTarget();
    /// Falls back on the last place that it could walk to, if it has spotted a target that it cannot reach.
    void NoteSighting();

    /// Starts a burst, and now and then a grenade. `seconds` counts towards the next throw.
    void PullTrigger(float seconds);
    float DrawShootDuration() const;
    void ShowTargetWhereFrom() const;

    Vec3 lastValidPostion{};           ///< of the target, with a complete path to it
    Vec3 lastVisiblePlayerPosition{};  ///< where it runs to

private:
    void ConsiderGrenade(float seconds);

    float lastSearchTime = 0;
    float lastGrenadeTime = 0;
};

}  // namespace korvane

/// For the `FIELDS` of a kind of enemy soldier.
#define KORVANE_ENEMY_SOLDIER_FIELDS                                                                     \
    KORVANE_SOLDIER_FIELDS, attackRange, listenRange, deathRange, dontComeCloserRange, shootDurationMin, \
        shootDurationMax, delayShootTime, isStaticEnemy, grenadeConfig, enemyMarker, dead
