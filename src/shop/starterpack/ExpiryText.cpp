/*
 * Turns a deadline into fixed-form text and back, and a pair of times into the two countdown
 * strings. The parser walks the text with one position that its two helpers move forward on
 * success, so fields and separators have to be read in order, and the first mismatch ends the
 * parse with no result.
 */
#include "shop/starterpack/ExpiryText.h"

#include <charconv>

#include "state/Translate.h"

namespace korvane {
namespace {

using namespace std::chrono;

/// Reads exactly `digits` digits at `at`, and steps over them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // from_chars may stop early, so a field such as "5/" is refused where two digits are due.
    if (error != std::errc() || end != first + digits) return std::nullopt;
    at += digits;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char separator) {
    if (at >= text.size() || text[at] != separator) return false;
    ++at;
    return true;
}

}  // namespace

std::string ExpiryText(DateTime time) { return Calendar::Format(time, "%m/%d/%Y %H:%M:%S"); }

std::optional<DateTime> ParseExpiryText(std::string_view text) {
    std::size_t at = 0;
    std::optional<int> fields[6];
    constexpr std::size_t kWidths[6] = {2, 2, 4, 2, 2, 2};
    // '\0' marks the last field, which has no separator after it.
    constexpr char kAfter[6] = {'/', '/', ' ', ':', ':', '\0'};
    for (int index = 0; index < 6; ++index) {
        fields[index] = Digits(text, at, kWidths[index]);
        if (!fields[index]) return std::nullopt;
        if (kAfter[index] != '\0' && !Expect(text, at, kAfter[index])) return std::nullopt;
    }
    // Text left over after the seconds makes the whole string unreadable.
    if (at != text.size()) return std::nullopt;
    const year_month_day date{year(*fields[2]), month(static_cast<unsigned>(*fields[0])),
                              day(static_cast<unsigned>(*fields[1]))};
    if (!date.ok() || *fields[3] > 23 || *fields[4] > 59 || *fields[5] > 59) return std::nullopt;
    return time_point_cast<milliseconds>(sys_days(date)) + hours(*fields[3]) + minutes(*fields[4]) +
           seconds(*fields[5]);
}

Countdown CountdownTo(DateTime deadline, DateTime now) {
    // Rounding down makes 1.9 seconds left read as 1, and a deadline already past reads as zero.
    const seconds left = std::max(floor<seconds>(deadline - now), seconds(0));
    const auto wholeDays = floor<days>(left);
    // With 90061 seconds left, one whole day comes off and the remaining 3661 seconds read
    // 01:01:01.
    const hh_mm_ss clock(left - wholeDays);
    const std::string time =
        fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    const auto count = wholeDays.count();
    return {fmt::format("{} {} {}", count, Translate("Days"), time), fmt::format("0{}:{}", count, time)};
}

}  // namespace korvane
