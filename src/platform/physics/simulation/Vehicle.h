#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

namespace korvane {

class BodyState;
class Wheel;

/// The wheels of a simulated body. It is made anew whenever the body or its wheels change.
class Vehicle final : private btVehicleRaycaster {
public:
    Vehicle(BodyState& chassis, std::vector<Wheel*> wheels);

    /// Hands over the wheels' torques and steering.
    void BeginStep();
    /// Applies springs and grip, and tells the wheels how they stand.
    void EndStep(float seconds);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    BodyState& chassis;
    std::vector<Wheel*> wheels;
    btRaycastVehicle vehicle;
};

}  // namespace korvane
