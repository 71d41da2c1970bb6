/*
 * Times the first run of the game, counts the missions played in it and sends the totals in one
 * report. `OnCreate` sets `shouldReportEvents` on a first run, frames add to `time` while it is
 * set, and the first pause or quit clears it and sends. On later runs the flag stays false, so
 * both the clock and the report do nothing.
 */
#include "online/analytics/TimeEvents.h"

#include "online/analytics/TimeWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/services/Analytics.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

constexpr int kWindowEnds[] = {30, 60, 120, 250, 400, 550, 700, 900, 1200};
// The first label starts at 10 but takes shorter times too: 3 seconds are reported as "[10-30]".
// From 1201 on the label is "1200+".
constexpr TimeWindows kFirstRunWindows{10, kWindowEnds, "1200+"};

}  // namespace

KORVANE_COMPONENT(TimeEvents, FIELDS(time, shouldReportEvents, missions, uniqueMissions),
                  OPERATIONS(AddMissionNum, ReportEvents));

void TimeEvents::OnCreate() {
    // Leaves `instance` unset, which is how other code can tell that there is no first run to
    // report to.
    if (kFirstTimeLoaded.Get() != 0) {
        Log::Info("Already firstTimeLoaded");
        return;
    }
    if (instance) instance->Object().Destroy();  // progress was reset during the first run
    instance = this;
    Object().KeepAcrossScenes();
    shouldReportEvents = true;
}

void TimeEvents::OnFrame() {
    if (shouldReportEvents) time += Time::Delta();
}

void TimeEvents::OnApplicationPause(bool paused) {
    // On a phone a paused game may be ended without a quit call, so the pause already counts as
    // leaving.
    if (paused) ReportEvents();
}

// Replays raise `missions` but not `uniqueMissions`: missions 4, 4 and 7 give 3 and 2.
void TimeEvents::AddMissionNum(int missionNumber) {
    allMissions.insert(missionNumber);
    ++missions;
    uniqueMissions = static_cast<int>(allMissions.size());
    Log::Info("Missions Played = {} Unique Missions Played = {}", missions, uniqueMissions);
}

void TimeEvents::ReportEvents() {
    // Cleared before sending, so a pause followed by a quit reports once. It also stops the clock
    // in `OnFrame`.
    if (!std::exchange(shouldReportEvents, false)) return;
    const std::string window = GetTimeWindow(time);
    Analytics::Instance().Send("First Session - Time Played", {{"Time Duration", window}});
    // Twice on purpose: it is part of the contract with the back end.
    for (int copy = 0; copy < 2; ++copy) Analytics::Instance().Send("Missions Played", {{"Mission Count", missions}});
    Analytics::Instance().Send("Unique Missions Played", {{"Unique Missions", uniqueMissions}});
    Log::Info("First Session - Time Played = {} Missions Played = {} Unique Missions Played = {}", window, missions,
              uniqueMissions);
}

// Fractions are cut off, so 60.9 seconds still count as 60 and land in "[31-60]".
std::string TimeEvents::GetTimeWindow(float timePlayed) { return kFirstRunWindows.LabelOf(TruncateToInt(timePlayed)); }

}  // namespace korvane
