#pragma once

#include "platform/storage/Pref.h"

/// The preferences of the online screens. The tournament identity and the leaderboard name are in state/Prefs.h.
namespace korvane {

inline const Pref<int> kInputNameUser{"InputNameUser"};  ///< 1 once a name was typed in
inline const Pref<std::string> kEmailGooglePlay{"emailGooglePlay"};
inline const Pref<int> kGPGSSignIn{"GPGSSignIn"};        ///< 1 after a sign-in to the platform's game services
inline const Pref<int> kUserRankValue{"userRankValue"};  ///< the player's place in the global leaderboard

}  // namespace korvane
