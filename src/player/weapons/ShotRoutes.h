#pragma once

#include "platform/core/Math.h"

namespace korvane {

class SceneObject;

/// One bullet or blade of the player's, arriving.
struct PlayerShot {
    SceneObject& struck;  ///< the collider's object
    float damage;         ///< for people: with the bonuses for nearness and stealth
    float plainDamage;    ///< for things
    Vec3 direction;
    Vec3 eye;
    bool melee;
};

/// Hands the shot to whatever the struck object's layer says it is. Answers whether that counts as a hit in the
/// statistics.
bool DeliverShot(const PlayerShot& shot);

/// Patrolling soldiers near a stray shot turn to look.
void StartleSoldiersNear(Vec3 point);

/// A soldier whom the player is creeping up on notices being walked into.
void BumpInto(SceneObject& object);

}  // namespace korvane
