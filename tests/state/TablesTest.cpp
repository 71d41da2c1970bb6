/*
 * Checks tables that the game reads from data: the mission catalogue, the weapon figures, the
 * grenades of enemy presets and the waves of a level. Tests on the engine fixture use either a
 * shared instance or a small table built from JSON on the spot, and the plain tests need no
 * engine. Malformed data has two outcomes here: the catalogue ends at the first bad mission, while
 * a wave drops the bad enemy and keeps the rest.
 */
#include "state/GameState.h"
#include "state/tables/MissionDetails.h"
#include "state/tables/WeaponProperties.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using DataTables = EngineTest;

TEST_F(DataTables, TheCatalogueListsEveryMissionInOrderInThreeChapters) {
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    ASSERT_EQ(catalogue.missionsList.Count(), kLastMission);
    for (int number = 1; number <= kLastMission; ++number) {
        EXPECT_EQ(catalogue.GetMissionNumberFromEnum(number), number);
        const auto [chapter, index] = catalogue.GetMissionChapterAndIndex(number - 1);
        // Each comparison that holds adds one, so missions 1 to 27 are in chapter 0, 28 to 42 in
        // chapter 1 and the rest in chapter 2.
        EXPECT_EQ(chapter, (number >= 28) + (number >= 43));
        EXPECT_EQ(catalogue.GetSequenceNumber(chapter, index), number - 1);
    }
    EXPECT_EQ(catalogue.GetMissionNumberFromEnum(k_Tutorial), -1);
    EXPECT_EQ(catalogue.AtPosition(0), nullptr);
    EXPECT_EQ(catalogue.AtPosition(8)->imageFileName, "SL_08");
}

TEST_F(DataTables, TheCatalogueEndsAtAMalformedMission) {
    const Json good = {{"enumValue", "k_Prison2"}, {"Title", "t"}, {"Description", "d"}, {"reward", 0},
                       {"playerHealth", "90"},     {"chapter", 0}};
    // Each patch breaks one thing: an unknown mission name, a chapter beyond the single one
    // declared, and a missing title, since a null in a merge patch removes the member.
    for (const char* damage : {R"({"enumValue": "k_Moon"})", R"({"chapter": 2})", R"({"Title": null})"}) {
        Json bad = good;
        bad.merge_patch(Json::parse(damage));
        const MissionDetails catalogue(
            Json{{"totalChapters", 1}, {"Chapters", Json::array()}, {"Missions", {good, bad, good}}});
        // The third mission is good but follows the bad one, so the count is 1 and not 2.
        ASSERT_EQ(catalogue.missionsList.Count(), 1) << damage;
        EXPECT_EQ(catalogue.missionsList[0].SpriteNo, 1);
        EXPECT_TRUE(catalogue.chaptersList[0].empty());
    }
}

TEST_F(DataTables, ANewPlayerCanPayForTheFirstTwoGunsAndUpgradesReachTheLastFigures) {
    const WeaponProperties& table = WeaponProperties::GetInstance();
    ASSERT_EQ(table.weaponsConfiguration.size(), 12u);
    const auto pistol = table.GetWeaponProperties(AllGuns::M1911).value();
    const auto smg = table.GetWeaponProperties(AllGuns::Mp5).value();
    EXPECT_EQ(std::tie(pistol.order, smg.order, pistol.currency, smg.currency), std::tuple(0, 1, "soft", "soft"));
    EXPECT_LE(pistol.price + smg.price, 350);
    for (const auto& [id, gun] : table.weaponsConfiguration) {
        const int last = gun.maxUpgrades;
        EXPECT_EQ(std::tuple(gun.RangeAt(last), gun.DamageAt(last), gun.MagazineAt(last)),
                  std::tie(gun.RNGf, gun.DMGf, gun.BPRf))
            << NameOf(id);
    }
    EXPECT_EQ(table.GetWeaponName(AllGuns::Knife), "No Name");
    EXPECT_TRUE(table.GetArmorProperties(4) && table.GetGrenadeProperties(4));
    EXPECT_FALSE(table.GetArmorProperties(5));
}

TEST(GunFigures, RiseInWholeSteps) {
    WeaponProperties::Weapons gun{.RNGi = 20, .RNGf = 45, .accuracyMin = 40, .accuracyMax = 70, .maxUpgrades = 3};
    // The range step is (45 - 20) / 3 in whole numbers, which is 8, and levels are not clamped: -1
    // gives 20 - 8 = 12, and 4 gives 20 + 4 * 8 = 52, past RNGf. Accuracy rises by 10 a level, so
    // 4 gives 80.
    EXPECT_EQ(std::tuple(gun.RangeAt(-1), gun.RangeAt(4), gun.AccuracyAt(4)), std::tuple(12, 52, 80));
    // Without upgrades there is nothing to divide by, and level 2 still gives the first figures.
    gun.maxUpgrades = 0;
    EXPECT_EQ(std::tuple(gun.RangeAt(2), gun.AccuracyAt(2)), std::tuple(20, 40));
}

TEST(EnemyPresets, TheNameChoosesTheGrenade) {
    const std::pair<const char*, const char*> cases[] = {
        {"Normal1", ""},       {"Normal3", "Grenade2"}, {"Static4", "Grenade4"}, {"Static5", ""},
        {"Bazooka1", ""},      {"Cover3", "Grenade3"},  {"Cover05", "Grenade5"}, {"StealthCover1", "Grenade1"},
        {"CoverE", "Grenade1"}};
    for (const auto& [preset, grenade] : cases) EXPECT_EQ(GrenadePresetName(preset).value_or(""), grenade) << preset;
}

TEST_F(DataTables, AMalformedEnemyIsLeftOutOfItsWave) {
    const LevelConfiguration levels(Json::parse(R"({"k_Prison1": {"Terrorists": [[
        {"difficulty": "Cover1", "position": "1.5,0,-2.25,9", "doPatrol": "0"},
        {"difficulty": "Normal1", "position": "1,2"},
        {"difficulty": "Normal1", "position": "1,2,3", "doPatrol": "0", "allPositions": [{"position": "4,5,6"}]}
    ]]}, "k_Prison2": "text", "TerroristsProperties": {"Normal1": {"Damage": {}}}})"));
    const EnemyWave& wave = levels.FindLevel(k_Prison1)->waves.at(0);
    // The second enemy has only two coordinates and is dropped, so wave[1] is the third one
    // written.
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(wave[0].placements.at(0).position, Vec3(1.5f, 0, -2.25f));
    EXPECT_EQ(wave[1].placements.at(0).position, Vec3(4, 5, 6));
    EXPECT_FALSE(wave[0].doPatrol);
    // Both enemies say "0", yet the one with a list of positions is expected to patrol.
    EXPECT_TRUE(wave[1].doPatrol);
    EXPECT_FALSE(levels.FindLevel(k_Prison2) || levels.FindPreset("Normal1"));
}

}  // namespace
}  // namespace korvane
