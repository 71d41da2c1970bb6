/*
 * Ties a wheel to the body found above it for as long as it is enabled, and turns its lift, spin
 * and rolling speed into a hub pose and a turning rate.
 */
#include "platform/physics/Wheel.h"

#include "platform/physics/simulation/BodyState.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Wheel,
                  FIELDS(radius, suspensionTravel, stiffness, damping, grip, motorTorque, brakeTorque, steerAngle));

// One turn covers 2 * pi * radius, so at a speed of 10 a radius of 0.4 gives about 239.
float Wheel::Rpm() const {
    constexpr float kSecondsInMinute = 60;
    return rollingSpeed * kSecondsInMinute / (2 * kPi * radius);
}

Vec3 Wheel::HubPosition() const { return Position() + Object().Up() * lift; }

Quat Wheel::HubRotation() const { return Rotation() * Euler(spin, steerAngle, 0); }

void Wheel::OnEnable() {
    if (radius <= 0 || stiffness <= 0) throw Fault("a wheel needs a radius and a stiffness");
    body = GetInParents<RigidBody>();
    if (body) BodyState::Of(*body).AddWheel(*this);
}

void Wheel::OnDisable() {
    if (body) BodyState::Of(*body).RemoveWheel(*this);
}

}  // namespace korvane
