/*
 * Lets a simulated body ride on Bullet's raycast wheels. The constructor adds one Bullet wheel for
 * each entry of `wheels` in the same order, so one index serves both lists ever after. Each step
 * adds gravity, hands over the controls and updates the vehicle, which calls back into `castRay`
 * for the ground, before the outcome is copied to the wheels. Bullet keeps a pointer to this
 * object as its ray caster, so the object must stay where it was built.
 */
#include "platform/physics/simulation/Vehicle.h"

#include "platform/core/Fault.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Wheel.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

// Bullet takes this one length in centimetres and the others in metres.
constexpr float kCentimetres = 100;
/// A spring pushes with at most this many times the vehicle's weight.
constexpr float kHardestSpring = 3;

}  // namespace

Vehicle::Vehicle(BodyState& chassis, std::vector<Wheel*> allWheels)
    : chassis(chassis), wheels(std::move(allWheels)), vehicle({}, &chassis.Simulated(), this) {
    vehicle.setCoordinateSystem(0, 1, 2);
    const btRigidBody& body = chassis.Simulated();
    const btTransform shown = ToBullet(chassis.Object().Position(), chassis.Object().Rotation());
    for (const Wheel* wheel : wheels) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = wheel->stiffness;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = wheel->damping;
        tuning.m_maxSuspensionTravelCm = 2 * wheel->suspensionTravel * kCentimetres;
        tuning.m_frictionSlip = wheel->grip;
        tuning.m_maxSuspensionForce = kHardestSpring * body.getMass() * Physics::kGravity;

        const btVector3 up(0, 1, 0);
        // Wheels are placed where the object is shown, which may differ from the simulated pose,
        // so the hub goes through both into the body's own frame.
        const btVector3 hub =
            body.getWorldTransform().invXform(chassis.Pose() * shown.invXform(ToBullet(wheel->Position())));
        // How far a spring gives under its share of the weight. Bullet multiplies stiffness by
        // mass, so mass cancels out: four wheels of stiffness 50 sag by kGravity / 200. With this
        // added to the rest length, a loaded wheel settles at its placed position.
        const float sag = Physics::kGravity / (wheel->stiffness * static_cast<float>(wheels.size()));
        vehicle.addWheel(hub + up * wheel->suspensionTravel, -up, {-1, 0, 0}, wheel->suspensionTravel + sag,
                         wheel->radius, tuning, false);
    }
}

// Gravity comes first, or the brakes would not feel a slope and the vehicle would creep down it.
void Vehicle::BeginStep(const btVector3& gravity) {
    btRigidBody& body = chassis.Simulated();
    body.setLinearVelocity(body.getLinearVelocity() + gravity * Time::kPhysicsStep);
    TakeControls();
    vehicle.updateVehicle(Time::kPhysicsStep);
    ShowWheels();
}

void Vehicle::TakeControls() {
    for (int index = 0; index < vehicle.getNumWheels(); ++index) {
        Wheel& wheel = *wheels[index];
        // One sum is enough, since a NaN or infinity in any of the three carries through.
        if (!std::isfinite(wheel.motorTorque + wheel.brakeTorque + wheel.steerAngle)) {
            ReportFault(fmt::format("the wheel {}: a torque or angle is not finite", wheel.Object().Name()));
            wheel.motorTorque = wheel.brakeTorque = wheel.steerAngle = 0;
        }
        // Bullet ignores the brake of a driven wheel, so the two are set off against each other here.
        const float surplus = (std::abs(wheel.motorTorque) - wheel.brakeTorque) / wheel.radius;
        // Torque 300 backwards against brake 100 at radius 0.5 leaves a force of 400 backwards and
        // no brake; swapped, no force and a brake of 400.
        vehicle.applyEngineForce(surplus > 0 ? std::copysign(surplus, wheel.motorTorque) : 0, index);
        // Bullet wants the brake as an impulse for the step, but the engine as a force.
        vehicle.setBrake(std::max(-surplus, 0.f) * Time::kPhysicsStep, index);
        vehicle.setSteeringValue(Radians(wheel.steerAngle), index);
    }
}

void Vehicle::ShowWheels() {
    const float speed = chassis.Simulated().getLinearVelocity().dot(vehicle.getForwardVector());
    for (int index = 0; index < vehicle.getNumWheels(); ++index) {
        Wheel& wheel = *wheels[index];
        const btWheelInfo::RaycastInfo& ray = vehicle.getWheelInfo(index).m_raycastInfo;
        wheel.grounded = ray.m_isInContact;
        // Zero at the placed position, positive when the spring is pressed further.
        wheel.lift = wheel.suspensionTravel - ray.m_suspensionLength;
        // A wheel in the air keeps its last speed and spins on.
        if (wheel.grounded) wheel.rollingSpeed = speed;
        wheel.spin = std::fmod(wheel.spin + Degrees(wheel.rollingSpeed * Time::kPhysicsStep / wheel.radius), 360.f);
    }
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float length = from.distance(to);
    const auto ground = PhysicsWorld::Get().solids.Cast(
        Convex::Sphere(from, 0), (to - from) / length, length, chassis.LayersMet(),
        [&](const Solid& solid) { return solid.IsScenery() && chassis.CollidesWith(solid); });
    if (!ground) return nullptr;
    result.m_hitPointInWorld = ground->point;
    result.m_hitNormalInWorld = ground->normal;
    // Bullet turns this share of the ray back into a suspension length: a hit at 0.45 of 0.9
    // metres gives 0.5.
    result.m_distFraction = ground->distance / length;
    return ground->solid;
}

}  // namespace korvane
