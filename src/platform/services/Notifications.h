#pragma once

#include <chrono>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace korvane {

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };
KORVANE_ENUM(NotificationIcon, Bell, Clock, Event, Heart, Message, Star);

struct Notification {
    std::chrono::seconds delay{};
    std::string title;
    std::string text;
    Color iconColor{1, 1, 1, 1};
    /// The small one; the large icon is the game's.
    NotificationIcon icon = NotificationIcon::Bell;
};

/// Reminders that the device shows later. They stay pending from one run of the game to the next.
class Notifications {
public:
    static Notifications& Instance();
    virtual ~Notifications() = default;

    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace korvane
