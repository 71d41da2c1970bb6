#pragma once

/// The layers of scene objects, which physics masks and cameras choose by.
namespace korvane::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kTriggers = 2;  ///< gameplay triggers: no shot or line of sight meets them
inline constexpr int kInterface = 5;
inline constexpr int kWeapons = 8;     ///< what is in the player's hands, drawn by the weapon camera
inline constexpr int kLooseProps = 9;  ///< and ragdoll limbs
inline constexpr int kWorld = 10;      ///< solid, and blocks sight
inline constexpr int kPlayer = 11;
inline constexpr int kVehicles = 12;
inline constexpr int kEnemies = 13;
inline constexpr int kOverlays = 14;  ///< full-screen; the floating origin does not move them
inline constexpr int kMovingPlatforms = 15;
inline constexpr int kWalkers = 16;     ///< the capsules that soldiers walk with; shots meet their limbs instead
inline constexpr int kWater = 18;       ///< the player's shots go on through it
inline constexpr int kBreakables = 19;  ///< breakable and explosive props; they block sight
inline constexpr int kPlayerLean = 20;
inline constexpr int kMinimap = 21;
inline constexpr int kInvisible = 22;  ///< no camera draws it
inline constexpr int kHeadsAndHostages = 26;
inline constexpr int kRockets = 27;
inline constexpr int kLiveGrenades = 28;
inline constexpr int kTargets = 29;        ///< protected mission targets and the training's practice targets
inline constexpr int kSightBlockers = 30;  ///< hides the player from cover-taking soldiers only

}  // namespace korvane::Layers
