#pragma once

#include <string_view>

#include "platform/storage/Pref.h"

/// The scenes and preferences that the front end's parts share.
namespace korvane {

inline constexpr std::string_view kSplashScene = "SplashScene";
inline constexpr std::string_view kVideoScene = "VideoScene";
inline constexpr std::string_view kMenuScene = "Menu 1";
inline constexpr std::string_view kStoryIntroScene = "GameIntro";
inline constexpr std::string_view kMissionIntroScene = "MissionIntro";
inline constexpr std::string_view kTrainingScene = "Tutorial";

inline const Pref<int> kFirstTimeLanguage{"firstTimeLanguage"};  ///< 1 once a language has been chosen
inline const Pref<int> kTrainingDone{"TrainingDone"};            ///< 1 once the training has been entered
inline const Pref<int> kTutorialComplete{"TutorialComplete"};    ///< 1 once the map has been opened

}  // namespace korvane
