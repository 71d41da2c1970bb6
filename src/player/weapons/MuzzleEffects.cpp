/*
 * Moves one shared set of effects to the muzzle that fired last and fades it there. Flash picks
 * the muzzle and restarts the clock, LightAndSmoke fills the light, and the late frame follows the
 * muzzle and dims both. Nothing is updated until the first Flash, and the light's fade is timed
 * from the latest one.
 */
#include "player/weapons/MuzzleEffects.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Lamp.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

constexpr float kFullLight = 8;
constexpr float kFullOpacity = 0.5f;
constexpr float kFaintestOpacity = 0.4f;

}  // namespace

KORVANE_COMPONENT(MuzzleEffects, FIELDS(muzzleFlash, muzzleLightObj, muzzleLightDelay, muzzleLightReduction,
                                        muzzleSmokeParticles, barrelSmokeParticles));

void MuzzleEffects::OnCreate() {
    // Inactive parts are included, so the flash may be switched off in the scene when this runs.
    leaves = muzzleFlash->GetAllInChildren<Renderer>(Inactive::Include);
    // Read before anything dims the lamp, as FadeLight scales from it.
    fullBrightness = muzzleLightObj->intensity;
    Hide();
}

void MuzzleEffects::Flash(SceneObject& muzzle, float size, float reduction, Color color) {
    followed = muzzle;
    Object().SetPose(muzzle.Position(), muzzle.Rotation());
    flashTime = Time::Now();
    muzzleFlashReduction = reduction;
    // A random opacity and roll keep successive flashes from looking alike.
    muzzleFlashColor = color.WithAlpha(Random::Decoration().Range(kFaintestOpacity, kFullOpacity));
    muzzleFlash->SetLocalRotation(Euler(0, 0, Random::Decoration().Range(0.f, 360.f)));
    muzzleFlash->SetLocalScale(Vec3(size));
    muzzleFlash->SetActive(true);
}

void MuzzleEffects::LightAndSmoke() {
    light = kFullLight;
    muzzleSmokeParticles->Emit();
}

void MuzzleEffects::EmitBarrelSmoke() { barrelSmokeParticles->Emit(); }

void MuzzleEffects::Hide() {
    // Both levels must be zero, or the next late frame would switch the flash and the lamp back
    // on.
    light = muzzleFlashColor.a = 0;
    muzzleFlash->SetActive(false);
    muzzleLightObj->SetEnabled(false);
}

void MuzzleEffects::OnLateFrame() {
    if (!followed) return;
    Object().SetPose(followed->Position(), followed->Rotation());
    FadeFlash();
    FadeLight();
}

void MuzzleEffects::FadeFlash() {
    // Worked out from the starting opacity and the elapsed time, so it does not depend on frame
    // rate. From 0.5 with a reduction of 5, the flash is gone after 0.1 seconds.
    const float opacity = muzzleFlashColor.a - muzzleFlashReduction * (Time::Now() - flashTime);
    muzzleFlash->SetActive(opacity > 0);
    if (opacity <= 0) return;
    // Scaled so that an opacity of 0.5 draws at full strength and 0.4 at 0.8.
    for (const auto& leaf : leaves) leaf->tint = muzzleFlashColor.WithAlpha(opacity / kFullOpacity);
}

void MuzzleEffects::FadeLight() {
    // With the defaults the light stays full for 0.1 seconds, then drops from 8 at 100 a second
    // and is out 0.08 seconds later.
    if (Time::Now() > flashTime + muzzleLightDelay) light = std::max(0.f, light - muzzleLightReduction * Time::Delta());
    muzzleLightObj->intensity = fullBrightness * light / kFullLight;
    muzzleLightObj->SetEnabled(light > 0);
}

}  // namespace korvane
