/*
 * Raises the alarm in two ways: a beam that fails the mission when a drone touches it, and a
 * swinging camera that calls in enemies when it sees the player. Both act at once and leave the
 * consequence to a delayed call.
 */
#include "mission/hazards/Security.h"

#include "mission/GameController.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(LaserDetection, FIELDS(drone));
KORVANE_COMPONENT(CameraAlert, FIELDS(speed, maxRotation, conePlane, alertedMaterial), OPERATIONS(AlertEnemies));

void LaserDetection::OnContactEnter(const Contact& contact) {
    constexpr int kAlarmLights = 10;
    constexpr float kFailSeconds = 2;

    SceneObject& other = contact.other.Object();
    // Drones are known by name, and either word anywhere in it is enough.
    if (!Contains(other.Name(), "Drone") && !Contains(other.Name(), "Buzz")) return;
    drone = other;
    Script::Show({kAlarmLights});
    CallAfter(kFailSeconds, "DestroyDrone", &LaserDetection::DestroyDrone);
    Script::FailAfter(kFailSeconds);
    Script::Notify("Alarm is raised", 0);
}

void LaserDetection::DestroyDrone() {
    if (drone) drone->SetActive(true);
}

// Worked out from the clock rather than added up, so it cannot drift. The defaults swing from -45
// to 45 degrees and back in about 3.1 seconds.
void CameraAlert::OnFrame() { Object().SetLocalEulerAngles({0, maxRotation * std::sin(Time::Now() * speed), 0}); }

void CameraAlert::OnTriggerEnter(Collider& other) {
    constexpr float kResponseSeconds = 3;
    if (!other.Object().HasTag(Tags::kPlayer)) return;
    Log::Error("Alert!!!! ");
    // Cleared at once, three seconds before the enemies are called.
    GameController::Instance()->holdLastWave = false;
    if (conePlane) conePlane->Get<Renderer>()->material = alertedMaterial;
    Script::SoundAlarm();
    CallAfter(kResponseSeconds, "AlertEnemies", &CameraAlert::AlertEnemies);
}

void CameraAlert::AlertEnemies() { GameController::Instance()->SpawnMissionEnemies(); }

}  // namespace korvane
