/*
 * Keeps, for each mission, the rules of its beginning: where the player stands, which way he
 * faces, how the mission opens and which intro camera it uses. StartRulesOf looks a mission up in
 * one table, and StartPointIn turns the point found there into an object of the running game.
 * GetStartCamObject goes through the same table for the current mission and is the one function
 * here that changes the scene. The rest answer small questions about a mission, a wave or a scene
 * name from their arguments alone.
 */
#include "mission/start/StartRules.h"

#include "mission/GameController.h"
#include "mission/script/Script.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

using enum StartPoint;
using enum Opening;

// Fills the rotation column for a mission that keeps the scene's own rotation. The rows are filled
// by position, so a mission that names an opening or a camera has to put something here. It
// differs from 0, which is a real rotation, as in the row of k_SeaPortSniper2.
constexpr std::optional<float> kScenes;

// clang-format off
constexpr StartRules kStartRules[] = {
    {k_JungleDay_Easy,               Dark,      kScenes},
    {k_JungleDay_Hostages,           First,     kScenes, WaveUnderIntro, "StartCam"},
    {k_PathwayToTunnel_Part1,        First,     55},
    {k_PathwayToTunnel_Part2,        Third,     45},
    {k_TunnelBombs,                  First,     330,     WaveUnderIntro, "StartCam", true},
    {k_TunnelDark,                   Dark,      235},
    {k_JungleNight_First,            Dark,      155,     WaveUnderIntro, "StartCam2"},
    {k_JungleNight_Sniper,           First,     50,      IntroAlone,     "StartCam"},
    {k_JungleNight_Getaway,          Third,     200},
    {k_CompoundNight_Boss,           First,     210,     WaveUnderIntro, "StartCam"},
    {k_CompoundDay_Gunners,          First,     kScenes, WaveUnderIntro, "StartCam"},
    {k_CompoundDay_Bombers,          Dark,      kScenes},
    {k_PathwayBackwards_Part1,       Backward1, 240},
    {k_PathwayBackwards_Part2,       Backward2, 300},
    {k_TunnelHostages_Legendary,     Third,     5},
    {k_JungleDaySniper_Legendary,    Third,     kScenes},
    {k_JungleNightStealth_Legendary, Fourth,    270},
    {k_CompoundNight_StealthHostage, Dark,      150},
    {k_CompoundNight_Documents,      Third,     270},
    {k_TunnelCollection,             First,     330,     AtOnce,         "",         true},
    {k_TunnelDestruction,            First,     330,     AtOnce,         "",         true},
    {k_PathwayRescue_Hostage,        Backward1, 240},
    {k_PathwayDocuments,             Backward1, 240},
    {k_PathwayBlockage,              First,     55},
    {k_SeaPortFirst,                 First,     -90,     WaveUnderIntro, "StartCam"},
    {k_SeaPortSecond,                Dark,      180},
    {k_SeaPortCollection,            Third,     270},
    {k_SeaPortSniper,                Fourth,    -90,     IntroAlone,     "StartCam2"},
    {k_SeaPortEnemySnipers,          Fifth,     270,     WaveUnderIntro, "StartCam3"},
    {k_SeaPortSniper2,               Sixth,     0},
    {k_SeaPortEnemyBazookas,         Seventh,   0,       WaveUnderIntro, "StartCam4"},
    {k_SeaPortNight_CarGunners,      Fourth,    -90},
    {k_SeaPortNight_CarProtect,      First,     0},
    {k_SeaPortNight_Flares,          Dark,      80},
    {k_SeaPortNight_Thunder,         Third,     -90},
    {k_SeaPortNight_Escape,          Fifth,     90},
    {k_Office1,                      First,     kScenes, AtOnceWithoutWave},
    {k_Office2,                      Third,     kScenes, AtOnceWithoutWave},
    {k_Office3,                      First,     kScenes, AtOnceWithoutWave},
    {k_City_Endless,                 Third,     kScenes},
    {k_JungleNight_Endless,          Fourth,    270},
    {k_SeaPort_Endless,              Third,     0},
    {k_SeaPortNight_Endless,         Third,     -90},
};
// clang-format on

}  // namespace

// A mission without a row is no error: it gets the defaults of StartRules, which are the first
// start point, the scene's rotation, an opening at once and no intro camera.
StartRules StartRulesOf(AllMissions mission) {
    const auto row = std::ranges::find(kStartRules, mission, &StartRules::mission);
    return row == std::end(kStartRules) ? StartRules{mission} : *row;
}

Ref<SceneObject> StartPointIn(const GameController& game, StartPoint point) {
    switch (point) {
        case First: return game.playerStartPos;
        case Dark: return game.playerStartPosDark;
        case Third: return game.playerStartPos3;
        case Fourth: return game.playerStartPos4;
        case Backward1: return game.playerStartPB1;
        case Backward2: return game.playerStartPB2;
        // Fifth, Sixth and Seventh share one list: Fifth gives index 0, Sixth 1 and Seventh 2. The
        // three must therefore stay next to each other in StartPoint, and a new value of that enum
        // needs its own case above, or it would index this list too.
        default: return game.playerStartPos5Plus[static_cast<int>(point) - static_cast<int>(Fifth)];
    }
}

Ref<SceneObject> GetStartCamObject() {
    // StartRulesOf returns a temporary, but the view stays valid because it points to a string
    // literal of the table. For a mission without an intro camera it is empty, matches none of the
    // four names, and so every start camera that is found is switched off.
    const std::string_view wanted = StartRulesOf(Script::Mission()).introCamera;
    Ref<SceneObject> intro;
    for (const std::string_view name : {"StartCam", "StartCam2", "StartCam3", "StartCam4"}) {
        const Ref<SceneObject> object = FindObject(name);
        if (name == wanted) intro = object;
        if (name != wanted && object) object->SetActive(false);
    }
    // The named object need not carry the camera itself. The result is the object that holds the
    // Camera, and null if either of the two is missing.
    const Ref<Camera> camera = intro ? intro->GetInChildren<Camera>() : nullptr;
    return camera ? &camera->Object() : nullptr;
}

std::optional<int> FirstWaveOf(AllMissions mission, int checkPointNumber) {
    if (checkPointNumber == 0) return 0;
    switch (mission) {
        case k_Prison1: return 2;
        // Checkpoint 1 leads to wave 4, checkpoint 2 to wave 6, and another number to none. The 6
        // is wrapped because a plain int and std::nullopt have no common type in a conditional
        // expression.
        case k_Prison2: return checkPointNumber == 1 ? 4 : checkPointNumber == 2 ? std::optional(6) : std::nullopt;
        case k_Prison3: return 4;
        default: return 0;
    }
}

bool IsHeldBack(AllMissions mission, int wave, int totalWaves) {
    // Waves count from 0. With 4 waves k_TunnelCollection holds back wave 3 alone, while
    // k_TunnelDestruction holds back waves 1, 2 and 3.
    return (mission == k_TunnelCollection && wave == totalWaves - 1) || (mission == k_TunnelDestruction && wave > 0);
}

bool RecommendsSilencer(AllMissions mission) {
    constexpr AllMissions kQuiet[] = {k_Prison1,
                                      k_Prison2,
                                      k_TunnelHostages_Legendary,
                                      k_JungleNightStealth_Legendary,
                                      k_CompoundNight_StealthHostage,
                                      k_PathwayRescue_Hostage,
                                      k_Office1,
                                      k_Office2,
                                      k_Office3};
    return std::ranges::count(kQuiet, mission) > 0;
}

float ActionRangeIn(std::string_view scene) {
    if (scene == "GamePlay6") return 10;
    return scene == "GamePlay2" || scene == "GamePlay3" || scene == "GamePlay5" ? 15 : 20;
}

}  // namespace korvane
