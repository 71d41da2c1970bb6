#pragma once

#include <set>

#include "platform/scene/Component.h"

namespace korvane {

/// Measures a new player's first sitting, and reports it once when the game is left. It must be created before the
/// managers object, which marks the first run as done; on every later run it is inert.
class TimeEvents : public Component {
public:
    /// Null except on the first run.
    static inline Ref<TimeEvents> instance;

    float time = 0;
    bool shouldReportEvents = false;
    int missions = 0;
    int uniqueMissions = 0;

    void AddMissionNum(int missionNumber);
    void ReportEvents();
    static std::string GetTimeWindow(float timePlayed);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ReportEvents(); }

    std::set<int> allMissions;
};

}  // namespace korvane
