#include "ai/vehicles/CarAI.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"
#include "platform/scene/Registration.h"
#include "state/Tags.h"

namespace korvane {
namespace {

/// Every object below `root`, depth first in the order of the tree, `root` itself left out.
List<Ref<SceneObject>> NodesBelow(SceneObject& root) {
    List<Ref<SceneObject>> nodes;
    for (SceneObject* child : root.Children()) {
        nodes.push_back(child);
        for (const Ref<SceneObject>& below : NodesBelow(*child)) nodes.push_back(below);
    }
    return nodes;
}

}  // namespace

/// Traffic: drives round the children of `path` for ever, and swerves from what its feelers find.
class CarEngine : public Component {
public:
    Ref<SceneObject> path;
    int currectNode = 0;
    Ref<Wheel> wheelFL, wheelFR, wheelRL, wheelRR;
    Vec3 centerOfMass{};
    float maxSteerAngle = 45;
    float turnSpeed = 5;
    float maxMotorTorque = 80;
    float maxBrakeTorque = 150;
    float maxSpeed = 100;  ///< km/h
    float currentSpeed = 0;
    bool isBraking = false;

    float sensorLength = 3;
    Vec3 frontSensorPosition{0, 0.2f, 0.5f};
    float frontSideSensorPosition = 0.2f;
    float frontSensorAngle = 30;
    /// Put where the feelers start, every step.
    Ref<SceneObject> Sensor;

    List<Ref<SceneObject>> nodes;
    bool avoiding = false;
    float targetSteerAngle = 0;

private:
    void OnStart() override {
        Get<RigidBody>()->centerOfMass = centerOfMass;
        nodes = NodesBelow(*path);
    }

    void OnPhysicsStep() override {
        if (Sensor) Sensor->SetPosition(Object().PointToWorld(frontSensorPosition * Vec3{0, 1, 1}));
        const Vec3 node = nodes[currectNode]->Position();
        const std::optional<float> swerve = Sensors();
        avoiding = swerve.has_value();
        targetSteerAngle = swerve ? *swerve * maxSteerAngle : SteerTowards(Object(), node, maxSteerAngle);
        const float steer = targetSteerAngle;

        currentSpeed = 2 * kPi * wheelFL->radius * wheelFL->Rpm() * 60 / 1000;
        for (const Ref<Wheel>& wheel : {wheelFL, wheelFR}) {
            wheel->motorTorque = currentSpeed < maxSpeed && !isBraking ? maxMotorTorque : 0;
            wheel->steerAngle = Lerp(wheel->steerAngle, steer, Time::kPhysicsStep * turnSpeed);
        }
        wheelRL->brakeTorque = wheelRR->brakeTorque = isBraking ? maxBrakeTorque : 0;
        if (Distance(Position(), node) < 1) currectNode = (currectNode + 1) % nodes.Count();
    }

    /// How hard to steer, from -1 (left) to 1, if anything is in the way.
    std::optional<float> Sensors() const {
        const float fromRight = Threat(1), fromLeft = Threat(-1);
        if (fromLeft != fromRight) return fromLeft - fromRight;
        if (const auto ahead = Feel(-1, 0); IsObstacle(ahead)) return ahead->normal.x < 0 ? -1.f : 1.f;
        return fromLeft > 0 ? std::optional(0.f) : std::nullopt;
    }

    float Threat(float side) const {
        if (const auto ahead = Feel(side, 0)) return IsObstacle(ahead) ? 1 : 0;
        return IsObstacle(Feel(side, frontSensorAngle)) ? 0.5f : 0;
    }

    std::optional<RayHit> Feel(float side, float angle) const {
        const Vec3 origin = Object().PointToWorld(frontSensorPosition + kRight * side * frontSideSensorPosition);
        return Physics::Raycast(origin, Rotation() * Euler(0, side * angle, 0) * kForward, sensorLength);
    }

    static bool IsObstacle(const std::optional<RayHit>& hit) {
        return hit && !hit->collider->Object().HasTag(Tags::kTerrain);
    }
};

/// The loop of nodes that traffic drives round: every object below it, in order. Its colour is for drawing the loop;
/// it changes nothing in play.
class CarPath : public Component {
public:
    Color lineColor = Color::Rgb(255, 255, 255);
    List<Ref<SceneObject>> nodes;

private:
    void OnStart() override { nodes = NodesBelow(Object()); }
};

KORVANE_COMPONENT(CarEngine, FIELDS(path, currectNode, wheelFL, wheelFR, wheelRL, wheelRR, centerOfMass, maxSteerAngle,
                                    turnSpeed, maxMotorTorque, maxBrakeTorque, maxSpeed, currentSpeed, isBraking,
                                    sensorLength, frontSensorPosition, frontSideSensorPosition, frontSensorAngle,
                                    Sensor, nodes, avoiding, targetSteerAngle));
KORVANE_COMPONENT(CarPath, FIELDS(lineColor, nodes));

}  // namespace korvane
