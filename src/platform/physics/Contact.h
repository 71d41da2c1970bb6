#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace korvane {

class Collider;

struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};  ///< of the other collider's surface: the floor's points up
};

/// Two colliders touching, as one of them feels it. Valid during the callback only.
struct Contact {
    Collider& own;
    Collider& other;
    std::vector<ContactPoint> points;  ///< at least one, except when the contact ends
    Vec3 relativeVelocity{};           ///< the other's less our own, before they met
    Vec3 impulse{};                    ///< what the other gave us in this step, in newton-seconds
};

/// What a CharacterController ran into during a move. Valid during the callback only.
struct ControllerHit {
    Collider& other;
    Vec3 point{};
    Vec3 normal{};
    Vec3 moveDirection{};  ///< of unit length
};

}  // namespace korvane
