/*
 * Bakes small places from YAML and probes them with rays, or reads the light at chosen points, so
 * that collision, planting, shade and tunnels are judged by their effect. Read puts a test's text
 * into a yard 40 across. The last test instead loads a jungle scene and asks for walking routes.
 */
#include "bake/place/Place.h"

#include "platform/core/Random.h"
#include "platform/navigation/Navigation.h"
#include "support/ContentJob.h"

namespace korvane::bake {
namespace {

class PlaceBaking : public testing::Test {
protected:
    Place Read(std::string_view yaml) {
        content.Write("models/post", "shapes: [{box: 0.2}]");
        content.Write("places/yard", fmt::format("area: {{size: 40}}\n{}", yaml));
        return ReadPlace(content.job, Node::From("yard", {}));
    }

    static Shell Together(const Solids& solids) {
        Shell all;
        for (const auto& [tag, shell] : solids) all.Add(shell);
        return all;
    }

    ContentJob content;
};

TEST_F(PlaceBaking, ThingsStandOnTheGroundThatIsCollidedWith) {
    const Place place = Read(R"(
terrain: {size: 40, features: [{bumps: 3, size: 7}, {clearing: [10, 5, 10], radius: 4}]}
shapes:
  - {box: [4, 1, 4], on: [10, ~, 10], floor: true, solid: true}
  - {at: [3, 9, 0], turn: 40, group: [{box: 0.1, at: [0, ~+1, 0], spots: [[-7.3, 0, 2.9], [1.1, 0, -9.6]]}]}
  - {box: 0.1, at: [10, ~+1, 10]}
)");
    const RayTree solid(Together(place.AllSolids()));
    ASSERT_EQ(place.assembly.pieces.size(), 4u);
    // The first piece is the floor that another stands on, so it is skipped. The height ~+1 is one
    // above the ground where the turned group puts the spot; the group's own height of 9 must not
    // show.
    for (const Piece& piece : std::span(place.assembly.pieces).subspan(1)) {
        const Vec3 position = piece.matrix[3];
        EXPECT_NEAR(position.y - 1, *solid.Top(Plan(position)), 1e-3f);
    }
    EXPECT_NEAR(*RayTree(place.Ground()).Top({10, 10}), 6, 1e-3f);
}

TEST_F(PlaceBaking, ScatterKeepsOffPathsAndSolidThings) {
    const Place place = Read(R"(
terrain: {size: 40, features: [{path: [[-20, 0], [20, 0]], width: 4}]}
shapes: [{box: 8, at: [10, 0, 10], solid: true}, {scatter: post, every: 1, margin: 1}]
)");
    const std::vector<MeshInstance>& posts = place.plantings.at("post").instances;
    // About 1600 spots one apart, less a band 6 wide along the path and the box, leave nearly
    // 1300. Half the path's width plus the margin, 2 + 1, gives the 3 below.
    EXPECT_GT(posts.size(), 1100u);
    for (const MeshInstance& post : posts) {
        EXPECT_GE(std::abs(post.position.z), 3);
        EXPECT_FALSE((Rect{6, 6, 8, 8}.Contains(Plan(post.position))));
    }
}

TEST_F(PlaceBaking, AWallShadesItsFootAndStopsALamp) {
    const MeshData mesh = BuildPlaceMesh(Read(R"(
terrain: {size: 40}
shapes: [{wall: [[0, -15], [0, 15]], height: 4}, {lamp: {range: 10}, at: [3, 2, 0]}]
)"));
    const auto lightAt = [&](Vec3 point) {
        const auto distance = [&](const MeshVertex& vertex) {
            // Taking the normal's y away favours vertices that face up, so a point at the wall's
            // foot reads the ground, not the wall.
            return Distance(vertex.position, point) - vertex.normal.y;
        };
        return std::ranges::min_element(mesh.vertices, {}, distance)->light;
    };
    EXPECT_GT(lightAt({3, 0, 0}).r, 40);
    EXPECT_EQ(lightAt({-2, 0, 0}).r, 0);
    EXPECT_LT(lightAt({1, 0, 0}).a, 215);
    EXPECT_EQ(lightAt({12, 0, 0}).a, 255);
}

TEST_F(PlaceBaking, ATunnelOpensOnlyWhereItsBranchMeetsIt) {
    const Place place = Read(R"(
shapes:
  - tunnel: [[0, 1.5, -15], [0, -1.5, 15]]
    size: [5, 3.5]
    rough: 0.2
    ends: [shut, shut]
    branches: [{line: [[0, 0, 0], [12, 0, 0]], size: [3, 3], ends: [shut, shut]}]
)");
    const RayTree walls(Together(place.AllSolids()));
    // From x = -1 the ray has to pass the tunnel's side at about 2.5 and stop at the branch's shut
    // end at 12, which is 13 on.
    EXPECT_NEAR(walls.Cast({-1, 1.5f, 0}, kRight, 50)->distance, 13, 0.5f);
    for (const Vec3 way : {kUp, -kUp, kRight, kForward, -kForward}) {
        EXPECT_FALSE(walls.Cast({0, 0.7f, 8}, way, 50)->fromBehind);
    }
    // Odd rays start in the tunnel and even ones at x = 4 in the branch. The fixed seed makes a
    // failure repeatable.
    RandomStream dice(1);
    for (int ray = 0; ray < 2000; ++ray) {
        const auto hit = walls.Cast({ray % 2 ? 0.5f : 4, 1.5f, 0}, dice.OnSphere(), 50);
        ASSERT_TRUE(hit) << "a gap to the void";
    }
}

using Jungle = EngineTest;

TEST_F(Jungle, EveryLandmarkCanBeWalkedToAndNobodyCanLeave) {
    LoadScene("test/JungleDay");
    const Vec3 landing{-58, 2, -62};
    const std::pair<const char*, Vec3> landmarks[] = {
        {"logging yard", {42, 1.5f, -62}}, {"bridge", {6, 0, -18}},          {"ford", {74, -2, -31}},
        {"inside a hut", {8, 3.5f, 37}},   {"temple top", {-62, 5.6f, -14}}, {"pool", {-60, 0.6f, 68}},
        {"north ledge", {-14, 11, 66}},    {"lookout hill", {50, 11, 2}},    {"tower", {46, 9, 58}},
        {"inside a shack", {60, 3, 68}},   {"east gate", {82, 3.5f, 74}}};
    for (const auto& [name, point] : landmarks) {
        const NavPath path = Navigation::CalculatePath(landing, point);
        EXPECT_TRUE(path.IsComplete()) << name;
        // A complete path could still end on another level, such as the ground beneath a hut, so
        // the height reached is compared too.
        EXPECT_NEAR(path.goal.position.y, point.y, 0.6f) << name;
    }
    for (const Vec3 outside : {Vec3(-96, 3, -73), Vec3(90, 4, 82)}) {
        EXPECT_EQ(Navigation::CalculatePath(landing, outside).status, NavPathStatus::Partial);
    }
}

}  // namespace
}  // namespace korvane::bake
