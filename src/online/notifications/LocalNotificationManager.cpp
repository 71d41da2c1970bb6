/*
 * Replaces the pending local notifications with a fresh set of reminders, at most once in a
 * process, when the component starts.
 */
#include "online/notifications/LocalNotificationManager.h"

#include "platform/core/Global.h"
#include "platform/scene/Registration.h"
#include "platform/services/Notifications.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

using namespace std::chrono;

constexpr const char* kTitle = "Korvane: The Game";
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kMissionsBeforeReminders = 2;

struct Reminder {
    int days;
    const char* text;
};
constexpr Reminder kReminders[] = {
    {1, "Show no mercy, eliminate the terrorists"},
    {3, "Do you have what it takes?"},
    {7, "Do you have what it takes?"},
};

/// Once a process, as a phone would keep it; reset with the engine.
Global<bool> replaced;

}  // namespace

KORVANE_COMPONENT(LocalNotificationManager, OPERATIONS(ScheduleLocalNotification));

bool LocalNotificationManager::IsCancelled() { return *replaced; }

// At hour 9 this is 3, at 12 it is 0, and at 14 it is 22, which reaches noon of the next day.
hours LocalNotificationManager::HoursToNoon(int hour) { return hours(hour <= 12 ? 12 - hour : 36 - hour); }

void LocalNotificationManager::ScheduleLocalNotification() {
    if (*replaced) return;
    Notifications& notifications = Notifications::Instance();
    // Cancelling comes before the mission check, so a player below the threshold has no reminders
    // pending either. That early return leaves `replaced` unset, and a later call tries again.
    notifications.CancelAll();
    if (kFirstPlay.Get() < kMissionsBeforeReminders) return;
    now = floor<seconds>(Calendar::Local());
    // Subtracting the start of the day leaves the time of day, here cut to whole hours.
    const int hour = static_cast<int>(floor<hours>(now - floor<days>(now)).count());
    diff = HoursToNoon(hour);
    for (const Reminder& reminder : kReminders) {
        // Started at 09:20, the first delay is 1 day and 3 hours, so it falls at 12:20 the next
        // day.
        notifications.Schedule({duration_cast<seconds>(days(reminder.days) + diff), kTitle, reminder.text, kGreen,
                                NotificationIcon::Heart});
    }
    *replaced = true;
}

}  // namespace korvane
