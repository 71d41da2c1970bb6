/*
 * Gathers the pairs of colliders that touch during a step and tells their components when a touch
 * begins, lasts or ends. `NoteContact` and `NoteOverlap` fill `current`; `Announce` compares it
 * with the step before and calls the listeners. A pair is stored once, under its two serials with
 * the lower first, and `TellSide` turns the vectors round for the second side.
 */
#include "platform/physics/simulation/Touches.h"

#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

constexpr size_t kMostPoints = 8;

// By stage.
constexpr Callback kTriggerCallbacks[] = {Callback::TriggerEnter, Callback::TriggerStay, Callback::TriggerExit};
constexpr Callback kContactCallbacks[] = {Callback::ContactEnter, Callback::ContactStay, Callback::ContactExit};
constexpr void (Component::*kOnTrigger[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                        &Component::OnTriggerExit};
constexpr void (Component::*kOnContact[])(const Contact&) = {&Component::OnContactEnter, &Component::OnContactStay,
                                                             &Component::OnContactExit};

// Contacts are noted after the simulation, when the collision has already changed the velocities.
// A collider without a body counts as at rest.
Vec3 VelocityBeforeStep(const Solid& solid) {
    return solid.Body() ? FromBullet(solid.Body()->VelocityBeforeStep()) : kZero;
}

// A collider that was switched off and on has a new serial, so the old touch no longer speaks for
// it.
bool IsStill(const Ref<Collider>& collider, uint32_t serial) {
    return collider && Solid::Of(*collider).Serial() == serial;
}

}  // namespace

// Bullet's normal points from second to first. `side` turns it to point towards the collider with
// the lower serial, whichever was passed first. With serials 7 and 3, `side` is -1 and the normal
// is stored reversed. Impulses are summed even for points beyond the limit.
void Touches::NoteContact(const Solid& first, const Solid& second, const btVector3& point, const btVector3& normal,
                          float impulse) {
    Touch& touch = Find(first, second);
    const float side = first.Serial() < second.Serial() ? 1 : -1;
    if (touch.points.size() < kMostPoints) touch.points.push_back({FromBullet(point), FromBullet(normal) * side});
    touch.impulse += FromBullet(normal) * impulse * side;
    touch.relativeVelocity = (VelocityBeforeStep(second) - VelocityBeforeStep(first)) * side;
}

// Adds no points, and that is how `TellSide` knows a trigger from a contact.
void Touches::NoteOverlap(const Solid& trigger, const Solid& other) { Find(trigger, other); }

void Touches::Announce() {
    // Empties `current` before anyone is told, so touches noted by a listener count for the next
    // round and do not disturb the maps being walked. A pair seen in steps 1 and 2 gets Enter,
    // Stay, and in step 3 Exit with the touch kept from step 2.
    const std::map<Key, Touch> before = std::exchange(previous, std::exchange(current, {}));
    for (const auto& [key, touch] : before) {
        if (!previous.contains(key)) Tell(key, touch, Stage::Exit);
    }
    for (const auto& [key, touch] : previous) Tell(key, touch, before.contains(key) ? Stage::Stay : Stage::Enter);
}

Touches::Touch& Touches::Find(const Solid& one, const Solid& other) {
    // Swapping puts the lower serial first, so both orders of a pair reach the same entry.
    if (other.Serial() < one.Serial()) return Find(other, one);
    Touch& touch = current[{one.Serial(), other.Serial()}];
    touch.first = one.Owner();
    touch.second = other.Owner();
    return touch;
}

// Both sides hear of it even if the first to hear switches a collider off.
void Touches::Tell(const Key& key, const Touch& touch, Stage stage) {
    if (!IsStill(touch.first, key.first) || !IsStill(touch.second, key.second)) return;
    TellSide(touch, true, stage);
    TellSide(touch, false, stage);
}

void Touches::TellSide(const Touch& touch, bool firstSide, Stage stage) {
    Collider& own = firstSide ? *touch.first : *touch.second;
    Collider& other = firstSide ? *touch.second : *touch.first;
    const int index = static_cast<int>(stage);
    const bool isTrigger = touch.points.empty();
    const Callback callback = isTrigger ? kTriggerCallbacks[index] : kContactCallbacks[index];

    const auto tell = [&](SceneObject& object) {
        // Asked first so that no `Contact` is built for an object without a listener.
        if (!object.Hears(callback)) return;
        if (isTrigger)
            return Deliver(object, callback, [&](Component& listener) { (listener.*kOnTrigger[index])(other); });

        Contact contact{own, other};
        // A contact that has ended carries the two colliders but no points, velocity or impulse.
        if (stage != Stage::Exit) {
            const float side = firstSide ? 1 : -1;
            for (const ContactPoint& point : touch.points) contact.points.push_back({point.point, point.normal * side});
            contact.relativeVelocity = touch.relativeVelocity * side;
            contact.impulse = touch.impulse * side;
        }
        Deliver(object, callback, [&](Component& listener) { (listener.*kOnContact[index])(contact); });
    };
    // Taken before the collider's own object is told, since a listener may change things; the
    // check below then skips a body that is gone. An object that holds both collider and body
    // hears once.
    const Ref<RigidBody> body = own.Body();
    tell(own.Object());
    if (body && &body->Object() != &own.Object()) tell(body->Object());
}

}  // namespace korvane
