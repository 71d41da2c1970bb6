#pragma once

#include "platform/core/Json.h"
#include "platform/services/Notifications.h"

namespace korvane {

/// Lists the pending notifications in notifications.json in the user's folder, each as {"due", "title", "text",
/// "icon", "iconColor"}; "due" is a local time.
class LocalNotifications : public Notifications {
public:
    /// Beyond this, those scheduled first are dropped.
    static constexpr size_t kMostPending = 64;

    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    static Json Pending();
};

}  // namespace korvane
