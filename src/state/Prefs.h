#pragma once

#include "platform/storage/Pref.h"
#include "state/Identifiers.h"

/// The preferences that more than one subsystem uses. A key with a single user is declared beside that user.
namespace korvane {

// Balances and stock. Whoever changes one saves at once.
inline const Pref<int> kStatsTotalCash{"StatstotalCash"};
inline const Pref<int> kStatsTotalMedals{"StatstotalMedals"};
inline const Pref<int> kFirstTimeLoaded{"firstTimeLoaded"};  ///< 1 once the first-run goods were granted
inline const Pref<int> kGrenades{"Grenades"};
inline const Pref<int> kGrenadeLevel{"GrenadeLevel", 1};
inline const Pref<int> kHasArmor{"HasArmor"};  ///< vests in stock
inline const Pref<int> kArmorLevel{"ArmorLevel", 1};

// Guns.
inline const Pref<int> kPrimaryWeaponGun{"primaryWeaponGun", static_cast<int>(AllGuns::Mp5)};
inline const Pref<int> kSecWeaponGun{"secWeaponGun", static_cast<int>(AllGuns::M1911)};
inline const PrefFamily<int, AllGuns> kWeaponPurchased{"WeaponPurchased"};
inline const PrefFamily<int, AllGuns> kWeaponLevel{"WeaponLevel"};  ///< 1 when bought, then one more for each upgrade
inline const PrefFamily<int, AllGuns> kSkinPurchased{"SkinPurchased"};
inline const PrefFamily<int, AllGuns> kIsCustomSkinned{"isCustomSkinned"};

/// The unlock flag of gun `number` (from 1) in the older menus.
inline Pref<int> GunUnlockPref(int number) { return Pref<int>("gun" + std::to_string(number) + "Unlock"); }

// Progress. A position counts from 1 along the mission catalogue.
inline const Pref<int> kCurrentLevel{"currentLevel"};            ///< position of the mission played or last chosen
inline const Pref<int> kMissionsCompleted{"MissionsCompleted"};  ///< highest position won in Heroic mode
inline const Pref<int> kMissionsCompletedLegendary{"MissionsCompletedLegendary"};
inline const PrefFamily<int, int> kMissionUnlockedNumber{"MissionUnlockedNumber"};
inline const PrefFamily<int, GameMode, int> kRewards{"rewards"};  ///< best stars of a position, 0 to 3
inline const Pref<int> kFirstPlay{"FirstPlay"};                   ///< missions started from the map
inline const Pref<int> kShopTutorial{"ShopTutorial"};

// Three settings are switches that stay 0, and so off, until a screen that shows them turns them on.
inline constexpr int kSwitchUnset = 0;
inline constexpr int kSwitchOn = 1;
inline constexpr int kSwitchOff = 2;
inline const Pref<int> kSoundFx{"soundfx"};
inline const Pref<int> kMusic{"music"};
inline const Pref<int> kMinimap{"minimap"};

inline const Pref<int> kAutoFire{"autofire"};
inline const Pref<int> kQuality{"Quality"};  ///< 0 high, 1 low
inline const Pref<float> kSensitivity{"Sensitivity", 3.21f};

// Debugging.
inline const Pref<int> kPlayerDamage{"playerDamage", 1};  ///< anything but 1 makes the player invulnerable
inline const Pref<std::string> kAdditionalStarsField{"additionalStarsField"};

// Who the player is online.
inline const Pref<std::string> kUserNameGooglePlay{"userNameGooglePlay"};
inline const Pref<std::string> kTournamentId{"TournamentID"};
inline const Pref<std::string> kTournamentUserId{"userID_tournament"};
inline const Pref<std::string> kTournamentUserName{"userName_tournament"};
inline const Pref<std::string> kTournamentUserEmail{"userEmail_tournament"};

}  // namespace korvane
