/*
 * Checks rays, sphere and capsule casts, overlaps and the test for being inside walls, on boxes
 * and on meshes. No test here runs a frame, so each query must see the colliders as they stand at
 * that moment. Different layers and masks pick out which collider a query may meet. The last test
 * needs no world and checks that unusable mesh data is refused on saving and loading.
 */
#include <random>

#include "support/PhysicsTest.h"

namespace korvane {
namespace {

using PhysicsQuery = PhysicsTest;

TEST_F(PhysicsQuery, RaysMeetTheNearestColliderOfTheirMask) {
    BoxCollider& zone = Box({0, 0, 2}, kOne, Physics::kTriggerLayer);
    zone.isTrigger = true;
    // A changed field of the collider is followed by Refresh before the next query, as with the
    // centre further down.
    zone.Refresh();
    Collider& crate = Box({0, 0, 5}, kOne, 9);
    Collider& wall = AsMesh(Box({0, 0, 10}, {4, 4, 2}));
    // Distances run to the near face: the crate at 5 with a depth of 1 is met at 4.5, so a reach
    // of 4.4 just misses it. A ray that starts inside a collider does not meet that collider.
    const struct {
        float from, reach;
        LayerMask mask;
        Collider* met;
        float distance;
    } cases[] = {
        {0, kInfinity, Physics::kDefaultMask, &crate, 4.5f},
        {0, 100, LayerMask::All(), &zone, 1.5f},
        {0, 100, {kWorldLayer}, &wall, 9},
        {0, 4.4f, Physics::kDefaultMask, nullptr, 0},
        {0, 100, {3}, nullptr, 0},
        {5, 100, Physics::kDefaultMask, &wall, 4},     // from inside the crate
        {10, 100, Physics::kDefaultMask, nullptr, 0},  // from inside the mesh
    };
    for (const auto& c : cases) {
        // The direction is three units long on purpose: reach and distance must still count in
        // world units, not in multiples of it.
        const std::optional<RayHit> hit = Physics::Raycast({0.1f, 0.2f, c.from}, kForward * 3.f, c.reach, c.mask);
        ASSERT_EQ(hit ? hit->collider.Get() : nullptr, c.met) << "case " << &c - cases;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
        EXPECT_THAT(hit->point, IsNear(Vec3(0.1f, 0.2f, c.from + c.distance), 5e-3f));
        EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-2f));
    }
}

TEST_F(PhysicsQuery, LongAndGrazingCastsAgreeOnABoxAndOnItsMesh) {
    // The fixed seed gives the same shots on every run, so a failing shot number can be found
    // again.
    std::mt19937 random(7);
    const auto within = [&](float limit) {
        std::uniform_real_distribution<float> number(-limit, limit);
        return Vec3{number(random), number(random), number(random)};
    };
    for (const Vec3 size : {Vec3(200, 1, 200), Vec3(12, 3, 0.05f), Vec3(0.3f)}) {
        BoxCollider& box = Box({60, 5, -40}, size, 9, Euler(10, 35, 5));
        // Same place, size and turn as the box but on another layer, so that each cast below meets
        // just one of the two.
        MeshCollider& mesh = AsMesh(Box(box.Position(), size, kWorldLayer, box.Rotation()));
        for (int shot = 0; shot < 300; ++shot) {
            // At most 0.4 of the size from the middle, where the faces are at 0.5, so every shot
            // is aimed at a point inside and has to hit.
            const Vec3 target = box.Object().PointToWorld(within(0.4f) * size);
            const Vec3 origin = target + Normalized(within(1)) * 300.f;
            // Every third shot is a sphere, the others are plain rays.
            const float radius = shot % 3 == 0 ? 0.2f : 0;
            const auto onBox = Physics::SphereCast(origin, radius, target - origin, 750, {9});
            const auto onMesh = Physics::SphereCast(origin, radius, target - origin, 750, {kWorldLayer});
            ASSERT_TRUE(onBox && onMesh) << size.x << " shot " << shot;
            // On a grazing hit a tiny gap between the surfaces becomes a long one along the ray.
            // Multiplying by this cosine turns it back into the gap across the surface: 0.1 along
            // the ray at a steepness of 0.1 is only 0.01.
            const float steepness = -Dot(onBox->normal, Normalized(target - origin));
            ASSERT_NEAR((onBox->distance - onMesh->distance) * steepness, 0, 0.02f) << size.x << " shot " << shot;
        }
        // Both go before the next size is put in the same place.
        box.SetEnabled(false);
        mesh.SetEnabled(false);
    }
}

TEST_F(PhysicsQuery, EveryChangeShowsInTheVeryNextQuery) {
    SceneObject& parent = ObjectAt(kZero);
    BoxCollider& box = Box({0, 0, 5}, kOne);
    box.Object().SetParent(parent);
    const auto distance = [] {
        // A miss falls back to an empty hit, so 0 stands for nothing met in the steps below.
        return Physics::Raycast(kZero, kForward, 100, {kWorldLayer}).value_or(RayHit{}).distance;
    };
    // The steps add up, so their order matters. After the move the box is centred at 25. Four
    // times as deep, its near face is at 25 - 2 = 23, and the centre offset of 1 is scaled to 4,
    // giving 27. The move made while the parent is inactive must count as well, giving 28.
    const struct {
        std::function<void()> change;
        float distance;
    } steps[] = {
        {[] {}, 4.5f},
        {[&] {
             parent.Move({0, 0, 20});
         },
         24.5f},
        {[&] {
             box.Object().SetLocalScale({1, 1, 4});
         },
         23},
        {[&] { box.center.z = 1, box.Refresh(); }, 27},
        {[&] { box.Object().SetLayer(9); }, 0},
        {[&] { box.Object().SetLayer(kWorldLayer); }, 27},
        {[&] { parent.SetActive(false); }, 0},
        {[&] {
             parent.Move({0, 0, 1}), parent.SetActive(true);
         },
         28},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_NEAR(distance(), step.distance, 2e-3f) << "step " << &step - steps;
    }
}

TEST_F(PhysicsQuery, CapsulesAndSpheresFeelTheTrueShape) {
    Collider& floor = AsMesh(Floor());
    RigidBody& walker = Walker(kZero);
    Collider& crate = Box({3, 0.5f, 3}, kOne, 9, Euler(0, 45, 0));

    // Starts where the walker stands, yet must report the floor. The capsule's lower end is at 0.6
    // - 0.37 = 0.23 above it.
    const auto ground = Physics::CapsuleCast({0, 0.6f, 0}, {0, 1.4f, 0}, 0.37f, -kUp, 1);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->collider.Get(), &floor);
    EXPECT_NEAR(ground->distance, 0.23f, 2e-3f);
    // The lower end is 0.03 above the floor here, and 0.07 below its surface in the next check.
    EXPECT_FALSE(Physics::CheckCapsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.37f, {kWorldLayer}));
    EXPECT_TRUE(Physics::CheckCapsule({0, 0.3f, 0}, {0, 1.4f, 0}, 0.37f, {kWorldLayer}));
    // Turned by 45 degrees, the crate has a face towards this point. The centre is about 0.92 away
    // and the face about 0.42, more than the radius of 0.3.
    EXPECT_FALSE(Physics::CheckSphere({2.35f, 0.5f, 2.35f}, 0.3f)) << "within the crate's bounds, beside the crate";
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0}, 4, ~LayerMask{kWorldLayer}),
                testing::ElementsAre(walker.Get<Collider>(), Ref<Collider>(crate)));
}

TEST_F(PhysicsQuery, TellsTheInsideOfWallsFromRooms) {
    AsMesh(Floor());
    AsMesh(Box({0, 1, 0}, {4, 2, 4}));
    AsMesh(Box({0, 3, 0}, {4, 2, 4}));
    AsMesh(Box({10, 3, 0}, {4, 0.2f, 4}));
    Box({20, 1, 0}, {2, 2, 2});
    // The first two points lie within stacked solids and the third above them. The one at x 10 is
    // under a thin slab, which is a roof and not a wall, and the last is within the floor.
    const std::pair<Vec3, bool> cases[] = {{{0, 1, 0.5f}, true},   {{0, 3, 0.5f}, true}, {{0, 5, 0.5f}, false},
                                           {{10, 1, 0.5f}, false}, {{20, 1, 0}, true},   {{30, -0.5f, 1}, true}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(Physics::IsInside(point), inside) << point.x << ", " << point.y;
}

TEST_F(PhysicsQuery, DamagedMeshesAreRefused) {
    const std::string sound = CollisionMeshData::Save({{kZero, kForward, kRight}, {0, 1, 2}});
    // Cuts off the last five bytes, as an incomplete file would.
    EXPECT_THROW(CollisionMeshData::Load(std::string_view(sound).substr(0, sound.size() - 5)), Fault);
    // Three corners allow the indices 0 to 2, so 3 points past the end.
    EXPECT_THROW(CollisionMeshData::Save({{kZero, kForward, kRight}, {0, 1, 3}}), Fault);
    EXPECT_THROW(CollisionMeshData::Save({}), Fault);
}

}  // namespace
}  // namespace korvane
