#pragma once

#include <string>

#include "state/Identifiers.h"

namespace korvane {

/// The game's whole vocabulary of analytics events, one operation for each. Every event is also logged.
class AnalyticsManager {
public:
    /// The first call sends "appLaunch".
    static const AnalyticsManager& GetInstance();

    AnalyticsManager();

    void AppLaunchedWithBundleCode() const;

    // About the current mission and loadout. A time is in whole seconds.
    void WeaponUsed() const;
    void WeaponUsedMission() const;
    void MissionStart() const;
    void FunnelMission() const;
    void MissionComplete() const;
    void MissionCompleteTime(int time) const;
    void MissionFail() const;
    void MissionFailedTime(int time) const;
    void PlayerKilled() const;

    /// `name` is a gun's display name, "Armor" or "Grenade".
    void WeaponBuy(const std::string& name) const;
    void WeaponUpgrade(const std::string& name, int level) const;
    void TutoriaSkipped() const;
    void FunnelTutorialWithStep(int stepNumber, std::string_view stepName) const;
    void AchievementUnlocked(const std::string& achievement) const;
    void AchievementClaimed(const std::string& achievement) const;
    void WatchAd(AdRewardType type) const;

    static std::string GetTimeWindow(int time);
};

}  // namespace korvane
