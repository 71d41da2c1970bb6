#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Template.h"

namespace korvane {

class CarSpawner;
class Image;
class Wheel;

/// The steering angle that turns a vehicle towards `point`.
float SteerTowards(const SceneObject& vehicle, Vec3 point, float maxSteer);

/// Marks a waypoint at which vehicles wait for the mission to send them on.
class WaypointScript : public Component {
public:
    bool doesMakeStop = false;
};

/// Drives a vehicle along its waypoints on its wheels, and backs off from what is in the way.
class CarAI : public Component {
public:
    enum class CarType { AWD, BWD, FWD };
    /// What follows the last waypoint: the first, nothing, or a stop.
    enum class CarBehaviour { Loop, PingPong, OneWay };

    CarType _carType = CarType::AWD;
    CarBehaviour _carBehaviour = CarBehaviour::Loop;
    List<Ref<SceneObject>> waypoints;
    int wayPointIndex = 0;
    bool doesMakeStops = false;
    bool stop = false;  ///< parked
    bool goForward = true;
    float startDelay = 0;  ///< before backing off may turn into driving again

    List<Ref<Wheel>> WheelColliders;  ///< the front pair first
    Vec3 centerOfMass{};
    float acceleration = 5;  ///< times `maxTorque`
    float maxTorque = 50;
    float deceleration = 10;  ///< the brake torque above the speed limit
    float brakeTorque = 100000;
    float maxSteer = 20;
    float MaxSpeed = 100;  ///< squared, like `speed`
    float speed = 0;

    List<Ref<SceneObject>> frontSensors;
    List<Ref<SceneObject>> rearSensors;
    LayerMask DetectLayer;

    bool hasGunner = true;
    Ref<SceneObject> gunner;
    Ref<SceneObject> gunnerPosition;
    Ref<CarSpawner> carSpawner;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void DriveOn();
    void BackOff();
    void PassWaypoint();
    bool Senses(const List<Ref<SceneObject>>& sensors, float reach) const;
    void GetSteer(bool forward) const;
    void SetTorques(float motor, float brake) const;

    bool canGoForward = false;
};

/// A vehicle's health. Badly hit, it catches fire and burns down.
class CarDamage : public Component {
public:
    float Health = 500;
    bool isFriendly = false;  ///< the mission is lost with it
    bool isExploded = false;
    Ref<CarAI> carAI;
    Ref<SceneObject> Car;  ///< removed `destroyTimer` after the explosion
    float destroyTimer = 3;
    Template explosion;
    Ref<SceneObject> Flame;
    Ref<Image> healthBar;

    void Hit(float damage);

private:
    void OnStart() override { totalHealth = Health; }
    void OnFrame() override;
    void Explode();
    void RemoveWreck();

    float totalHealth = 1;
};

/// Sends its stock of enemy vehicles down a route, each when the one before is gone.
class CarSpawner : public Component {
public:
    Template car;
    List<Ref<SceneObject>> waypoints;
    int Cars = 0;  ///< still to come

    void SpawnCar();
};

class CarSpawnerManager : public Component {
public:
    static Ref<CarSpawnerManager> Instance() { return instance; }

    List<Ref<CarSpawner>> carSpawners;
    int totalCars = 0;
    int destroyedCars = 0;

private:
    void OnStart() override;

    static inline Ref<CarSpawnerManager> instance;
};

}  // namespace korvane
