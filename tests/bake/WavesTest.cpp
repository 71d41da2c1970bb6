/*
 * Bakes wave and preset recipes, writes them as a property list and reads them back through
 * LevelConfiguration, so that writer and reader are held to the same format. The recipes lean on a
 * complete made-up preset table and on a ground that is 5 high wherever a height is left out. The
 * last test expects a mistake to be reported with its file, line and reason.
 */
#include <gmock/gmock.h>

#include "bake/tables/LevelBaker.h"
#include "platform/storage/PropertyList.h"
#include "state/tables/LevelConfiguration.h"

namespace korvane::bake {
namespace {

/// Every preset that the game names, all alike.
std::string CompletePresets(std::string_view moreEnemies = "") {
    // Base fills the second line of the text and the caller's extra presets follow at once, so a
    // fault in them is reported at presets.yaml:3, however many names the enumeration adds below.
    std::string enemies =
        "enemies:\n  Base: {HP: 70, BurstShots: 0, DMG: 1, DistanceDMGX: 3, FireRate: 1, Accuracy: 2, ShootRange: 1, "
        "ActivateRange: 2, ListenRange: 3, ShootDurationMin: 1, ShootDurationMax: 2, StopDistance: 9, "
        "DeathAlertRadius: 1, "
        "Speed: 3, ViewAngle: 9, ExplodeTimer: 1, BlastRadius: 4, burstsInCover: 3, minBurstsInCover: 1, stayInCover: "
        "2, "
        "percentageCoverRange: 2}\n" +
        std::string(moreEnemies);
    // Names that begin with Grenade share the enumeration but belong to the separate table of
    // grenades, built below.
    for (const auto& preset : EnumEntries<EnemyDifficulty>()) {
        if (!preset.name.starts_with("Grenade")) enemies += fmt::format("  {}: {{like: Base}}\n", preset.name);
    }
    std::string grenades =
        "grenades:\n  Grenade1: {ThrowTime: 1, ThrowDistanceActivate: 2, ThrowDistanceDeActivate: 1, DamageRadius: 4, "
        "DMG: 1}\n";
    // 8 is left out: the Cover8 case counts on Grenade8 being missing.
    for (const int number : {2, 3, 4, 5, 7, 99}) grenades += fmt::format("  Grenade{}: {{like: Grenade1}}\n", number);
    return enemies + grenades;
}

LevelConfiguration Baked(AllMissions mission, std::string_view waves, std::string_view moreEnemies = "") {
    const PresetTable presets(Node::Parse(CompletePresets(moreEnemies), "presets.yaml"));
    const auto onGroundAtFive = [](const Node& point) {
        return Vec3(point[0].As<float>(), point[1].IsNull() ? 5 : point[1].As<float>(), point[2].As<float>());
    };
    // Routes count from 0, so 2 is the last valid one, and both 3 and -1 must be refused.
    constexpr int kPatrolRoutes = 3;
    const Json root = {
        {NameOf(mission), BakeLevel(mission, Node::Parse(waves, "waves.yaml"), presets, onGroundAtFive, kPatrolRoutes)},
        {"TerroristsProperties", presets.Baked()}};
    return LevelConfiguration(ReadPropertyList(WritePropertyList(root)).value());
}

TEST(WaveBaking, TheGameReadsWhatWasWritten) {
    const LevelConfiguration levels = Baked(k_Prison1, R"(
waves:
  - - {Cover1: [1.5, ~, -2, 90], target: Hostage, patrol: 2, once: true}
  - - {Static2: [[0, 1, 0], [4, ~, 4]], grenades: true, once: false}
    - {Custom: [0, 0, 0], figures: {like: Normal1, HP: 400}}
)");
    const auto& waves = levels.FindLevel(k_Prison1)->waves;
    const EnemyEntry& cover = waves.at(0).at(0);
    EXPECT_EQ(cover.placements.at(0).position, Vec3(1.5f, 5, -2));
    EXPECT_EQ(cover.placements.at(0).rotation, Vec3(0, 90, 0));
    // The key patrol gives the route and also switches patrolling on; the entry checked next has
    // no such key and must not patrol.
    EXPECT_EQ(std::tie(cover.targetTag, cover.wayPointIndex, cover.doPatrol, cover.patrolOnce),
              std::tuple("Hostage", 2, true, true));
    const EnemyEntry& post = waves.at(1).at(0);
    EXPECT_EQ(post.placements.at(1).position, Vec3(4, 5, 4));
    EXPECT_TRUE(post.canThrowGrenade && !post.doPatrol && !post.patrolOnce);
    EXPECT_EQ(waves.at(1).at(1).custom.value().hitPoints, 400);
    EXPECT_EQ(levels.FindPreset("Suicide1")->blastRadius, 4);
    EXPECT_EQ(levels.FindGrenadePreset("Grenade99")->damageRadius, 4);
}

TEST(WaveBaking, SectorsKeepTheirOrder) {
    // The anchors build one wave of the six places that this mission demands, then reuse it: one
    // wave in the first sector, two in the second. The first corner has the larger coordinates, so
    // sorting the sectors by corner would show.
    const LevelConfiguration levels = Baked(k_City_Endless, R"(
sectors:
  - {corner: [9, ~, 9], waves: [&six [&one {CoverE: [0, 0, 0]}, *one, *one, *one, *one, *one]]}
  - {corner: [1, 0, 1], waves: [*six, *six]}
)");
    const auto& sectors = levels.SectorsOf(k_City_Endless);
    EXPECT_EQ(sectors.at(0).cornerPosition, Vec3(9, 5, 9));
    EXPECT_EQ(sectors.at(1).randomWaves.size(), 2u);
}

TEST(WaveBaking, MistakesFailWithFileLineAndReason) {
    // Weak has no "like" and so lacks the keys that Base would supply, while Half fails because
    // its HP of 0.5 is not a whole number.
    const struct {
        AllMissions mission;
        const char *waves, *enemies, *place, *reason;
    } cases[] = {
        {k_Prison1, "waves:\n- - Normal9: [0, 0, 0]", "", "waves.yaml:2", "Normal9"},
        {k_Prison1, "waves:\n- - Grenade1: [0, 0, 0]", "", "waves.yaml:2", "no enemy preset"},
        {k_Prison1, "waves:\n- - Normal1: [0, 0]", "", "waves.yaml:2", "[x, y, z]"},
        {k_Prison1, "waves:\n- - {Normal1: [0, 0, 0], petrol: 1}", "", "waves.yaml:2", "petrol"},
        {k_Prison1, "waves:\n- - {Normal1: [0, 0, 0], patrol: 3}", "", "waves.yaml:2", "3 routes"},
        {k_Prison1, "waves:\n- - {Normal1: [0, 0, 0], patrol: -1}", "", "waves.yaml:2", "route -1"},
        {k_City_Endless, "waves: []", "", "waves.yaml:1", "waves"},
        {k_City_Endless, "sectors:\n- &a {corner: [0, 0, 0], waves: [[]]}\n- *a", "", "waves.yaml:2", "6 places"},
        {k_Prison1, "waves: []", "  Cover8: {like: Base}\n", "presets.yaml:3", "Grenade8"},
        {k_Prison1, "waves: []", "  Weak: {HP: 1}\n", "presets.yaml:3", "BurstShots"},
        {k_Prison1, "waves: []", "  Half: {like: Base, HP: 0.5}\n", "presets.yaml:3", "0.5"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Baked(c.mission, c.waves, c.enemies); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(c.place), testing::HasSubstr(c.reason))));
    }
}

}  // namespace
}  // namespace korvane::bake
