/*
 * Tells the time from the device's clock until `Set` stores an epoch, and from the engine's real
 * time after that. Local times have the zone offset already added, so formatting and parsing use
 * the UTC calls lest it be applied twice.
 */
#include "platform/core/Calendar.h"

#include <ctime>

#include "platform/core/Clock.h"

namespace korvane::Calendar {
namespace {

using namespace std::chrono;

constexpr const char* kStandardForm = "%Y-%m-%dT%H:%M:%S";

/// The local time at which the engine's real time was 0, once the calendar has been set.
Global<std::optional<DateTime>> epoch;

milliseconds RealTime() { return round<milliseconds>(duration<double>(theClock->real)); }

std::time_t ToSeconds(DateTime time) { return floor<seconds>(time).time_since_epoch().count(); }

seconds ZoneOffset(DateTime around) {
    const std::time_t moment = ToSeconds(around);
    std::tm fields{};
    localtime_r(&moment, &fields);
    return seconds(fields.tm_gmtoff);
}

}  // namespace

DateTime Local() {
    if (*epoch) return **epoch + RealTime();
    const DateTime now = Universal();
    return now + ZoneOffset(now);
}

// `Local` and `Universal` call each other without looping: universal is derived from local only
// when the epoch is set, local from universal only when it is not.
DateTime Universal() { return *epoch ? Local() - ZoneOffset(Local()) : floor<milliseconds>(system_clock::now()); }

// Setting 12:00:00 at real time 90 s stores 11:58:30; at 120 s `Local` then gives 12:00:30.
void Set(DateTime local) { epoch = local - RealTime(); }

year_month_day DateOf(DateTime time) { return floor<days>(time); }

std::string Format(DateTime time, const char* format) {
    const std::time_t moment = ToSeconds(time);
    std::tm fields{};
    gmtime_r(&moment, &fields);
    char text[128];
    // strftime returns 0 when the text does not fit, which makes the result empty.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::optional<DateTime> Parse(std::string_view text) {
    std::tm fields{};
    // strptime also takes "2030-1-31T12:00:00" and ignores trailing text; the comparison below
    // turns both away.
    if (!strptime(std::string(text).c_str(), kStandardForm, &fields)) return std::nullopt;
    const DateTime time{seconds(timegm(&fields))};
    // timegm carries 30 February over into March.
    return Format(time, kStandardForm) == text ? std::optional(time) : std::nullopt;
}

}  // namespace korvane::Calendar
