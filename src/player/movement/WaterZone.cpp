/*
 * Puts the player into the states of wading, swimming and diving by comparing the body and the
 * camera with the top of the trigger. Entering and staying both run `Immerse`, which updates the
 * walker's flags, then the head's state, then the surface effects. `SetHeadUnder` switches sound,
 * fog and breath only when the head crosses the surface. Leaving the trigger resets all of this.
 */
#include "player/movement/WaterZone.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/movement/Footsteps.h"
#include "player/weapons/PlayerWeapons.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {
namespace {

// How far the top of the body stands out of the water.
constexpr float kSwimmingHeight = 0.6f;
// Lower than the swimming height, so a body standing out by 0.55 swims but is not yet below water;
// at 0.4 it is both.
constexpr float kBelowWaterHeight = 0.5f;

// The eye must be at least this far below the surface before the head counts as under.
constexpr float kEyeMargin = 0.02f;
constexpr float kSplashDepth = 0.3f;
constexpr float kTrailPeriod = 0.075f;

bool Splashes(const SceneObject& object) {
    return object.HasTag(Tags::kUsable) || object.HasTag(Tags::kMetal) || object.HasTag(Tags::kWood) ||
           object.HasTag(Tags::kGlass) || object.Name() == "Chest";
}

// The emitter may be missing, and the position matters only when switching on.
void SetFlow(const Ref<ParticleEmitter>& emitter, bool on, Vec3 position = {}) {
    if (!emitter) return;
    emitter->emitting = on;
    if (on) emitter->Object().SetPosition(position);
}

void EmitAt(const Ref<ParticleEmitter>& emitter, Vec3 position) {
    if (!emitter) return;
    emitter->Object().SetPosition(position);
    emitter->Emit();
}

}  // namespace

KORVANE_COMPONENT(WaterZone, FIELDS(underwaterAtmosphere, underwaterSound, aboveWaterAudioSources, waterPlane,
                                    flipWaterPlane, rippleEmitter, bubbleEmitter, splashEmitter, splashTrailEmitter));

void WaterZone::OnCreate() {
    underwaterLoop = Object().Add<SoundSource>([this](SoundSource& source) {
        source.sound = underwaterSound;
        source.loop = true;
    });
    SetFlow(rippleEmitter, false);
    SetFlow(bubbleEmitter, false);
}

// Read from the world bounds at each call, so the surface follows a trigger that moves.
float WaterZone::Surface() const { return Get<Collider>()->WorldBounds().max.y; }

void WaterZone::OnTriggerEnter(Collider& other) {
    if (const auto player = other.Get<FPSPlayer>()) {
        const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
        // Wading in from firm ground makes no splash.
        if (walker.jumping || !walker.grounded) Splash(other.Position());
        Immerse(*player, other);
    } else if (Splashes(other.Object()) && other.Position().y > Surface() - kSplashDepth) {
        // Only entry near the surface splashes; an object that comes in through the side at a
        // depth of 1 does not.
        Splash(other.Position());
    }
}

void WaterZone::OnTriggerStay(Collider& other) {
    if (const auto player = other.Get<FPSPlayer>()) Immerse(*player, other);
}

void WaterZone::OnTriggerExit(Collider& other) {
    const auto player = other.Get<FPSPlayer>();
    if (!player) return;
    FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    walker.inWater = walker.swimming = walker.belowWater = false;
    walker.canWaterJump = true;
    // The body can leave with its head still under, so the sounds and the fog are restored here as
    // well.
    SetHeadUnder(*player, false);
    SetFlow(rippleEmitter, false);
    SetFlow(bubbleEmitter, false);
}

void WaterZone::Immerse(FPSPlayer& player, const Collider& body) {
    FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    const float clearance = body.WorldBounds().max.y - Surface();
    // The exchange yields the previous state, so the start time is stamped once per swim. The
    // walker's `ApplyGravity` measures its plunge from that moment; a new stamp at each step would
    // prolong it.
    const bool swam = std::exchange(walker.swimming, clearance <= kSwimmingHeight);
    if (walker.swimming && !swam) walker.swimStartTime = Time::Now();
    walker.inWater = true;
    walker.belowWater = clearance <= kBelowWaterHeight;
    SetHeadUnder(player, player.mainCamTransform->Position().y + kEyeMargin <= Surface());
    StirSurface(player);
}

void WaterZone::SetHeadUnder(FPSPlayer& player, bool under) {
    // `Immerse` calls this again and again, and the steps below must run once per crossing. The
    // half turn of the water plane in particular is relative: a repeated call would turn it back.
    if (std::exchange(headUnder, under) == under) return;
    player.FPSWalkerComponent->holdingBreath = under;
    // Stamped on surfacing too, not only on diving.
    player.FPSWalkerComponent->diveStartTime = Time::Now();

    under ? underwaterLoop->Play() : underwaterLoop->Stop();
    for (const auto& source : aboveWaterAudioSources) under ? source->Pause() : source->Resume();
    if (underwaterAtmosphere) {
        underwaterAtmosphere->SetEnabled(under);
        player.PlayerWeaponsComponent->waterMuzzleFlashColor = underwaterAtmosphere->fogColor;
    }
    if (flipWaterPlane && waterPlane) waterPlane->Rotate(Euler(0, 0, 180));
}

void WaterZone::StirSurface(const FPSPlayer& player) {
    const FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    const Vec3 onSurface = Horizontal(player.Position()) + kUp * Surface();
    // Bubbles follow the camera under water, and ripples need the head above it, so the two never
    // flow together.
    SetFlow(bubbleEmitter, headUnder, player.mainCamTransform->Position());
    SetFlow(rippleEmitter, !headUnder && !walker.moving, onSurface);
    // The trail is made of single bursts at least 0.075 seconds apart, about 13 a second at most.
    if (!walker.swimming || !walker.moving || Time::Now() < lastTrailTime + kTrailPeriod) return;
    lastTrailTime = Time::Now();
    EmitAt(splashTrailEmitter, onSurface);
}

void WaterZone::Splash(Vec3 position) {
    // The sound belongs to the player's `Footsteps` and is skipped without a player; the spray
    // still appears, raised or lowered to the surface.
    if (const auto player = FPSPlayer::Find()) PlayEffectAt(player->Get<Footsteps>()->waterLand, position);
    EmitAt(splashEmitter, Horizontal(position) + kUp * Surface());
}

}  // namespace korvane
