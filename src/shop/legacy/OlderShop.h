#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Picture.h"
#include "state/Identifiers.h"

/// What the two older shops share: they sell for medals only, number their tiles 0 to 12 (eleven guns, the grenade
/// and the armour), keep ownership under "weapon" + tile and draw themselves in the immediate-mode pass.
namespace korvane::older {

inline constexpr int kGunTiles = 11;
inline constexpr int kGrenadeTile = 11;
inline constexpr int kArmorTile = 12;
inline constexpr int kTiles = 13;
inline constexpr int kArmorLevels = 2;  ///< paid upgrades
inline constexpr Vec2 kScreen{1280, 720};

int Medals();
/// Lowers the balance and saves it; false, and nothing paid, when it is short.
bool PayMedals(int price);
/// Sets the balance outright and saves it.
void SetMedals(int medals);

bool Owned(int tile);
void SetOwned(int tile);
int ArmorUpgrades();
void PlayClick();

/// The display name of a tile's gun, or of the grenade or the armour.
std::string TileName(int tile);
/// The theme's panel under a group of controls, darkened by `shade`.
void DrawPanel(const Rect& rect, float shade = 1);

}  // namespace korvane::older
