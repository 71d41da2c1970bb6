/*
 * Carries the player from spawn to death. Creation looks up the neighbouring components, and the
 * start sets hit points from the mission record, then armour, then the displays. Damage runs
 * through the last-chance offer, the warnings, armour, hit points and finally death, while
 * regeneration and the recovery kit join in HealPlayer. Both paths report through ShowHealth, and
 * death raises the flag that makes CameraKick leave the body.
 */
#include "player/body/FPSPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/MissionLink.h"
#include "player/body/HealthText.h"
#include "player/camera/CameraKick.h"
#include "player/camera/LevelLoadFade.h"
#include "player/hud/PlayerHud.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/ShotRoutes.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"
#include "state/tables/MissionDetails.h"

namespace korvane {
namespace {

constexpr float kTrainingHealth = 150;
constexpr float kLastChanceHealth = 10;
constexpr float kRefillOfferShare = 0.33f;
constexpr float kRecoveryKitHealth = 300;
constexpr float kMedalAnimationSeconds = 1.5f;
constexpr float kTestDamage = 5;
constexpr float kOpeningFadeSeconds = 2;
// Game time runs at a tenth after death, so the failure screen is timed in real seconds: a
// one-second game timer would take ten.
constexpr float kDeathTimeScale = 0.1f;
constexpr float kDeathRealSeconds = 1;
constexpr float kDeathBlur = 0.6f;

void SeparateLayers() {
    using namespace Layers;
    constexpr std::pair<int, int> kPairs[] = {{kPlayer, kVehicles},    {kVehicles, kVehicles}, {kPlayer, kLooseProps},
                                              {kLooseProps, kEnemies}, {kWeapons, kTriggers},  {kWeapons, kEnemies},
                                              {kWeapons, kVehicles},   {kWeapons, kPlayer},    {kWeapons, kWorld},
                                              {kWeapons, kLooseProps}};
    for (const auto& [first, second] : kPairs) Physics::IgnoreLayers(first, second);
}

}  // namespace

KORVANE_COMPONENT(FPSPlayer,
                  FIELDS(weaponObj, weaponCamera, mainCamTransform, healthGuiObj, levelLoadFadeObj, die, isTraining,
                         hitPoints, maximumHitPoints, lowHealthTriggerMultiplier, regenerateHealth, maxRegenHealth,
                         healthRegenDelay, healthRegenRate, timeLastDamaged, isArmor, ArmorProgress, ArmorHitPoints,
                         zoomed, crosshairEnabled, crosshairVisibleState, autofireTargetLocked, rayMask),
                  OPERATIONS(ApplyDamage, HealPlayer, RecoveryKitCalled, Die, EquipArmor, UpdateArmorPricing,
                             UpdateArmor, Position));

Ref<FPSPlayer> FPSPlayer::Find() { return FindComponent<FPSPlayer>(); }

WeaponBehavior& FPSPlayer::Weapon() const { return *PlayerWeaponsComponent->CurrentWeaponBehaviorComponent; }

void FPSPlayer::OnCreate() {
    IronsightsComponent = Get<Ironsights>();
    InputComponent = Get<InputControl>();
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    PlayerWeaponsComponent = weaponObj->Get<PlayerWeapons>();
    WeaponEffectsComponent = weaponObj->Get<WeaponEffects>();
    CameraKickComponent = mainCamTransform->Get<CameraKick>();
    hud = PlayerHud::Find();
}

// Armour must be set up before its pricing, which reads the armour record, and the health texts
// must exist before ShowHealth fills them. The time scale is reset because Die leaves it slowed.
void FPSPlayer::OnStart() {
    SetUpHealth();
    SetUpArmor();
    Time::SetScale(1);
    SeparateLayers();
    LevelLoadFade::Spawn(levelLoadFadeObj, kBlack, kOpeningFadeSeconds, true);
    healthTexts = Spawn(healthGuiObj).GetAllInChildren<HealthText>();
    ShowHealth(hitPoints);
    UpdateArmorPricing();
}

void FPSPlayer::SetUpHealth() {
    const AllMissions mission = GameState::GetInstance().currentMission;
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    if (mission == k_Tutorial) {
        hitPoints = kTrainingHealth;
    } else if (const auto* record = catalogue.AtPosition(catalogue.GetMissionNumberFromEnum(mission))) {
        hitPoints = static_cast<float>(record->playerHealth);
    } else {
        Log::Warning("Mission {} is not in the catalogue; the player starts with {} hit points",
                     static_cast<int>(mission), hitPoints);
    }
    // The starting value also becomes both ceilings, replacing the field defaults. In the tutorial
    // all three are 150, so with a multiplier of 0.5 health is low below 75.
    maximumHitPoints = maxRegenHealth = hitPoints;
}

void FPSPlayer::OnFrame() {
    if (Input::Held(Key::LeftShift) && Input::Released(Key::Z)) ApplyDamage(kTestDamage, false);
    // Regeneration waits out healthRegenDelay after the last counted hit, and pauses while an
    // offer is blocking.
    const bool rested = Time::Now() > timeLastDamaged + healthRegenDelay && !MissionLink::IsOfferBlocking();
    if (regenerateHealth && rested && hitPoints < maxRegenHealth) {
        // Capped at what is missing, so it stops at maxRegenHealth. At 25 a second, a frame of
        // 1/50 s heals 0.5.
        HealPlayer(std::min(healthRegenRate * Time::Delta(), maxRegenHealth - hitPoints));
    }
    KeepArmor();
    UpdateZoom();
}

void FPSPlayer::OnPhysicsStep() {
    UpdateCrosshairVisibility();
    UpdateTargetLock();
    UpdateUseRay();
}

void FPSPlayer::OnContactEnter(const Contact& contact) {
    if (contact.other.Object().HasTag(Tags::kFlesh)) BumpInto(contact.other.Object());
}

// The offer and the warnings are decided on hit points alone, before armour has its say. Suppose 4
// are left and a hit of 20 opens the offer: 4 is remembered and 10 is lent. Once the offer is
// declined, the next hit first restores min(10, 4) = 4, so a hit of 5 is fatal.
void FPSPlayer::ApplyDamage(float damage, bool /*fromFall*/) {
    // A declined offer takes back the hit points that it lent, or a small fatal hit would not be fatal again.
    if (!MissionLink::IsOfferBlocking()) hitPoints = std::min(hitPoints, std::exchange(healthBeforeOffer, kInfinity));

    const float unarmored = hitPoints - damage;
    if (IsAlive() && unarmored < 1 && MissionLink::OfferLastChance(damage)) {
        // Another hit during the offer may lend again; the minimum keeps the remembered 4 from
        // being replaced by the lent 10.
        healthBeforeOffer = std::min(healthBeforeOffer, hitPoints);
        hitPoints = kLastChanceHealth;
        ShowHealth(unarmored);
        return;
    }
    // With a maximum of 150 the limit is 49.5, so a hit of 15 on 60 hit points raises true.
    MissionLink::healthJudged.Raise(hitPoints > 1 && unarmored < kRefillOfferShare * maximumHitPoints);
    MissionLink::BlinkHealthBar(IsHealthLow());
    // A body that was already dead stops here, so further hits cannot run Die again.
    if (!IsAlive()) {
        MissionLink::HideRecoveryKit();
        return;
    }

    timeLastDamaged = Time::Now();
    // A remainder under one point is thrown away rather than spent, so this hit lands in full.
    if (ArmorProgress < 1) {
        ClearArmor();
        UpdateArmorPricing();
    }
    // With the preference off, armour is spared as well, though the hit has already restarted the
    // regeneration delay.
    if (kPlayerDamage.Get() == 1) hitPoints -= AbsorbWithArmor(damage);
    ShowHealth(hitPoints);
    if (IsAlive()) return;

    ClearArmor();
    Die();
    MissionLink::playerKilled.Raise();
}

// Cannot revive the dead. Healing also forgets the value remembered for the offer, so a later hit
// takes nothing back.
void FPSPlayer::HealPlayer(float healAmt) {
    if (!IsAlive()) return;
    healthBeforeOffer = kInfinity;
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
    ShowHealth(hitPoints);
    MissionLink::BlinkHealthBar(IsHealthLow());
}

void FPSPlayer::RecoveryKitCalled() {
    HealPlayer(kRecoveryKitHealth);
    MissionLink::Toast(fmt::format("{} {}", MissionLink::RecoveryKitPrice(), Translate("medals deducted")));
    GameStatisticsManager::medalAnimationChanged.Raise(true);
    CallAfter(kMedalAnimationSeconds, "OffMedalAnim",
              [] { GameStatisticsManager::medalAnimationChanged.Raise(false); });
}

void FPSPlayer::Die() {
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    Get<RigidBody>()->isKinematic = true;
    if (!walker.drowning) PlayEffectAt(die, mainCamTransform->Position());
    walker.inputX = walker.inputY = 0;
    walker.cancelSprint = true;
    Time::SetScale(kDeathTimeScale);

    mainCamTransform->Get<Camera>()->motionBlur = kDeathBlur;
    CameraKickComponent->dead = true;
    IronsightsComponent->LowerScope();
    weaponCamera->SetActive(false);

    MissionLink::MarkFailed();
    CallAfterRealSeconds(kDeathRealSeconds, "SetDeath", [] { MissionLink::ShowFailure(); });
}

// Rounding lets small regeneration steps reach the screens only when the whole number changes.
void FPSPlayer::ShowHealth(float value) {
    for (const auto& text : healthTexts) text->healthGui = Round(value);
}

bool FPSPlayer::IsHealthLow() const {
    return hitPoints > 1 && hitPoints < lowHealthTriggerMultiplier * maximumHitPoints;
}

}  // namespace korvane
