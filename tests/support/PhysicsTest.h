/*
 * Gives physics tests a matcher for positions and a fixture with builders for boxes, meshes, balls
 * and a walker. The builders go through ObjectAt, which sets pose and layer before a collider or
 * body is added, and they return the new component so that a test can go on to change it.
 */
#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace korvane {

inline constexpr int kWorldLayer = 10;

// A distance equal to the tolerance still matches. The listener prints the actual vector when a
// match fails.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

/// Builds scenery and bodies by hand.
class PhysicsTest : public EngineTest {
protected:
    static SceneObject& ObjectAt(Vec3 position, int layer = 0, Quat rotation = kNoRotation) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPose(position, rotation);
        object.SetLayer(layer);
        return object;
    }

    static BoxCollider& Box(Vec3 position, Vec3 size, int layer = kWorldLayer, Quat rotation = kNoRotation) {
        return ObjectAt(position, layer, rotation).Add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
    }

    // The box is centred half a unit below zero and is one unit high, so its top lies at y = 0. It
    // reaches 200 units from the origin each way.
    static BoxCollider& Floor() { return Box({0, -0.5f, 0}, {400, 1, 400}); }

    /// Puts a mesh of the same shape in the collider's place, by way of its baked form.
    static MeshCollider& AsMesh(Collider& collider) {
        TriangleSoup soup;
        collider.AddTriangles(soup);
        collider.SetEnabled(false);
        const auto data =
            std::make_shared<const CollisionMeshData>(CollisionMeshData::Load(CollisionMeshData::Save(soup)));
        // The new object stands at the origin without rotation, so the triangles must already be
        // in world space. Of the old object only the layer is carried over.
        return ObjectAt(kZero, collider.Object().Layer()).Add<MeshCollider>([&](MeshCollider& mesh) {
            mesh.mesh = CollisionMesh(data);
        });
    }

    static RigidBody& Ball(Vec3 position, float radius = 0.5f, int layer = 0) {
        SceneObject& object = ObjectAt(position, layer);
        object.Add<SphereCollider>([&](SphereCollider& sphere) { sphere.radius = radius; });
        return object.Add<RigidBody>();
    }

    /// Shaped like the player, with its origin at its feet.
    static RigidBody& Walker(Vec3 feet) {
        SceneObject& object = ObjectAt(feet);
        // The centre is derived from the height, so the height is set first: 1.85 / 2 puts it
        // 0.925 above the feet, and the capsule's lower end touches the origin.
        object.Add<CapsuleCollider>([](CapsuleCollider& capsule) {
            capsule.radius = 0.41f;
            capsule.height = 1.85f;
            capsule.center = kUp * (capsule.height / 2);
        });
        return object.Add<RigidBody>([](RigidBody& body) { body.freezeRotation = true; });
    }
};

}  // namespace korvane
