#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Template.h"
#include "player/weapons/ZoomLatch.h"
#include "state/tables/WeaponProperties.h"

namespace korvane {

class CameraKick;
class FPSRigidBodyWalker;
class HealthText;
class InputControl;
class Ironsights;
class PlayerHud;
class PlayerWeapons;
class WeaponBehavior;
class WeaponEffects;

/// The player's body: hit points, armour and death, and whether it aims and at what. Its object is tagged "Player" and
/// stands at the middle of the body. Every other part of the player is reached through it.
class FPSPlayer : public Component {
public:
    /// Null in a scene without a player.
    static Ref<FPSPlayer> Find();

    // These are set as the body is created.
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<CameraKick> CameraKickComponent;
    Ref<PlayerHud> hud;  ///< null without the touch controls

    Ref<SceneObject> weaponObj;
    Ref<SceneObject> weaponCamera;
    Ref<SceneObject> mainCamTransform;
    Template healthGuiObj;
    Template levelLoadFadeObj;
    Sound die;
    bool isTraining = false;

    float hitPoints = 100;
    float maximumHitPoints = 200;
    float lowHealthTriggerMultiplier = 0.5f;  ///< the health bar blinks below this share
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    float healthRegenRate = 25;  ///< a second
    float timeLastDamaged = 0;

    int isArmor = 0;          ///< 1 while worn
    float ArmorProgress = 0;  ///< what is left of it
    float ArmorHitPoints = 200;

    bool zoomed = false;
    bool crosshairEnabled = true;
    bool crosshairVisibleState = true;
    bool autofireTargetLocked = false;
    LayerMask rayMask;  ///< of the use ray

    bool IsAlive() const { return hitPoints >= 1; }
    /// The drawn weapon.
    WeaponBehavior& Weapon() const;

    /// The one way to hurt the player. A mission's first lethal hit opens the last-chance offer instead.
    void ApplyDamage(float damage, bool fromFall);
    void HealPlayer(float healAmt);
    /// The recovery kit that was paid for with medals.
    void RecoveryKitCalled();
    void Die();

    /// Puts on armour from the stock, or else buys it with cash.
    void EquipArmor();
    /// Makes the armour button offer what can be had now.
    void UpdateArmorPricing();
    /// Reloads the worn armour and the stock from the preferences.
    void UpdateArmor();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    void SetUpHealth();
    void ShowHealth(float value);
    bool IsHealthLow() const;

    void SetUpArmor();
    void ClearArmor();
    void WearFullArmor();
    bool BuyArmor();
    /// Answers what gets through.
    float AbsorbWithArmor(float damage);
    void KeepArmor();

    void UpdateZoom();
    void UpdateCrosshairVisibility();
    void UpdateTargetLock();
    void UpdateUseRay();

    List<Ref<HealthText>> healthTexts;
    WeaponProperties::Armor armorObject;
    float healthBeforeOffer = kInfinity;  // while the last-chance offer is open
    ZoomLatch zoomLatch;
    float zoomStopTime = 0;
    bool wasZoomed = false;
    bool useLatched = false;
};

}  // namespace korvane
