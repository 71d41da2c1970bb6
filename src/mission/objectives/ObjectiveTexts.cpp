/*
 * Maps each mission to its ordered list of objective texts. ObjectivesManager asks for the list
 * once at creation, translates each entry and keeps the order, so a position here is the index by
 * which objectives are announced and completed.
 */
#include "mission/objectives/ObjectiveTexts.h"

namespace korvane {
namespace {

// These near-alike sentences are separate texts, and each goes to Translate as it is worded here.
// Merging two of them, or rewording one, changes what is looked up for every mission that uses it.
constexpr std::string_view kAllThreats = "Eliminate all threats.";
constexpr std::string_view kAllHostiles = "Eliminate all hostile threats.";
constexpr std::string_view kTerminateAll = "Terminate all hostile threats.";
constexpr std::string_view kAllEnemies = "Eliminate all enemies.";
constexpr std::string_view kClearTunnel = "Clear the tunnel.";
constexpr std::string_view kExtraction = "Reach the extraction point.";
constexpr std::string_view kExtractionInTime = "Reach the extraction point in time.";

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone. Every branch
// returns at least one text, so index 0 exists for any mission. No list is longer than three; a
// longer one needs as many lines in each checklist, because UpdateStatus walks the checklist's
// lines and would never show the surplus.
std::vector<std::string_view> ObjectivesOf(AllMissions mission) {
    switch (mission) {
        case k_Tutorial: return {"Complete the training."};
        case k_Prison1: return {"Plant Bomb on a location shown in map", "Plant Bomb on Location B"};
        case k_Prison2:
            return {"Find keys to open Basement Door", "Open Basement Door and Find Prisoner",
                    "Rescue Prisoner and go to extraction point"};
        case k_Prison3:
            return {"Clear all Enemy Waves", "Pick Up the Sniper and clear all snipers on the Roof",
                    "Go to the Helicopter and ready to Escape"};
        case k_JungleDay_Easy: return {"Eliminate all threats and clear the area."};
        case k_JungleDay_Hostages: return {kAllHostiles, "Rescue all hostages in time."};
        // Mines and enemies share one objective here, so LandMineManager completes nothing in this
        // mission when the last mine goes.
        case k_PathwayToTunnel_Part1: return {"Destroy Landmines and eliminate all hostile threats."};
        // These three missions share one list; giving one of them its own objective means taking
        // its label out of the group.
        case k_PathwayToTunnel_Part2:
        case k_PathwayBackwards_Part1:
        case k_PathwayBackwards_Part2: return {kAllHostiles};
        case k_TunnelBombs:
            // The same sentence can sit at different positions: kAllHostiles is index 2 here, 1 in
            // k_CompoundNight_Boss and 0 in k_JungleDay_Hostages. An index therefore means
            // something only together with its mission.
            return {"Take out the sentry at the entrance.", "Locate and diffuse all explosives.", kAllHostiles};
        case k_TunnelDark:
            return {"Equip night vision goggles.", kAllHostiles, "Go to extraction point outside tunnel entrance."};
        case k_JungleNight_First:
            return {"Kill the guard with knife and collect Ammo.", kAllHostiles,
                    "Kill the gunner on roof and equip sniper rifle"};
        case k_JungleNight_Sniper: return {"Protect friendly vehicle", kExtraction};
        case k_JungleNight_Getaway:
            // LandMineManager relies on this order. It completes index 1, the landmines, when the
            // last mine goes, and then announces index 2, the escape. Swapping entries would tick
            // off the wrong line.
            return {"Eliminate all attackers to secure vehicle path", "Shoot and destroy all visible landmines",
                    "Reach the extraction point in the escape vehicle"};
        case k_CompoundNight_Boss: return {"Stop the leader before he escapes.", kAllHostiles};
        case k_CompoundDay_Gunners: return {"Eliminate all machine gunners.", kTerminateAll};
        case k_CompoundDay_Bombers: return {"Eliminate all suicide bombers in the compound.", kTerminateAll};
        case k_TunnelHostages_Legendary:
            return {"Rescue hostages without alerting enemy.", kAllHostiles, "Get to extraction point."};
        case k_JungleDaySniper_Legendary:
            return {kTerminateAll, "Reach target point and take position to kill all terrorists."};
        case k_JungleNightStealth_Legendary: return {"Stealth kill all hostile threats."};
        case k_CompoundNight_StealthHostage: return {"Rescue hostages in time without tripping alarm.", kTerminateAll};
        case k_CompoundNight_Documents:
            return {"Eliminate all threats from area one.", "Collect documents from area two.",
                    "Clear the area and reach the extraction point."};
        // The 5 is only wording and nothing here counts packages, so a change in their number has
        // to be made in this text as well.
        case k_TunnelCollection: return {"Collect all 5 packages.", kClearTunnel, kExtraction};
        case k_TunnelDestruction: return {"Destroy all 5 digital equipments in time.", kClearTunnel, kExtractionInTime};
        case k_PathwayRescue_Hostage:
            return {"Rescue hostages without alerting enemy.", "Protect the hostage.", kAllHostiles};
        case k_PathwayDocuments:
            return {"Collect the package at other end.", "Head back to extraction point.", kAllHostiles};
        case k_PathwayBlockage: return {"Clear the blockage at the end of path.", kAllEnemies, kExtractionInTime};
        case k_SeaPortFirst: return {"Destroy all enemy weapon shipments.", kAllEnemies};
        case k_SeaPortSecond: return {kAllEnemies};
        case k_SeaPortCollection: return {"Collect the shipping documents.", kExtraction, kAllEnemies};
        case k_SeaPortSniper: return {"Stop enemies from entering warehouse.", kAllThreats};
        case k_SeaPortEnemySnipers: return {"Locate and kill all enemy snipers.", kAllThreats};
        case k_SeaPortSniper2: return {"Counter enemy snipers.", kAllThreats};
        case k_SeaPortEnemyBazookas: return {"Locate and kill all bazooka enemies.", kAllThreats};
        // As with the packages, the 10 is part of the sentence and does not set the number to
        // destroy.
        case k_SeaPortNight_CarGunners: return {"Destroy 10 Enemies' Armored Vehicles"};
        case k_SeaPortNight_CarProtect: return {"Protect friendly vehicle", kAllThreats};
        case k_Office1:
            return {"Go to the server room.", "Go to Store Room to find the Key of Server Room.",
                    "Go back and open the door of server room"};
        case k_Office2:
            // MissionViewpoint follows the drone in this mission, so the arrow and the map go by
            // it rather than by the player.
            return {"Fly Drone through Lazer walls maze and reach the server to copy data in your flash Drive"};
        case k_Office3: return {"Remove Drive From Server", "Eliminate All Enemies", "Find Way to Escape"};
        // A mission without its own case still gets one objective, which keeps its checklist from
        // being empty.
        default: return {kAllThreats};
    }
}

}  // namespace korvane
