#pragma once

#include "ai/damage/EnemyHealth.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Template.h"

namespace korvane {

class Soldier;

/// The health of an enemy on foot. The `Soldier` on the same object decides what a hit means to it; without one the
/// body loses hit points but never dies.
class CharacterDamage : public EnemyHealth {
public:
    List<Sound> dieSound;
    Sound dieSoundKnife;
    bool isSuicideBomber = false;

    /// A corpse to put in the soldier's place. Without one, its own body falls.
    Template deadReplacement;
    bool notParent = false;  ///< the replacement takes the place of the soldier's parent too
    bool removeBody = false;
    float bodyStayTime = 15;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot) override;
    void Die() override;

    /// Poses a corpse like the living body, bone by bone of the same name.
    static void CopyTransformsRecurse(const SceneObject& src, SceneObject& dst);

private:
    void OnStart() override { maxHealth = hitPoints; }

    void PlayDeathSound() const;
    void LeaveReplacement();
    void PushReplacement(const SceneObject& corpse) const;
    void FallInPlace();
    Vec3 AwayFromAttacker() const { return Normalized(Position() - attackerPos2); }

    Vec3 attackerPos2{};
    Vec3 attackDir2{};
    bool isKnifeKill = false;
};

/// The hit box of an enemy's head: twice the damage, as a head shot.
class CharacterDamageHead : public Component {
public:
    Ref<SceneObject> root;  ///< carries the enemy's health

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos);
};

}  // namespace korvane
