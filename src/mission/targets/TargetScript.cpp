/*
 * Tracks the health of what the player protects, shows it on a bar and loses the mission when it
 * is used up. ApplyDamage takes a point per hit and calls Wreck once health falls below zero.
 * Wreck either hands the loss to a friendly vehicle or schedules FailMission two seconds later.
 * The health field doubles as the record that the target is already wrecked.
 */
#include "mission/targets/TargetScript.h"

#include "ai/vehicles/CarAI.h"
#include "mission/GameController.h"
#include "mission/intro/StartCamScript.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/script/Script.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Slider.h"
#include "player/body/FPSPlayer.h"
#include "player/explosives/GrenadeScript.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

// Marks a target that is already wrecked. Later hits take health to -1000 and lower, which fails
// the check in ApplyDamage, so Wreck does not run twice.
constexpr float kWrecked = -999;

// The bounds belong to the better colour: of 1000 points, 500 is still green, 499 yellow, 250
// yellow and 249 red.
Color HealthColor(float share) {
    if (share >= 0.5f) return Color::Rgb(124, 195, 90);
    return share >= 0.25f ? Color::Rgb(240, 200, 50) : Color::Rgb(230, 60, 45);
}

void EndIntro() {
    constexpr float kPlayingFieldOfView = 75;
    const Ref<Camera> camera = GameController::Instance()->IntroCamera();
    if (const auto intro = camera ? camera->Get<StartCamScript>() : nullptr) {
        intro->AssignStartCamZoom(kPlayingFieldOfView);
    }
}

}  // namespace

KORVANE_COMPONENT(TargetScript, FIELDS(healthSlider, maxHealth, health), OPERATIONS(ApplyDamage, FailMission));

void TargetScript::OnStart() {
    // The chain assigns from right to left, so the slider has its maximum before it gets its
    // value.
    health = healthSlider->value = healthSlider->maxValue = maxHealth;
    healthSlider->fill->color = HealthColor(1);
}

void TargetScript::OnLateFrame() {
    constexpr float kNearestReading = 4;  // metres from the eye
    const Ref<Camera> eye = Camera::Main();
    const Ref<SceneObject> canvas = healthSlider->Object().Parent();
    if (eye && canvas) canvas->SetActive(Distance(eye->Position(), canvas->Position()) > kNearestReading);
}

void TargetScript::ApplyDamage() {
    // Has to be asked before the point is taken, since full health is how the first hit is
    // recognised.
    if (health == maxHealth && Script::Mission() == k_JungleNight_Sniper) EndIntro();
    health -= 1;
    healthSlider->fill->color = HealthColor(health / maxHealth);
    healthSlider->SetValue(health);
    if (health < 0 && health > kWrecked) Wreck();
}

void TargetScript::Wreck() {
    health = kWrecked;
    healthSlider->Object().SetActive(false);
    if (const auto vehicle = Get<CarDamage>(); vehicle && vehicle->isFriendly) {
        // The vehicle that the player covers goes up, and its loss is told as a vehicle's.
        return vehicle->Hit(std::max(vehicle->Health, 0.f));
    }
    if (Script::Mission() == k_JungleNight_Sniper) {
        // The team's jeep goes up with them; a target that stands on its own has nothing to blow up.
        const Ref<SceneObject> vehicle = Object().Parent();
        if (const auto blast = vehicle ? vehicle->Get<GrenadeScript>() : nullptr) blast->ExplodeCar();
    }
    // Reached when no friendly vehicle took over the loss above. The delay leaves two seconds
    // between the wreck and the end of the mission.
    CallAfter(2, "FailMission", &TargetScript::FailMission);
}

void TargetScript::FailMission() {
    constexpr float kSniperShot = 999;
    if (Script::Mission() == k_SeaPortSniper) {
        // Set before the damage, so the cause is already known while the player's death is being
        // dealt with.
        GUIManagerInGame::Instance()->killedBySniper = true;
        if (const auto shot = GetInChildren<SoundSource>()) PlayEffect(*shot);
        FPSPlayer::Find()->ApplyDamage(kSniperShot, false);
    }
    Script::FailNow();
    SetEnabled(false);
}

}  // namespace korvane
