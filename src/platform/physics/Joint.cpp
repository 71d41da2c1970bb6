/*
 * Ties a joint's `JointState` to the component's life. `OnCreate` has to run before `OnEnable`,
 * which lists the state with the physics world.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/simulation/JointState.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Joint, FIELDS(connectedBody, anchor, minAngles, maxAngles, stiffness));

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::OnCreate() { state = std::make_unique<JointState>(*this); }

void Joint::OnEnable() { PhysicsWorld::Get().joints.push_back(state.get()); }

// The world's list holds a plain pointer, which has to go before the joint destroys its state.
void Joint::OnDisable() {
    state->Release();
    std::erase(PhysicsWorld::Get().joints, state.get());
}

}  // namespace korvane
