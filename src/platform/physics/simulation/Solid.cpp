/*
 * Keeps a collider's physical shape, body, layer and trigger state in step with its scene object,
 * and decides which colliders may touch. Changes arrive through `NoteMoved`, which queues the
 * solid in the index; `Sync` later rebuilds the shape and updates the tree. A change in what it
 * meets goes through `NoteReshaped`, which drops Bullet's pairs and tells the body. `Join` must
 * come before the solid can be queued, and `Leave` undoes it.
 */
#include "platform/physics/simulation/Solid.h"

#include <algorithm>

#include "platform/core/Fault.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/PhysicsWorld.h"

namespace korvane {

// `fixed` and `proxy` point to each other and back to this solid, so a `Solid` must stay at its
// address. The filter lets everything through, because `Meets` holds the rules.
Solid::Solid(Collider& collider) : collider(collider) {
    fixed.setUserPointer(this);
    fixed.setBroadphaseHandle(&proxy);
    fixed.forceActivationState(ISLAND_SLEEPING);
    proxy.m_clientObject = &fixed;
    proxy.m_collisionFilterGroup = proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
}

void Solid::Join() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Comes first because `NoteMoved`, reached through `Bind`, stops early without a serial. The
    // layer too must be set by then, as it picks the queue.
    serial = world.NextSerial();
    proxy.m_uniqueId = static_cast<int>(serial);
    controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    layer = Object().Layer();
    Bind();
}

void Solid::Leave() {
    PhysicsWorld& world = PhysicsWorld::Get();
    NoteReshaped();
    SetBody(nullptr);
    world.solids.Remove(*this);
    if (std::exchange(trigger, false)) std::erase(world.triggers, this);
    // Zero marks it as gone. Joining again takes a new serial, so touches noted under the old one
    // are not mistaken for new ones.
    serial = 0;
}

void Solid::NoteMoved() {
    stale = true;
    if (!HasJoined()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (layer != Object().Layer()) {
        // The index finds the tree by `layer`, so the solid must be removed before that changes.
        world.solids.Remove(*this);
        layer = Object().Layer();
        NoteReshaped();
    }
    if (trigger != collider.isTrigger) {
        trigger = collider.isTrigger;
        std::erase(world.triggers, this);
        if (trigger) world.triggers.push_back(this);
        NoteReshaped();
    }
    world.solids.Queue(*this);
}

void Solid::Bind() {
    SetBody(controller ? nullptr : BodyState::NearestAbove(Object()));
    NoteMoved();
}

// A solid that has not joined is worked out again on each call, since it has no place in the index
// to be queued for.
void Solid::Sync() {
    if (!stale && HasJoined()) return;
    // Cleared before the size is checked, so a joined collider with a bad size is reported once
    // per change, and keeps its last good shape.
    stale = false;

    const SceneObject& object = Object();
    ColliderForm form = collider.Form().Scaled(object.Scale());
    // A mesh is kept as triangles only for a solid collider without a body. Triggers and bodies
    // get its hull, a single convex.
    if (form.kind == ColliderForm::Kind::Mesh && (collider.isTrigger || body)) form.kind = ColliderForm::Kind::Hull;
    const Vec3 position = object.Position();
    const Quat rotation = controller ? kNoRotation : object.Rotation();
    if (!form.IsSound()) {
        return ReportFault(fmt::format("the collider of {}: its size is not finite", object.Name()));
    }
    if (shape.Place(form, ToBullet(position, rotation))) {
        if (!shape.IsEmpty()) shape.BulletShape()->setUserPointer(this);
        NoteReshaped();
    }
    if (HasJoined()) PhysicsWorld::Get().solids.Update(*this);
}

bool Solid::IsSimulated() const { return body && body->IsSimulated(); }

// Ignored colliders are looked up on this side alone, so both solids must ignore each other for
// the answer to be the same either way round. With triggers involved, exactly one of the two must
// be one, and riding along makes no difference.
bool Solid::Meets(const Solid& other) const {
    if (this == &other || (body && other.body && body->IsLinkedTo(*other.body))) return false;
    if (!PhysicsWorld::Get().layers.Meet(layer, other.layer)) return false;
    if (std::ranges::any_of(ignored, [&](const Ref<Collider>& one) { return one.Get() == &other.collider; })) {
        return false;
    }
    if (trigger || other.trigger) return trigger != other.trigger;
    return !Carries(other) && !other.Carries(*this);
}

void Solid::Ignore(const Solid& other, bool ignore) {
    // Also clears out colliders that no longer exist, and keeps a repeated call from listing one
    // twice.
    std::erase_if(ignored, [&](const Ref<Collider>& one) { return !one || one.Get() == &other.collider; });
    if (ignore) ignored.emplace_back(&other.collider);
    NoteReshaped();
}

// Needs a synced shape. Copies shape, pose and material into `fixed` on each call, and sets
// `paired` so that `NoteReshaped` knows there may be pairs to drop.
btBroadphaseProxy& Solid::FixedProxy() {
    paired = true;
    fixed.setCollisionShape(shape.BulletShape());
    fixed.setWorldTransform(shape.Pose());
    fixed.setFriction(collider.friction);
    fixed.setRestitution(collider.bounciness);
    return proxy;
}

// What rides along by its transform would otherwise hold its carrier back.
bool Solid::Carries(const Solid& other) const {
    // Scenery has no body or controller to carry with, and a simulated body goes its own way
    // whatever is above it.
    if (IsScenery() || other.IsSimulated()) return false;
    return other.Object().IsWithin(body ? body->Object() : Object());
}

void Solid::SetBody(BodyState* next) {
    if (next == body) return;
    if (body) body->Detach(*this);
    // Set before `Attach`, so the new body already finds itself as this solid's body.
    body = next;
    if (body) body->Attach(*this);
}

void Solid::NoteReshaped() {
    if (std::exchange(paired, false)) PhysicsWorld::Get().broadphase.DropPairsOf(proxy);
    if (body) body->NoteReshaped();
}

}  // namespace korvane
