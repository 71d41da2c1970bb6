#pragma once

#include <chrono>

#include "platform/core/Calendar.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Brings the player back: once two missions have been started, each launch replaces the pending reminders with
/// three new ones, one, three and seven days ahead, at the hour after noon's minute of now.
class LocalNotificationManager : public Component {
public:
    /// Whether the reminders have been replaced in this process.
    static bool IsCancelled();

    DateTime now{};
    std::chrono::hours diff{};

    void ScheduleLocalNotification();
    /// The hours from `hour` (0 to 23) to the next noon hour: 12 - hour up to noon, else 36 - hour.
    static std::chrono::hours HoursToNoon(int hour);

private:
    void OnStart() override { ScheduleLocalNotification(); }
};

}  // namespace korvane
