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

    /// Gives the body what gravity, springs and tyres do to it in a step, and tells the wheels how they stand.
    void BeginStep(const btVector3& gravity);

private:
    void TakeControls();
    void ShowWheels();
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    BodyState& chassis;
    std::vector<Wheel*> wheels;
    btRaycastVehicle vehicle;
};

}  // namespace korvane
