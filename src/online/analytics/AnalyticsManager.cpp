/*
 * Turns game happenings into named analytics events and writes a matching line to the log for
 * nearly all of them. The methods keep nothing between calls: mission and weapons are read from
 * `GameState` at the moment of sending, so a call made after the mission or loadout has changed
 * reports the new one. Several event names are built from the mission title, weapon name or level,
 * so changing such a text also starts a new event. Elapsed times are sent as windows, not as exact
 * seconds.
 */
#include "online/analytics/AnalyticsManager.h"

#include "online/analytics/TimeWindow.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "state/BuildIdentity.h"
#include "state/GameState.h"
#include "state/tables/WeaponProperties.h"

namespace korvane {
namespace {

// Inclusive ends: 60 seconds fall into "[31-60]" and 61 into "[61-150]". Moving an end changes the
// labels sent, so new reports no longer line up with old ones.
constexpr int kWindowEnds[] = {10, 30, 60, 150, 250, 350, 450, 600, 800, 1200, 2000};
constexpr TimeWindows kMissionWindows{0, kWindowEnds, ">2000"};

Global<AnalyticsManager> instance;

// A free function that does not go through `GetInstance`, so the constructor can send while the
// instance is still being made.
void Send(std::string_view event, const Analytics::Parameters& parameters = {}) {
    Analytics::Instance().Send(event, parameters);
}

const std::string& Title() { return GameState::GetInstance().MissionName(); }

std::string Primary() { return WeaponProperties::GetInstance().GetWeaponName(GameState::GetInstance().primaryWeapon); }

std::string Secondary() {
    return WeaponProperties::GetInstance().GetWeaponName(GameState::GetInstance().secondaryWeapon);
}

// One event per mission, with the outcome as its parameter: start, complete and fail all arrive
// under the same name and can be compared there.
void SendStatus(const char* status, std::string_view logName) {
    Send("Mission_" + Title() + "_status", {{"Status", status}});
    Log::Info("{} = {}", logName, Title());
}

// The suffix keeps won and lost runs in separate events. A time of 45 is sent as "[31-60]", and
// one of 2001 as ">2000".
void SendTime(const char* suffix, int time, std::string_view logName) {
    const std::string window = AnalyticsManager::GetTimeWindow(time);
    Send("Mission_" + Title() + suffix, {{"Elapsed time", window}});
    Log::Info("{} = {} Time = {}", logName, Title(), window);
}

}  // namespace

const AnalyticsManager& AnalyticsManager::GetInstance() { return *instance; }

// Sent on construction, so code that creates a further manager would count a further launch.
AnalyticsManager::AnalyticsManager() { Send("appLaunch"); }

void AnalyticsManager::AppLaunchedWithBundleCode() const {
    Send("Version Number", {{"Version Code", std::string(CurrentBundleCode::bundleCode)}});
    Log::Info("Version Code: {}", CurrentBundleCode::bundleCode);
}

// Here the weapon is in the event name and the mission is the parameter; `WeaponUsedMission` sends
// the same facts the other way round. One answers where a weapon is used, the other what is used
// in a mission.
void AnalyticsManager::WeaponUsed() const {
    Send("Primary_" + Primary() + "_used", {{"Mission", Title()}});
    Send("Secondary_" + Secondary() + "_used", {{"Mission", Title()}});
    Log::Info("WeaponUsedPrimary = {} Secondary = {} Mission = {}", Primary(), Secondary(), Title());
}

void AnalyticsManager::WeaponUsedMission() const {
    Send("Mission_" + Title() + "_weapons_used", {{"Primary Weapon", Primary()}, {"Secondary Weapon", Secondary()}});
    Log::Info("WeaponUsedMission Primary = {} Secondary = {} Mission = {}", Primary(), Secondary(), Title());
}

void AnalyticsManager::MissionStart() const { SendStatus("start", "MissionStart"); }

// Goes by the mission's number rather than its title: mission 7 gives "Funnel_start_mission_7".
void AnalyticsManager::FunnelMission() const {
    const std::string event = "Funnel_start_mission_" + std::to_string(GameState::GetInstance().currentMission);
    Send(event);
    Log::Info("{}", event);
}

void AnalyticsManager::MissionComplete() const { SendStatus("complete", "MissionComplete"); }

void AnalyticsManager::MissionCompleteTime(int time) const {
    SendTime("_completion_time", time, "MissionCompleteTime");
}

void AnalyticsManager::MissionFail() const { SendStatus("fail", "MissionFail"); }

void AnalyticsManager::MissionFailedTime(int time) const { SendTime("_failed_time", time, "MissionFailedTime"); }

void AnalyticsManager::PlayerKilled() const {
    Send("Player_killed", {{"Mission Name", Title()}});
    Log::Info("PlayerKilled = {}", Title());
}

void AnalyticsManager::WeaponBuy(const std::string& name) const {
    Send("Weapon_buy", {{"Weapon Name", name}});
    Log::Info("WeaponBuy = {}", name);
}

// Sends two events: one that gathers upgrades of every level, and one for this level alone, such
// as "Weapon_upgraded_level_3". The level is found just in the second name.
void AnalyticsManager::WeaponUpgrade(const std::string& name, int level) const {
    Send("Weapon_upgraded", {{"Weapon Name", name}});
    Send("Weapon_upgraded_level_" + std::to_string(level), {{"Weapon Name", name}});
    Log::Info("WeaponUpgrade = {} Level = {}", name, level);
}

void AnalyticsManager::TutoriaSkipped() const { Send("Tutorial_skipped"); }

// Number and name both go into the event name, so each step is an event of its own, and
// renumbering the steps renames them.
void AnalyticsManager::FunnelTutorialWithStep(int stepNumber, std::string_view stepName) const {
    Send(fmt::format("Tut_{}_{}", stepNumber, stepName));
    Log::Info("STEP: {}, {}", stepNumber, stepName);
}

void AnalyticsManager::AchievementUnlocked(const std::string& achievement) const {
    Send("Achievement_unlocked", {{"Achievement", achievement}});
    Log::Info("AchievementUnlocked = {}", achievement);
}

void AnalyticsManager::AchievementClaimed(const std::string& achievement) const {
    Send("Achievement_claimed", {{"Achievement", achievement}});
    Log::Info("AchievementClaimed = {}", achievement);
}

void AnalyticsManager::WatchAd(AdRewardType type) const {
    Send("Watch_ad", {{"Reward Type", std::string(NameOf(type))}});
    Log::Info("WatchAd Reward Type = {}", NameOf(type));
}

// Static, so a label can be had without creating the manager and thereby sending "appLaunch".
std::string AnalyticsManager::GetTimeWindow(int time) { return kMissionWindows.LabelOf(time); }

}  // namespace korvane
