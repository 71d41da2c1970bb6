/*
 * Reads the tournament server's answers and formats their values for display. ReadTournamentList
 * and ReadRanking are the entry points for whole answers; both parse the JSON and go through the
 * small typed readers, which give none for a missing key or a wrong type. A required field that
 * fails makes the whole answer none, while a few optional ones fall back to defaults. The
 * functions share no state, so they can be called in any order.
 */
#include "online/tournament/TournamentData.h"

#include <charconv>

#include "platform/core/Strings.h"
#include "platform/storage/JsonReader.h"
#include "platform/text/Unicode.h"

namespace korvane {
namespace {

using namespace std::chrono;

constexpr size_t kLongestShownName = 17;
// Fourteen characters and three dots make 17, so a shortened name is no longer than the longest
// one shown whole.
constexpr size_t kShortenedName = 14;

std::optional<int> ReadInt(std::string_view text) { return ParseInt(text); }

// Null when the value is no object or lacks the key. The pointer leads into `object` and is valid
// only as long as that lives.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> Text(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// The range is checked on the wide type before narrowing, so a number too large for int is none
// instead of a wrong value.
std::optional<int> Whole(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    const long long number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<DateTime> Date(const Json& object, const char* key) {
    const auto text = Text(object, key);
    return text ? GetDateTimeFromString(*text) : std::nullopt;
}

std::optional<TournamentInfo> ReadTournament(const Json& item) {
    TournamentInfo info;
    const auto seqid = Whole(item, "seqid");
    const Json* status = Member(item, "status");
    const auto ends = Date(item, "endDate");
    const auto name = Text(item, "name"), detail = Text(item, "detail"), rules = Text(item, "rules");
    // "citeria" is the key as the answer spells it; changing it here would make every tournament
    // unreadable. Of all these fields only detail and thumbPath may be missing, and they then
    // become empty.
    const auto criteria = Text(item, "citeria"), reward = Text(item, "reward"), thumb = Text(item, "thumbPath");
    if (!seqid || !status || !status->is_boolean() || !ends || !name || !rules || !criteria || !reward) {
        return std::nullopt;
    }
    // The criteria are kept as text but tested here, so reading them again from a TournamentInfo
    // made here succeeds.
    if (!ReadCriteria(*criteria)) return std::nullopt;
    info.id = std::to_string(*seqid);
    info.name = *name, info.detail = detail.value_or(""), info.rules = RulesText(*rules);
    info.criteria = *criteria, info.reward = *reward, info.thumbPath = thumb.value_or("");
    info.running = status->get<bool>();
    info.ends = *ends;
    return info;
}

std::string TwoDigits(long long value) { return fmt::format("{:02}", value); }

}  // namespace

// Needs at least two whole numbers, none negative. The second is always the second result, while
// the first result comes from the third number when there are exactly three: "10,20" gives 10 and
// 20, but "5,20,30" gives 30 and 20.
std::optional<Criteria> ReadCriteria(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < 2) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        const auto number = ReadInt(part);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return Criteria{parts.size() == 3 ? numbers[2] : numbers[0], numbers[1]};
}

// Knows three forms: "500,300,100" is a list by rank, "250" a single amount, and "coins=250" a
// single amount after the equals sign. Text in no such form leaves the default reward.
Reward ReadReward(std::string_view text) {
    Reward reward;
    if (Contains(text, ",")) {
        for (const std::string& part : Split(text, ',')) {
            const auto amount = ReadInt(part);
            // One bad amount discards the whole list, since skipping it would move the later
            // amounts up a rank.
            if (!amount || *amount < 0) return {};
            reward.byRank.push_back(*amount);
        }
    } else if (const auto amount = ReadInt(text)) {
        reward.single = std::max(*amount, 0);
    } else if (const size_t equals = text.find('='); equals != std::string_view::npos) {
        std::string_view after = text.substr(equals + 1);
        // Cuts at a second equals sign, so "a=5=b" gives 5.
        after = after.substr(0, after.find('='));
        reward.single = std::max(ReadInt(after).value_or(0), 0);
    }
    return reward;
}

// Expects year-month-day, a space and hour:minute:second. Further pieces after a second space are
// ignored.
std::optional<DateTime> GetDateTimeFromString(std::string_view dateTime) {
    const std::vector<std::string> pieces = Split(Trim(dateTime), ' ');
    if (pieces.size() < 2) return std::nullopt;
    const std::vector<std::string> date = Split(pieces[0], '-');
    const std::vector<std::string> time = Split(pieces[1], ':');
    if (date.size() != 3 || time.size() != 3) return std::nullopt;
    const auto year = ReadInt(date[0]), month = ReadInt(date[1]), day = ReadInt(date[2]);
    const auto hour = ReadInt(time[0]), minute = ReadInt(time[1]);
    // A fraction of a second is dropped: "05.7" reads as 5.
    const auto second = ReadInt(std::string_view(time[2]).substr(0, time[2].find('.')));
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const year_month_day calendarDay{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                     std::chrono::day(unsigned(*day))};
    // ok() knows the length of each month, so the 31st of a 30-day month is refused rather than
    // carried into the next.
    if (*year < 1 || *year > 9999 || !calendarDay.ok() || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 ||
        *second < 0 || *second > 59) {
        return std::nullopt;
    }
    return DateTime(sys_days(calendarDay) + hours(*hour) + minutes(*minute) + seconds(*second));
}

// Days, hours, minutes and seconds: 90061 seconds give "01:01:01:01". A time that has run out
// shows zeros.
std::string AddTimeAndReturnString(milliseconds remainingDays) {
    const long long total = floor<seconds>(remainingDays).count();
    if (total < 0) return "00:00:00:00";
    return fmt::format("{}:{}:{}:{}", TwoDigits(total / 86400), TwoDigits(total / 3600 % 24),
                       TwoDigits(total / 60 % 60), TwoDigits(total % 60));
}

// Hours are not wrapped into days, so 90061 seconds give "25:01:01". Callers rule out negative
// values first.
std::string SecondsToTimeFormat(long long seconds) {
    const long long hours = seconds / 3600;
    return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(seconds / 60 - hours * 60), TwoDigits(seconds % 60));
}

// Cuts the fraction without rounding: "1234.9" becomes "1234". Text without a point comes back
// whole.
std::string GetRightPoints(std::string_view points) { return std::string(points.substr(0, points.find('.'))); }

std::string RulesText(std::string_view rules) { return Replace(rules, "_", "\n"); }

// An empty list is a valid answer that leaves `first` unset; otherwise only the first tournament
// is read, and it must be sound. The server's own date is required and returned with it.
std::optional<TournamentList> ReadTournamentList(std::string_view answer) {
    const auto json = ReadJson(answer);
    if (!json || !json->is_object()) return std::nullopt;
    const Json* list = Member(*json, "tournamentList");
    const auto now = Date(*json, "currentDate");
    if (!list || !list->is_array() || !now) return std::nullopt;
    TournamentList read;
    read.now = *now;
    if (!list->empty()) {
        read.first = ReadTournament(list->front());
        if (!read.first) return std::nullopt;
    }
    if (const Json* promotion = Member(*json, "crossPromotionEnabled")) {
        // A missing key keeps the default, but one of the wrong type fails the answer.
        if (!promotion->is_number_integer()) return std::nullopt;
        read.crossPromotion = promotion->get<long long>() == 1;
    }
    if (const Json* upcoming = Member(*json, "upcomingTournament")) {
        if (!upcoming->is_object()) return std::nullopt;
        // Set even when no tournament follows inside, so an announcement without a start date can
        // be told from none at all.
        read.announced = true;
        if (const Json* next = Member(*upcoming, "tournament")) {
            read.nextStart = Date(*next, "startDate");
            if (!read.nextStart) return std::nullopt;
            // This second date is optional, but if present it must be readable.
            if (Member(*upcoming, "currentDate")) {
                read.nextNow = Date(*upcoming, "currentDate");
                if (!read.nextNow) return std::nullopt;
            }
        }
    }
    return read;
}

std::string_view SortKeyName(SortKey key) {
    switch (key) {
        case SortKey::Kills: return "ttlKills";
        case SortKey::TimePlayed: return "ttlTimePlayed";
        case SortKey::Points: break;
    }
    return "points";
}

// Any tab but 0 and 1 sorts by points.
SortKey SortKeyOfTab(int tab) { return tab == 0 ? SortKey::Kills : tab == 1 ? SortKey::TimePlayed : SortKey::Points; }

// `key` must be the one the answer was asked for, as it picks the field each row is read from.
// Rows keep the server's order.
std::optional<Ranking> ReadRanking(std::string_view answer, SortKey key) {
    const auto json = ReadJson(answer);
    if (!json || !json->is_object()) return std::nullopt;
    const Json* stats = Member(*json, "stats");
    // An answer without "stats" is understood as having no ranking, which differs from none, the
    // result for an unreadable answer.
    if (!stats) return Ranking{.noRanking = true};
    if (!stats->is_array()) return std::nullopt;
    Ranking ranking;
    for (const Json& row : *stats) {
        const auto name = Text(row, "user_name");
        const auto rank = Whole(row, "rank");
        if (!name || !rank || *rank < 1) return std::nullopt;
        std::string value;
        if (key == SortKey::TimePlayed) {
            const auto seconds = Whole(row, "total_time_played");
            if (!seconds || *seconds < 0) return std::nullopt;
            value = SecondsToTimeFormat(*seconds);
        } else {
            const Json* number = Member(row, key == SortKey::Kills ? "total_kills" : "points");
            if (!number || !number->is_number() || !std::isfinite(number->get<double>())) return std::nullopt;
            // Points may arrive with a fraction; the number is written out and cut at the point,
            // so 1234.5 shows as "1234".
            value = GetRightPoints(number->dump());
        }
        ranking.rows.push_back({*name, *rank, value});
    }
    return ranking;
}

std::string ShortName(std::string_view name) {
    // Counts and cuts decoded characters, so a letter of several bytes is never split. A name of
    // 18 characters becomes its first 14 and the dots.
    const std::u32string characters = DecodeUtf8(name);
    if (characters.size() <= kLongestShownName) return std::string(name);
    return EncodeUtf8(characters.substr(0, kShortenedName)) + "...";
}

}  // namespace korvane
