/*
 * Builds small models from YAML text and measures the result: the volume enclosed, the bones that
 * vertices follow, the faces left at each level of detail and the errors raised. Build writes the
 * recipe next to a palette and a second model, which the recipe can use or extend.
 */
#include "bake/model/Model.h"

#include "support/ContentJob.h"

namespace korvane::bake {
namespace {

Model Build(std::string_view yaml, std::string_view other = "shapes: []") {
    ContentJob content;
    content.Write("models/palette", "grey: \"#808080\"");
    content.Write("models/thing", yaml);
    content.Write("models/other", other);
    return BuildModel(content.job, LoadModelSource(content.job, Node::From("thing", {})));
}

/// Right only for a closed surface whose faces all look outwards.
float VolumeOf(const Geometry& geometry) {
    // Adds up the signed tetrahedra between the origin and the faces; what lies outside the shape
    // cancels when the surface is closed.
    float volume = 0;
    for (const glm::uvec3 face : geometry.faces.at("")) {
        // A face in a plane through the origin adds nothing, so a gap there would go unseen. The
        // shift makes it count: a missing 1 by 1 face at y = 0 moves to y = 2 and is worth 2/3.
        const auto corner = [&](int i) { return geometry.vertices[face[i]].position + Vec3(3, 2, 1); };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
    // The box from [0, 0, 0] to [0, -3, 4] is 5 long. Mirroring in x and z makes four boxes, and
    // the array doubles them to 8. The stairs are two steps, 0.2 + 0.4 = 0.6. The wall is 8 * 3 *
    // 0.5 = 12 less an opening of 1; the room, measured outside, is (25 - 9) * 2 = 32 less 1.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {"box: [1, 2, 3], bevel: 0.02", 6},
        {"box: [1, 1], from: [0, 0, 0], to: [0, -3, 4]", 5},
        {"box: 1, at: [2, 0, 2], mirror: xz, array: {count: 2, step: [0, 2, 0]}", 8},
        {"cylinder: [1, 2], bore: 0.5, sides: 64, axis: z", 1.5f * kPi},
        {"cone: [1, 3], sides: 64, axis: x", kPi},
        {"sphere: [1, 2, 1], cut: 0.5, sides: 64", 4 * kPi / 3},
        {"capsule: [1, 1], sides: 64", 7 * kPi / 3},
        {"lump: 1, facets: 3, rough: 0", 4 * kPi / 3},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0, 0], [5, 0, 0], [10, 0, 0]], radius: 1, sides: 64", 10 * kPi},
        {"loft: [[2, 1, 2], [0, 1, 2]], round: 0, sides: 4, axis: z", 4},
        {"stairs: [1, 0.4, 2]", 0.6f},
        {"wall: [[0, 0, 0], [4, 0, 0], [4, 0, 4]], height: 3, thickness: 0.5, openings: [{at: 6, size: [1, 2]}]", 11},
        {"room: [5, 2, 5], thickness: 1, openings: [{side: left, size: [1, 1], sill: 0.5}]", 31},
    };
    for (const auto& [shape, volume] : cases) {
        const Model model = Build(fmt::format("shapes: [{{{}}}]", shape));
        EXPECT_NEAR(VolumeOf(model.levels[0].geometry), volume, volume * 0.015f) << shape;
    }
}

TEST(Model, AMirroredLimbFollowsTheBonesOfItsOwnSide) {
    const Model model = Build("{extends: other, with: {long: 2}}", R"(
params: {long: 1}
bones:
  Hips: {at: [0, $long, 0]}
  LeftThigh: {parent: Hips, at: [-0.5, $long, 0], mirror: x}
  LeftShin: {parent: LeftThigh, at: [-0.5, $long/2, 0], mirror: x}
shapes:
  - {box: [0.2, $long, 0.2], on: [-0.5, 0, 0], bone: [LeftThigh, LeftShin], mirror: x}
)");
    // With long at 2 the thigh starts at y = 2 and the shin at 1, hence -1. The mirrored shin has
    // to hang from the mirrored thigh: under the left one its x would be 1, not 0.
    EXPECT_EQ(model.rig.Local(*model.rig.Find("RightShin")).position, Vec3(0, -1, 0));
    ASSERT_FLOAT_EQ(model.bounds.max.y, 2);
    for (const MeshVertex& vertex : model.levels[0].geometry.vertices) {
        const std::string expected =
            std::string(vertex.position.x < 0 ? "Left" : "Right") + (vertex.position.y < 1 ? "Shin" : "Thigh");
        EXPECT_EQ(model.rig.bones[vertex.secondWeight > 127 ? vertex.secondBone : vertex.bone].name, expected);
    }
}

TEST(Model, FartherLevelsLoseBevelsAndSmallShapes) {
    const Model model =
        Build("{lods: [30], shapes: [{box: 1, bevel: 0.1}, {box: 0.05, at: [0, 1, 0]}, {box: 1, solid: only}]}");
    // A bevelled box has 12 triangles on its sides, 24 along its edges and 8 at its corners; the
    // small box adds 12. The next level keeps one plain box. The box marked "solid: only" is drawn
    // at neither level.
    EXPECT_EQ(model.levels[0].geometry.FaceCount(), 44u + 12u);
    EXPECT_EQ(model.levels[1].geometry.FaceCount(), 12u);
    EXPECT_EQ(model.solids.at("Dirt").faces.size(), 12u);
}

TEST(Model, AWallShutFarShowsItsWindowsAsSolidPanesFromFurthestOff) {
    constexpr std::string_view kRoom =
        "room: [6, 3, 6], thickness: 0.3, base: {size: [1.2, 0.05]}, openings: [{side: back, size: [1, 2]}";
    const Model shut =
        Build(fmt::format("{{lods: [20, 40], shapes: [{{{}, {{side: front, at: -1.25, size: [1, 1], sill: 1, count: 2, "
                          "every: 2.5, pane: {{surface: "
                          "glass}}}}], shutFar: true}}]}}",
                          kRoom));
    const Model doorOnly = Build(fmt::format("{{shapes: [{{{}]}}]}}", kRoom));
    for (const int level : {0, 1}) EXPECT_TRUE(shut.levels[level].geometry.faces.contains("glass")) << level;
    EXPECT_FALSE(shut.levels[2].geometry.faces.contains("glass"));
    // The door stays open, but each window is wall again, the band at the wall's foot runs on under it, and its pane
    // is a face a centimetre proud of either side of the wall.
    const Geometry& far = shut.levels[2].geometry;
    EXPECT_LT(far.FaceCount(), doorOnly.levels[0].geometry.FaceCount());
    const auto frontAboveTheBand = [](const Geometry& geometry) {
        float front = 0;
        for (const MeshVertex& vertex : geometry.vertices) {
            // The band is 1.2 high and the windows reach from 1 to 2, so a limit of 1.5 leaves out
            // the band yet catches the top corners of the panes.
            if (vertex.position.y > 1.5f) front = std::max(front, vertex.position.z);
        }
        return front;
    };
    EXPECT_NEAR(frontAboveTheBand(far), frontAboveTheBand(doorOnly.levels[0].geometry) + 0.01f, 0.001f);
    // Nor is anything left that only the ground or a corner would hide.
    for (const auto& [material, faces] : far.faces) {
        for (const glm::uvec3 face : faces) {
            const auto corner = [&](int i) { return far.vertices[face[i]].position; };
            const Vec3 centre = (corner(0) + corner(1) + corner(2)) / 3.f;
            const Vec3 facing = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
            EXPECT_FALSE(facing.y < -0.5f && centre.y < 0.01f) << "under the wall at " << centre.x << " " << centre.z;
            // The room is 6 across with walls 0.3 thick, so beyond 2.7 in both x and z lies the
            // block where two walls meet. An upright face centred there is a buried end; the long
            // outer faces have their centres nearer the middle.
            EXPECT_FALSE(std::abs(centre.x) > 2.7f && std::abs(centre.z) > 2.7f && std::abs(facing.y) < 0.5f)
                << "in a corner at " << centre.x << " " << centre.y << " " << centre.z;
        }
    }
}

TEST(Model, MistakesAreReportedWithTheirLine) {
    const struct {
        const char* shape;
        const char* reason;
    } cases[] = {
        {"cilinder: [1, 1]", "Did you mean \"cylinder\""},
        {"box: 1, sides: 4", "unknown key \"sides\""},
        {"box: [1, 2]", "expected 3 numbers"},
        {"box: 1, color: gray", "no colour \"gray\""},
        {"box: 1, bone: Tail", "no bone \"Tail\""},
        {"use: nothing", "no \"nothing\""},
        {"use: thing", "use itself"},
        {"use: other, with: {size: 1}", "unknown key \"size\""},
        {"room: [4, 3, 4], openings: [{side: back, at: 2, size: [1, 2]}]", "past a corner"},
    };
    for (const auto& [shape, reason] : cases) {
        // The bones take the first line and the shape the second, hence thing.yaml:2. In the
        // room's case the opening reaches from 1.5 to 2.5, while the wall ends at 2.
        const std::string yaml = fmt::format("bones: {{Hips: {{}}}}\nshapes: [{{{}}}]", shape);
        EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                              testing::HasSubstr("thing.yaml:2"), testing::HasSubstr(reason))))
            << shape;
    }
}

}  // namespace
}  // namespace korvane::bake
