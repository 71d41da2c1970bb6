#pragma once

#include <string_view>

/// The tags by which components find and recognise scene objects.
namespace korvane::Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kGrenadeCam = "grenadeCam";
inline constexpr std::string_view kCoOp = "CoOp";  ///< allied soldiers
inline constexpr std::string_view kHostage = "Hostage";

inline constexpr std::string_view kEnemySoldier = "EnemySoldier";
inline constexpr std::string_view kEnemyBoss = "EnemyBoss";
inline constexpr std::string_view kEnemyGunner = "EnemyGunner";
inline constexpr std::string_view kEnemySniper = "EnemySniper";
inline constexpr std::string_view kDeadBodies = "DeadBodies";
inline constexpr std::string_view kCoverPoint = "coverPoint";
inline constexpr std::string_view kCar = "Car";

inline constexpr std::string_view kC4 = "C4";                      ///< its parent carries a bomb
inline constexpr std::string_view kMine = "Mine";                  ///< its parent carries a land mine
inline constexpr std::string_view kDestructible = "destructible";  ///< its parent carries a destructible target
inline constexpr std::string_view kCheckpoint = "Checkpoint";      ///< the extraction point
inline constexpr std::string_view kTarget1 = "Target1";            ///< a protected mission object
inline constexpr std::string_view kTarget2 = "Target2";
inline constexpr std::string_view kUsable = "Usable";
inline constexpr std::string_view kPickUp = "PickUp";
inline constexpr std::string_view kPolyTree = "PolyTree";
inline constexpr std::string_view kTutorial = "Tutorial";

// What a surface is made of.
inline constexpr std::string_view kFlesh = "Flesh";
inline constexpr std::string_view kTerrain = "Terrain";
inline constexpr std::string_view kMetal = "Metal";
inline constexpr std::string_view kWood = "Wood";
inline constexpr std::string_view kGlass = "Glass";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kNoHitMark = "NoHitMark";

// Parts of the in-mission screen.
inline constexpr std::string_view kPanning = "Panning";            ///< the look pad
inline constexpr std::string_view kPowerUp = "PowerUp";            ///< the pickup toast
inline constexpr std::string_view kObjective = "Objective";        ///< the objective toast
inline constexpr std::string_view kNotification = "Notification";  ///< the banner
inline constexpr std::string_view kArmorMedal = "ArmorMedal";
inline constexpr std::string_view kGrenadeUp = "GrenadeUp";
inline constexpr std::string_view kNight = "Night";  ///< the night-vision button
inline constexpr std::string_view kFadeIn = "fadein";

}  // namespace korvane::Tags
