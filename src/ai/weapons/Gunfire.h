#pragma once

#include <optional>

#include "platform/physics/Physics.h"

namespace korvane {

class SceneObject;
class SoundSource;
struct SoundData;
template <class T>
class Asset;

/// How far to either side a shot may stray: half the target's width at an accuracy of 100, all of it at 50.
float StrayLimit(float targetWidth, float accuracy);
/// Draws a sideways miss against the width of the target's box collider, times `widthFactor`.
float DrawStray(const SceneObject& target, float accuracy, float widthFactor = 1);

/// `damage` at `shootRange`, and `bonusPercent` more at point-blank range.
float DamageAtDistance(float damage, float bonusPercent, float distance, float shootRange);

/// One instant shot from an enemy's or an ally's gun.
struct NpcShot {
    const SceneObject& shootPoint;
    Vec3 aimPoint;
    float stray;  ///< the ray runs parallel to the true line, this far to its right
    float range;
    LayerMask mask;
    float force;
    float damage;       ///< with the bonus for nearness
    float plainDamage;  ///< for hostages and vehicles
};

/// Casts the ray, and pushes and hurts what it meets.
std::optional<RayHit> FireShot(const NpcShot& shot);

/// Plays a gun's report once, at a random pitch from `lowestPitch` to 1, equally loud whatever the source's volume.
void PlayReport(SoundSource& source, const Asset<SoundData>& report, float lowestPitch);

}  // namespace korvane
