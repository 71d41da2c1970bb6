/*
 * Keeps a body's mode, poses and colliders in agreement between the game's object and Bullet.
 * Refresh syncs the solids, picks the mode, takes over a move found in the object's transform and
 * rebuilds the shape if something changed; until Join it leaves the body kinematic. Show goes the
 * other way: it writes a pose between previous and current to the object and notes it in shown.
 * AbsorbMove compares the object with shown, so whatever sets the object's pose here must update
 * shown too.
 */
#include "platform/physics/simulation/BodyState.h"

#include <algorithm>

#include "platform/core/Fault.h"
#include "platform/core/Time.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"
#include "platform/physics/simulation/Vehicle.h"

namespace korvane {

namespace {

// Bullet takes a mass of zero for a static body, so an owner's mass of 0 or -5 becomes 0.001.
constexpr float kLeastMass = 1e-3f;
/// A walking body that is moved further at once was put there. It is 25 m/s in the longest frame.
constexpr float kLongestWalk = 2.5f;

}  // namespace

BodyState::BodyState(RigidBody& owner) : owner(owner), body(0, nullptr, nullptr) {
    body.setUserPointer(this);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

BodyState::~BodyState() = default;

BodyState* BodyState::NearestAbove(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<RigidBody> found = object->Get<RigidBody>();
        if (found && Of(*found).joined) return &Of(*found);
    }
    return nullptr;
}

void BodyState::Join() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // NearestAbove passes over bodies that have not joined, so the flag is set before the
    // colliders bind anew.
    joined = true;
    chain = world.NextSerial();
    world.bodies.push_back(this);
    RebindColliders();
}

void BodyState::Leave() {
    SwitchTo(Mode::Kinematic);
    joined = false;
    std::erase(PhysicsWorld::Get().bodies, this);
    // Loops over a copy, because a Detach during Bind would erase from solids.
    for (Solid* solid : std::vector(solids)) solid->Bind();
}

void BodyState::RebindColliders() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        Solid& solid = Solid::Of(*collider);
        if (solid.HasJoined()) solid.Bind();
    }
}

void BodyState::Attach(Solid& solid) {
    solids.push_back(&solid);
    reshaped = true;
}

void BodyState::Detach(Solid& solid) {
    std::erase(solids, &solid);
    // The null holds the place, so that the other indices still match the compound's children
    // until the next rebuild. Code that reads parts before then must allow for it.
    std::ranges::replace(parts, &solid, nullptr);
    reshaped = true;
}

void BodyState::AddWheel(Wheel& wheel) {
    wheels.push_back(&wheel);
    reshaped = true;
}

void BodyState::RemoveWheel(Wheel& wheel) {
    std::erase(wheels, &wheel);
    reshaped = true;
}

btRigidBody* BodyState::Refresh() {
    if (!joined || owner.isKinematic) {
        SwitchTo(Mode::Kinematic);
        return nullptr;
    }
    for (Solid* solid : solids) solid->Sync();
    SwitchTo(WantedMode());
    if (mode == Mode::Kinematic) return nullptr;

    // Comes before the rebuild, because LocalPose measures from shown. With a stale one, a move of
    // the object would look like a shift of its colliders.
    AbsorbMove();
    if (reshaped || build != WantedBuild()) {
        // The body is out of Bullet's world while its shape, mass and place change, and goes back
        // in only if it is simulated.
        LeaveSimulation();
        build = WantedBuild();
        reshaped = false;
        BuildShape();
        if (IsSimulated()) EnterSimulation();
    }
    return &body;
}

BodyState::Mode BodyState::WantedMode() const {
    const bool sound =
        std::isfinite(owner.mass + owner.drag + owner.angularDrag) && IsFinite(owner.centerOfMass.value_or(kZero));
    // Making the owner kinematic lets the next Refresh return early, so the fault is not reported
    // again at each call.
    if (!sound) {
        ReportFault(fmt::format("the body of {}: a value is not finite", Object().Name()));
        owner.isKinematic = true;
    }
    if (!sound || (owner.freezePosition && owner.freezeRotation)) return Mode::Kinematic;
    return owner.freezeRotation && WalkingCapsule() ? Mode::Walking : Mode::Simulated;
}

BodyState::Build BodyState::WantedBuild() const {
    return {std::max(owner.mass, kLeastMass), owner.freezePosition, owner.freezeRotation, owner.centerOfMass};
}

Solid* BodyState::WalkingCapsule() const {
    const auto found = std::ranges::find_if(solids, [&](const Solid* solid) {
        const ColliderForm& form = solid->Shape().Form();
        return &solid->Object() == &Object() && !solid->IsTrigger() && form.kind == ColliderForm::Kind::Capsule &&
               form.axis == 1;
    });
    return found == solids.end() ? nullptr : *found;
}

void BodyState::SwitchTo(Mode next) {
    if (next == mode) return;
    LeaveSimulation();
    // While kinematic, the object's transform is the only true one, so the poses kept from before
    // are replaced. Between walking and simulated they carry on.
    if (mode == Mode::Kinematic) {
        previous = current = shown = {Object().Position(), Object().Rotation()};
        grounded = false;
    }
    if (next == Mode::Kinematic) {
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
        body.clearForces();
        velocityBeforeStep.setZero();
    }
    mode = next;
    // Makes Refresh rebuild the shape in the new mode, and that is also what puts a simulated body
    // into Bullet's world.
    reshaped = true;
    PhysicsWorld::Get().SetMoving(*this, mode != Mode::Kinematic);
}

void BodyState::EnterSimulation() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The filters let everything through, because Broadphase has already asked CollidesWith before
    // it makes a pair.
    world.dynamics.addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // A body with wheels never falls asleep. The state is forced because Bullet's plain setter
    // cannot leave DISABLE_DEACTIVATION once it is set.
    body.forceActivationState(wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    body.setDeactivationTime(0);
    if (!wheels.empty()) vehicle = std::make_unique<Vehicle>(*this, wheels);
}

void BodyState::LeaveSimulation() {
    if (!body.isInWorld()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // The vehicle and the joints refer to the body, so they go before it does.
    vehicle.reset();
    world.ReleaseJointsOf(body);
    world.dynamics.removeRigidBody(&body);
}

void BodyState::AbsorbMove() {
    const Placement found{Object().Position(), Object().Rotation()};
    if (found.position == shown.position && found.rotation == shown.rotation) return;

    if (found.rotation != shown.rotation) previous.rotation = current.rotation = found.rotation;
    const Vec3 moved = found.position - shown.position;
    if (moved != kZero && IsWalking() && Length(moved) <= kLongestWalk) {
        const Vec3 from = current.position;
        // Walk divides by the time, so a frame of zero length falls back to the physics step.
        Walk(ToBullet(moved), Time::Delta() > 0 ? Time::Delta() : Time::kPhysicsStep);
        // The earlier pose shifts by what the walk achieved, not by what was asked. If a wall cuts
        // a move of 1 m to 0.4 m, both poses shift by 0.4, and the next Show puts the object back
        // there.
        previous.position += current.position - from;
    } else if (moved != kZero) {
        previous.position = current.position = found.position;
        grounded = false;
    }
    shown = found;
    PlaceBullet();
    WakeUp();
}

void BodyState::Show(float progress) {
    const Vec3 position = progress < 1 ? Lerp(previous.position, current.position, progress) : current.position;
    const bool turning = previous.rotation != current.rotation;
    const Quat rotation = turning ? Slerp(previous.rotation, current.rotation, progress) : current.rotation;
    SceneObject& object = Object();
    if (rotation != object.Rotation()) {
        object.SetPose(position, rotation);
    } else if (position != object.Position()) {
        object.SetPosition(position);
    }
    // Read back rather than copied, since the object may return slightly different values from
    // those it was given, and AbsorbMove would take the difference for a move by the game.
    shown = {object.Position(), object.Rotation()};
}

void BodyState::Teleport(const Vec3& position) {
    Object().SetPosition(position);
    previous.position = current.position = position;
    shown.position = Object().Position();
    grounded = false;
    PlaceBullet();
    WakeUp();
}

void BodyState::PlaceBullet() {
    btTransform pose = Pose();
    // Bullet's origin is the centre of mass. An unturned object at height 5 with its centre 1
    // above that has its Bullet body at 6.
    pose.setOrigin(pose * centerOfMass);
    body.setCenterOfMassTransform(pose);
}

void BodyState::LinkTo(const BodyState& other) {
    // Copied first, because the loop changes this body's own chain too. With chains 4, 4 and 7,
    // linking a 4 to the 7 makes all three 7.
    const uint32_t merged = chain;
    for (BodyState* state : PhysicsWorld::Get().bodies) {
        if (state->chain == merged) state->chain = other.chain;
    }
}

bool BodyState::CollidesWith(const Solid& other) const {
    return !other.IsTrigger() &&
           std::ranges::any_of(parts, [&](const Solid* part) { return part && part->Meets(other); });
}

bool BodyState::CollidesWith(const BodyState& other) const {
    return std::ranges::any_of(other.parts, [&](const Solid* part) { return part && CollidesWith(*part); });
}

uint32_t BodyState::LayersMet() const {
    uint32_t mask = 0;
    // Triggers count as well, so this is only a coarse filter for queries; CollidesWith decides on
    // each pair.
    for (const Solid* solid : solids) mask |= PhysicsWorld::Get().layers.MetBy(solid->Layer());
    return mask;
}

Solid* BodyState::Part(int index) const {
    // With a single part the index is not looked at, so even -1 finds it. With more, an index out
    // of range gives null.
    if (parts.size() == 1) return parts.front();
    return index >= 0 && index < std::ssize(parts) ? parts[index] : nullptr;
}

}  // namespace korvane
