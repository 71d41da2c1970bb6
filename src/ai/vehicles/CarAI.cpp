/*
 * Drives vehicles along a list of waypoints, burns them down when they are badly hit, and sends in
 * replacements. Each physics step a vehicle brakes, drives on or backs off, and the choice between
 * the last two is made one step ahead and kept in goForward. Damage is gathered by hits and by
 * fire, while the explosion itself comes from the frame update, which parks the wreck and
 * schedules its removal. Removal asks the spawner for the next vehicle, so a route carries on
 * until its stock is used up.
 */
#include "ai/vehicles/CarAI.h"

#include "ai/MissionLink.h"
#include "ai/damage/EnemyHealth.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace korvane {

/// Keeps a wheel's model where the wheel is.
class CarWheel : public Component {
public:
    Ref<Wheel> targetWheel;

private:
    void OnFrame() override { Object().SetPose(targetWheel->HubPosition(), targetWheel->HubRotation()); }
};

KORVANE_ENUM(CarAI::CarType, AWD, BWD, FWD);
KORVANE_ENUM(CarAI::CarBehaviour, Loop, PingPong, OneWay);
KORVANE_COMPONENT(WaypointScript, FIELDS(doesMakeStop));
KORVANE_COMPONENT(CarAI,
                  FIELDS(_carType, _carBehaviour, waypoints, wayPointIndex, doesMakeStops, stop, goForward, startDelay,
                         WheelColliders, centerOfMass, acceleration, maxTorque, deceleration, brakeTorque, maxSteer,
                         MaxSpeed, speed, frontSensors, rearSensors, DetectLayer, hasGunner, gunner, gunnerPosition));
KORVANE_COMPONENT(CarDamage,
                  FIELDS(Health, isFriendly, isExploded, carAI, Car, destroyTimer, explosion, Flame, healthBar),
                  OPERATIONS(Hit));
KORVANE_COMPONENT(CarSpawner, FIELDS(car, waypoints, Cars), OPERATIONS(SpawnCar));
KORVANE_COMPONENT(CarSpawnerManager, FIELDS(carSpawners, totalCars, destroyedCars));
KORVANE_COMPONENT(CarWheel, FIELDS(targetWheel));

float SteerTowards(const SceneObject& vehicle, Vec3 point, float maxSteer) {
    // The x of the unit vector is the sine of the bearing, so a point 30 degrees to the right
    // gives half of maxSteer: 10 out of 20. A point straight ahead gives 0, and so does one
    // straight behind.
    return maxSteer * Normalized(Horizontal(vehicle.PointToLocal(point))).x;
}

// Driving

void CarAI::OnStart() {
    Get<RigidBody>()->centerOfMass = centerOfMass;
    if (hasGunner && gunner) gunner->SetPosition(gunnerPosition->Position());
    // The delay does not hold the vehicle at the start, since goForward begins true. It only keeps
    // BackOff from turning to driving on the strength of a clear front.
    CallAfter(startDelay, [this] { canGoForward = true; });
}

void CarAI::OnPhysicsStep() {
    // Squared to save a root; a MaxSpeed of 100 therefore means 10 units a second.
    speed = LengthSquared(Get<RigidBody>()->Velocity());
    // The empty check also protects the waypoint lookups in GetSteer and DriveOn, which index the
    // list without testing it.
    if (stop || waypoints.empty()) return SetTorques(0, brakeTorque);
    GetSteer(goForward);
    goForward ? DriveOn() : BackOff();
}

void CarAI::DriveOn() {
    constexpr float kFeelerReach = 2, kArrival = 2;
    // Takes effect in the next step; this one still applies forward torque.
    goForward = !Senses(frontSensors, kFeelerReach);
    if (Length(Horizontal(waypoints[wayPointIndex]->Position() - Position())) <= kArrival) PassWaypoint();
    speed < MaxSpeed ? SetTorques(maxTorque * acceleration, 0) : SetTorques(0, deceleration);
}

void CarAI::BackOff() {
    constexpr float kClearance = 5, kRearReach = 1, kReverseShare = -0.2f, kCrawl = 2;
    // The direction test matters once the vehicle is reversing: its squared speed soon passes
    // kCrawl again, and without the test it would brake against its own reverse.
    const bool rollingOn = speed >= kCrawl && Dot(Get<RigidBody>()->Velocity(), Forward()) > 0;
    rollingOn ? SetTorques(0, brakeTorque) : SetTorques(kReverseShare * maxTorque * acceleration, 0);
    // Something behind sends the vehicle forward whatever the front sensors say. Otherwise the
    // front must be clear for 5, more than the 2 at which DriveOn gives up, so the vehicle does
    // not flip between the two at the edge of one range.
    goForward = Senses(rearSensors, kRearReach) || (canGoForward && !Senses(frontSensors, kClearance));
}

void CarAI::PassWaypoint() {
    const Ref<WaypointScript> mark = waypoints[wayPointIndex]->Get<WaypointScript>();
    // The index still moves on below, so when stop is cleared the vehicle heads for the next
    // waypoint instead of halting at this one again.
    if (doesMakeStops && mark && mark->doesMakeStop) stop = true;
    // At the end of the list PingPong matches no branch, and the index stays on the last waypoint.
    if (waypoints.HasIndex(wayPointIndex + 1)) {
        ++wayPointIndex;
    } else if (_carBehaviour == CarBehaviour::Loop) {
        wayPointIndex = 0;
    } else if (_carBehaviour == CarBehaviour::OneWay) {
        stop = true;
    }
}

bool CarAI::Senses(const List<Ref<SceneObject>>& sensors, float reach) const {
    // An empty sensor list counts as a clear way.
    return std::ranges::any_of(sensors, [&](const Ref<SceneObject>& sensor) {
        return Physics::Raycast(sensor->Position(), sensor->Forward(), reach, DetectLayer).has_value();
    });
}

void CarAI::GetSteer(bool forward) const {
    // In reverse the angle is mirrored, so that the nose still swings towards the waypoint while
    // the vehicle rolls backwards.
    const float angle = SteerTowards(Object(), waypoints[wayPointIndex]->Position(), forward ? maxSteer : -maxSteer);
    WheelColliders[0]->steerAngle = WheelColliders[1]->steerAngle = angle;
}

void CarAI::SetTorques(float motor, float brake) const {
    for (int i = 0; i < WheelColliders.Count(); ++i) {
        // For FWD the first two wheels give true == true and are driven, and the rest give true ==
        // false. For BWD the left side is false, so only wheels from index 2 on match.
        const bool driven = _carType == CarType::AWD || (_carType == CarType::FWD) == (i < 2);
        WheelColliders[i]->motorTorque = driven ? motor : 0;
        WheelColliders[i]->brakeTorque = brake;
    }
}

// Damage

void CarDamage::Hit(float damage) {
    constexpr float kBurnsBelow = 200;
    // Also keeps a wreck from being set alight again by later shots.
    if (isExploded) return;
    Health -= damage;
    if (Health < kBurnsBelow) Flame->SetActive(true);
}

void CarDamage::OnFrame() {
    constexpr float kBurnRate = 30;
    if (isExploded) return;
    // Fire alone finishes the vehicle: from just under 200 it lasts less than seven seconds at 30
    // a second.
    if (Flame->IsActive()) Health -= kBurnRate * Time::Delta();
    healthBar->fillAmount = std::max(Health, 0.f) / totalHealth;
    if (Health <= 0) Explode();
}

void CarDamage::Explode() {
    constexpr Color kCharred{0.22f, 0.2f, 0.19f, 1};
    // Set first, because both Hit and OnFrame test it; this is what limits the explosion to one.
    isExploded = true;
    // The blast burns the paint off what is left, and the wreck's health bar goes with it.
    for (const Ref<MeshRenderer>& part : Object().GetAllInChildren<MeshRenderer>()) part->tint = kCharred;
    if (healthBar) healthBar->Object().Parent()->SetActive(false);
    Spawn(explosion, Position(), Rotation());
    carAI->stop = true;
    // A friendly vehicle ends here: its wreck stays and it is not counted among the destroyed.
    if (isFriendly) return Battle::ReportConvoyLost();

    if (carAI->gunner) {
        if (const auto gunner = carAI->gunner->GetInChildren<EnemyHealth>()) gunner->Die();
    }
    CallAfter(destroyTimer, &CarDamage::RemoveWreck);
    if (const auto fleet = CarSpawnerManager::Instance()) {
        // Incremented before the call, so the report includes this vehicle.
        Battle::ReportVehicleDestroyed(++fleet->destroyedCars, fleet->totalCars);
    }
}

void CarDamage::RemoveWreck() {
    // The next one may start where this one stands.
    Car->SetActive(false);
    Car->Destroy();
    if (carAI->carSpawner) carAI->carSpawner->SpawnCar();
}

// Spawning

void CarSpawner::SpawnCar() {
    if (Cars == 0) return;
    --Cars;
    CarAI& driver = *Spawn(car, Position(), Rotation()).Get<CarAI>();
    // This link lets RemoveWreck call back for the next vehicle; one placed without a spawner has
    // no successor.
    driver.carSpawner = this;
    driver.waypoints = waypoints;
}

void CarSpawnerManager::OnStart() {
    // By then the mission has counted the kills of its waves.
    constexpr float kCountAfter = 0.5f;
    instance = this;
    for (const Ref<CarSpawner>& spawner : carSpawners) {
        // Must come before SpawnCar, which takes one from the stock: with Cars at 3, 3 are counted
        // and 2 remain.
        totalCars += spawner->Cars;
        spawner->SpawnCar();
    }
    CallAfter(kCountAfter, "TotalEnemiesAdd", [this] { Battle::RequireMoreKills(totalCars); });
}

}  // namespace korvane
