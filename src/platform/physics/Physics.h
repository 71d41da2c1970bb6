#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;  ///< how far the ray, sphere or capsule went
};

/// Questions to the world of colliders, and the rules of what meets what.
///
/// Queries see the enabled colliders on the layers of their mask, triggers included, where their transforms are
/// now. A cast ignores what it starts in. A direction may have any length, and a distance may be infinite. Any
/// other value that is not finite is counted as a fault and meets nothing.
namespace Physics {

constexpr float kGravity = 9.81f;
/// For gameplay triggers: no shot's mask holds it.
constexpr int kTriggerLayer = 2;
constexpr LayerMask kDefaultMask = ~LayerMask{kTriggerLayer};

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask mask = kDefaultMask);
std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask = kDefaultMask);
std::optional<RayHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 LayerMask mask = kDefaultMask);
/// `end1` and `end2` are the centres of the capsule's caps.
std::optional<RayHit> CapsuleCast(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                  float distance, LayerMask mask = kDefaultMask);

/// In the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask = kDefaultMask);
bool CheckSphere(const Vec3& center, float radius, LayerMask mask = kDefaultMask);
bool CheckCapsule(const Vec3& end1, const Vec3& end2, float radius, LayerMask mask = kDefaultMask);
/// Whether the point lies in a collider that is no trigger, or behind the triangles of a mesh.
bool IsInside(const Vec3& point, LayerMask mask = kDefaultMask);

struct BodyCount {
    int simulated = 0;  ///< moved by forces, not by the game or by walking
    int awake = 0;      ///< of those, the ones that have not come to rest
};
BodyCount CountBodies();

/// Whether colliders on two layers pass through each other, with no contact or trigger event. It lasts across scenes.
void IgnoreLayers(int first, int second, bool ignore = true);
bool LayersIgnored(int first, int second);
/// The same for two colliders, while both exist.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

}  // namespace Physics

}  // namespace korvane
