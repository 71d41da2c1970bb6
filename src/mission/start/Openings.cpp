/*
 * Prepares cameras, weather, the player's seat and the first instructions for the mission being
 * started. The functions share the game controller and choose by the current mission, and a
 * mission that a step does not name passes through it unchanged. The seat must be fixed to the
 * vehicle before the player is seated, because seating measures the player's height against it.
 * The opening script then speaks through the Script functions.
 */
#include "mission/start/Openings.h"

#include "mission/GameController.h"
#include "mission/intro/JeepRides.h"
#include "mission/intro/StartCamScript.h"
#include "mission/script/Script.h"
#include "mission/start/StartRules.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "player/weapons/PlayerWeapons.h"
#include "state/Tags.h"

namespace korvane {
namespace {

using namespace Script;

// Serves both as fog and as background, so that distant things fade into what is behind them.
constexpr Color kHarbourFog = Color::Rgb(100, 140, 135);
constexpr Color kFlareNightAmbient{0.24f, 0.24f, 0.24f};

bool MissionIs(std::initializer_list<AllMissions> missions) { return std::ranges::count(missions, Mission()) > 0; }

void SwitchToIntroCamera(const GameController& game, Camera& main) {
    const Ref<Camera> intro = game.IntroCamera();
    // Once the mission has begun, the main camera is kept and the intro is not shown again.
    if (!intro || game.missionBegun) return;
    // The main camera goes off first, so the two are not both enabled in between.
    main.SetEnabled(false);
    intro->SetEnabled(true);
    if (Mission() == k_JungleNight_Sniper)
        intro->Get<StartCamScript>()->AssignStartCameraTarget(FindWithTag(Tags::kTarget1));
}

void ClearTo(Camera& camera, Color color) {
    camera.clearMode = ClearMode::Color;
    camera.background = color;
}

void BringDayToThePathway(const GameController& game, Atmosphere& air) {
    // Renderers and materials are paired by index, so the two lists must be kept in the same order
    // and each renderer needs its material.
    for (int i = 0; i < game.mapRenderers.Count(); ++i) game.mapRenderers[i]->material = game.replaceMaterials[i];
    air.sky = game.replaceSkyBox;
    air.ambientSky = game.ambientReplaceColor;
}

// One branch at most applies. A mission in none of them keeps the fog, sky and far plane that the
// scene was given.
void SetWeather(const GameController& game, Atmosphere& air, Camera& main) {
    if (MissionIs({k_JungleNight_Getaway, k_PathwayToTunnel_Part1, k_PathwayToTunnel_Part2, k_PathwayBackwards_Part1,
                   k_PathwayBackwards_Part2})) {
        air.fog = true;
        // Uses the scene's own fog colour, which may differ from one scene to the next.
        ClearTo(main, air.fogColor);
        if (Mission() == k_JungleNight_Getaway) main.farPlane = 100;
    } else if (MissionIs({k_PathwayRescue_Hostage, k_PathwayDocuments, k_PathwayBlockage})) {
        BringDayToThePathway(game, air);
    } else if (MissionIs({k_SeaPortEnemySnipers, k_SeaPortSniper2, k_SeaPortEnemyBazookas})) {
        air.fog = false;
        main.clearMode = ClearMode::Sky;
        main.farPlane = 500;
    } else if (MissionIs({k_SeaPortFirst, k_SeaPortSecond, k_SeaPortCollection, k_SeaPortSniper})) {
        air.fog = true;
        air.fogMode = FogMode::Linear;
        // Linear fog begins at 20 and is complete at 90: at 55 it is (55 - 20) / (90 - 20), or
        // half. The far plane at 150 lies beyond that, so things are lost in the fog before they
        // are cut off.
        air.fogStart = 20;
        air.fogEnd = 90;
        air.fogColor = kHarbourFog;
        ClearTo(main, kHarbourFog);
        main.farPlane = 150;
    } else if (Mission() == k_SeaPortNight_Flares) {
        air.ambientSky = kFlareNightAmbient;
        ClearTo(main, kBlack);
    }
}

// Both parts of the player are made children of the vehicle, so each is carried by it. Freezing
// the body keeps physics from shifting or turning him on the way.
void Ride(const GameController& game, Ref<SceneObject> vehicle) {
    game.player1->SetParent(vehicle);
    game.playerupper->SetParent(vehicle);
    RigidBody& body = *game.player1->Get<RigidBody>();
    body.freezePosition = body.freezeRotation = true;
}

void HoldStillAndBrief() {
    NotifyObjective(0, 1);
    LetPlayerWalk(false);
}

/// The missions that are walked from prop to prop.
void OpenIndoors() {
    // Props in neither list keep the state the scene gave them, as 9 does in k_Office2, where the
    // arrow points to it. The indices belong to each scene's own list, so the same number can be
    // another prop in another case.
    switch (Mission()) {
        case k_Prison1: NotifyObjective(0, 3), Show({0}), Hide({1, 2, 3}), ArrowTo(0); break;
        case k_Prison2: NotifyObjective(0, 3), Show({0, 3}), Hide({1, 2, 4, 5, 6}), ArrowTo(0); break;
        case k_Prison3: NotifyObjective(0, 3), ActivateHostages(0), ArrowOff(), Hide({3, 0, 1}); break;
        case k_Office1: Show({0, 6, 7}), Hide({10}), ArrowTo(0); break;
        case k_Office2: Show({8}), Hide({14}), NotifyObjective(0, 3), ArrowTo(9); break;
        case k_Office3: NotifyObjective(0, 3), Show({9, 10, 12}), Hide({11, 13}), ArrowTo(9); break;
        default: break;
    }
}

}  // namespace

void ReAdjustPlayerAndCamAccordingToLevel(GameController& game) {
    Camera& main = *game.cam11->Get<Camera>();
    if (MissionIs({k_JungleDay_Hostages, k_TunnelBombs, k_JungleNight_First, k_JungleNight_Sniper, k_CompoundNight_Boss,
                   k_CompoundDay_Gunners, k_SeaPortFirst})) {
        SwitchToIntroCamera(game, main);
    }
    // The weather is set on the main camera even while the intro camera is showing, so it is ready
    // when the main one returns. Without an atmosphere, the camera's background and far plane are
    // left alone too.
    if (Atmosphere* air = Atmosphere::Current()) SetWeather(game, *air, main);
    if (Mission() == k_JungleNight_Getaway) LetPlayerWalk(false);
    // A range of mission values: a mission placed between these two gets the weapon light as well.
    if (Mission() >= k_SeaPortNight_CarGunners && Mission() <= k_SeaPortNight_Escape && game.weaponLight) {
        game.weaponLight->SetActive(true);
    }
}

void SeatPlayerForRide(GameController& game) {
    if (Mission() == k_JungleNight_Getaway) Ride(game, FindComponent<JeepMoveGetAway>()->Object());
    if (Mission() != k_SeaPortNight_Escape) return;

    Ride(game, FindObject("VehicleEscape"));
    RigidBody& body = *game.player1->Get<RigidBody>();
    // Now he moves with his parent and not by forces or gravity.
    body.isKinematic = true;
    body.useGravity = false;
    // The rider's body keeps its capsule: carried by the vehicle, it does not push against it, and so it can still be
    // shot, and still comes into the triggers of the gates that he rides up to.
    if (const auto controller = game.playerupper->Get<CharacterController>()) controller->SetEnabled(false);
    // Until now he walked, and walking stood him on top of the vehicle's body; his feet go back to his place on
    // the deck, which has ridden with the vehicle.
    const Ref<SceneObject> seat = StartPointIn(game, StartRulesOf(Mission()).point);
    // The feet are the bottom of the capsule. With the player at height 3, a centre of 0 and a
    // height of 2, they are at 2; a seat at 1.5 gives a drop of -0.5. Ride has put both parts
    // directly under the vehicle, so each is moved by the same amount to keep them together.
    if (const auto capsule = game.player1->Get<CapsuleCollider>(); capsule && seat) {
        const float feet = game.player1->Position().y + capsule->center.y - capsule->height / 2;
        const Vec3 drop = kUp * (seat->Position().y - feet);
        game.player1->Move(drop);
        game.playerupper->Move(drop);
    }
}

void FixSeatToVehicle(const GameController& game) {
    if (Mission() != k_SeaPortNight_Escape) return;
    const Ref<SceneObject> seat = StartPointIn(game, StartRulesOf(Mission()).point);
    // If either the seat or the vehicle is not found, nothing is changed.
    if (const Ref<SceneObject> vehicle = FindObject("VehicleEscape"); seat && vehicle) seat->SetParent(vehicle);
}

void RunOpeningScript(GameController& game) {
    // The banner groups here and the indoor missions do not overlap, so the first objective is
    // announced once at most. Keep it so when adding a mission.
    if (MissionIs({k_JungleNight_Sniper, k_JungleDaySniper_Legendary, k_SeaPortSniper, k_SeaPortSniper2,
                   k_SeaPortNight_CarGunners, k_SeaPortNight_Flares, k_SeaPortNight_Escape})) {
        HoldStillAndBrief();
    }
    if (MissionIs({k_CompoundNight_Boss, k_CompoundDay_Gunners, k_SeaPortNight_CarProtect, k_SeaPortNight_Thunder})) {
        NotifyObjective(0, 1);
    }
    if (MissionIs({k_SeaPortFirst, k_SeaPortEnemySnipers, k_SeaPortEnemyBazookas})) NotifyObjective(0, 2);
    // Cuts across the banner groups: k_JungleDay_Hostages is given its weapon here but no banner.
    if (MissionIs({k_JungleDay_Hostages, k_CompoundNight_Boss, k_CompoundDay_Gunners, k_SeaPortFirst,
                   k_SeaPortEnemySnipers, k_SeaPortEnemyBazookas})) {
        game.weapon1->Get<PlayerWeapons>()->SelectWeaponPrimary();
    }
    if (Mission() == k_JungleDaySniper_Legendary) VoiceOver(3, 2);
    if (Mission() == k_SeaPortNight_Flares) game.RaiseAlarm(-1);
    OpenIndoors();
}

}  // namespace korvane
