/*
 * Keeps a list of reminders in a JSON file and displays none of them. Schedule reads the entries
 * that are still due, adds one and writes the list back, so expired entries vanish from the file
 * at the next Schedule. No copy is held in memory.
 */
#include "platform/services/local/LocalNotifications.h"

#include "platform/core/Calendar.h"
#include "platform/core/Global.h"
#include "platform/services/local/StandInFiles.h"
#include "platform/storage/JsonReader.h"

namespace korvane {
namespace {

constexpr const char* kFileName = "notifications.json";

Global<LocalNotifications> notifications;

bool IsPending(const Json& entry) {
    // Entries without a readable due time are treated as expired instead of throwing.
    if (!entry.contains("due") || !entry["due"].is_string()) return false;
    return Calendar::Parse(entry["due"].get<std::string>()) > Calendar::Local();
}

}  // namespace

Notifications& Notifications::Instance() { return *notifications; }

void LocalNotifications::Schedule(const Notification& notification) {
    const Color color = notification.iconColor;
    Json pending = Pending();
    // The delay becomes a fixed moment: 90 seconds scheduled at 10:00:00 is stored as 10:01:30,
    // and so still holds after a restart.
    pending.push_back({{"due", Calendar::Format(Calendar::Local() + notification.delay, "%FT%T")},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"icon", NameOf(notification.icon)},
                       {"iconColor", {color.r, color.g, color.b, color.a}}});
    // New entries go to the end, so the front holds the oldest: with 65 entries the first one is
    // erased.
    if (pending.size() > kMostPending) pending.erase(pending.begin(), pending.end() - kMostPending);
    WriteStandInFile(kFileName, WriteJson(pending));
}

void LocalNotifications::CancelAll() { WriteStandInFile(kFileName, "[]"); }

Json LocalNotifications::Pending() {
    Json pending = Json::array();
    // A null result has no elements to copy, so the answer is an array in that case too.
    std::ranges::copy_if(ReadStandInFile(kFileName), std::back_inserter(pending), IsPending);
    return pending;
}

}  // namespace korvane
