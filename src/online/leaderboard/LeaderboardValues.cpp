/*
 * Turns the leaderboard server's JSON answer into the text lines that the screens show.
 * ReadLeaderboard drives the rest: it finds the statistic by its key, lets TopDistance fix the
 * scale, checks each entry, and has ShowValue format the values and ShownName the names. The
 * reading is strict, so one malformed row makes the whole answer none. The player's own line is
 * read before the rows, because it settles which name the player's row among them shows. No state
 * is kept between calls; the only outside input is the stored preferences and the device id.
 */
#include "online/leaderboard/LeaderboardValues.h"

#include <cmath>

#include "online/OnlinePrefs.h"
#include "online/tournament/TournamentData.h"
#include "platform/core/Strings.h"
#include "platform/services/Device.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/Pref.h"
#include "platform/text/Unicode.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

// The position here is the tab number that TabOf(int) takes, so the order must match the tabs. The
// first entry is also the fallback of both lookups.
constexpr StatisticTab kTabs[] = {
    {Statistic::Points, "points", "High Score"},
    {Statistic::TimePlayed, "totalTimePlayed", "Time Played"},
    {Statistic::Accuracy, "accuracy", "Accuracy"},
    {Statistic::LongestShot, "longestShotDistance", "Longest Shot"},
    {Statistic::Headshots, "totalHeadKills", "Headshots"},
    {Statistic::Kills, "totalKills", "Total Kills"},
};

// Counts above this show as the limit itself, so a count never takes more than five digits.
constexpr int kLargestCount = 99999;
constexpr int kNoRowsTop = 500000;
constexpr float kTopShows = 400;

// A string is taken without its quotes, which dump() would leave around it.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Accepts an integer or a string that parses as one, so 42 and "42" read alike. A JSON number with
// a fraction part, even 42.0, is none.
std::optional<long long> WholeOf(const Json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_string()) {
        if (const auto parsed = ParseInt(value.get<std::string>())) return *parsed;
    }
    return std::nullopt;
}

/// Rounded to two decimals, halves to even, in the shortest form: 87.456 is "87.46", 100 is "100".
std::string TwoDecimals(double value) {
    const double hundredths = std::nearbyint(value * 100);  // the default rounding is to even
    // The fixed format always has a point, so stripping zeros stops there at the latest: "100.00"
    // becomes "100." and then "100", never "1".
    std::string text = fmt::format("{:.2f}", hundredths / 100);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // A small negative such as -0.001 rounds to minus zero and would otherwise show its sign.
    return text == "-0" ? "0" : text;
}

}  // namespace

// A tab number outside the table gives the first tab instead of reading past the end.
const StatisticTab& TabOf(int tab) { return kTabs[tab >= 0 && tab < int(std::size(kTabs)) ? tab : 0]; }

const StatisticTab& TabOf(std::string_view flag) {
    for (const StatisticTab& tab : kTabs) {
        if (flag == tab.flag) return tab;
    }
    return kTabs[0];
}

// Takes the first usable value in the server's order, not the largest, and skips rows without one.
// Rows that hold no usable distance give 0, which ShowValue treats as having no scale.
int TopDistance(const Json& rows, std::string_view flag) {
    if (!rows.is_array() || rows.empty()) return kNoRowsTop;
    for (const Json& row : rows) {
        if (!row.is_object() || !row.contains(flag)) continue;
        const auto distance = WholeOf(row[std::string(flag)]);
        if (distance && *distance >= INT32_MIN && *distance <= INT32_MAX) return static_cast<int>(*distance);
    }
    return 0;
}

// None means that the value does not fit its statistic, and ReadLeaderboard then rejects the whole
// answer. Only LongestShot uses topDistance.
std::optional<std::string> ShowValue(const Json& value, Statistic statistic, int topDistance) {
    switch (statistic) {
        case Statistic::TimePlayed: {
            const auto seconds = WholeOf(value);
            if (!seconds || *seconds < 0) return std::nullopt;
            return SecondsToTimeFormat(*seconds);
        }
        case Statistic::Accuracy: {
            double percent = 0;
            if (value.is_number()) {
                percent = value.get<double>();
            } else if (const auto parsed = value.is_string() ? ParseDouble(value.get<std::string>()) : std::nullopt) {
                percent = *parsed;
            } else {
                return std::nullopt;
            }
            if (!std::isfinite(percent)) return std::nullopt;
            // Only the upper end is capped: 104.2 shows as "100%".
            return TwoDecimals(std::min(percent, 100.0)) + "%";
        }
        case Statistic::LongestShot: {
            const auto distance = WholeOf(value);
            // An unreadable distance still gives a text, so this statistic never rejects an entry
            // for its value.
            if (!distance) return "400";
            // Nothing to scale against: a top distance of 0 divides nothing.
            if (topDistance <= 0) return "0";
            // With a top distance of 3000, a shot of 1500 gives 1500 / 3000 * 400 = 200.
            const float scaled = static_cast<float>(*distance) / static_cast<float>(topDistance) * kTopShows;
            // The clamp comes before the cast, because converting a float that is out of range for
            // the integer is undefined. The cast drops the fraction.
            return std::to_string(static_cast<long long>(std::clamp(scaled, -1e9f, 1e9f)));
        }
        case Statistic::Points:
        case Statistic::Headshots:
        case Statistic::Kills: break;
    }
    // 123456 shows as "99999" and -5 as "0". A value that is not whole falls through to the next
    // line and shows as it was sent.
    if (const auto count = WholeOf(value)) return std::to_string(std::clamp<long long>(*count, 0, kLargestCount));
    if (value.is_string() || value.is_number()) return TextOf(value);
    return std::nullopt;
}

std::optional<LeaderboardAnswer> ReadLeaderboard(std::string_view answer, std::string_view flagName) {
    const std::optional<Json> json = ReadJson(answer);
    if (!json || !json->is_object() || !json->contains("returnData")) return std::nullopt;
    const Json& data = (*json)["returnData"];
    if (!data.is_object() || data.empty() || !data.contains("userRankings") || !data["userRankings"].is_array()) {
        return std::nullopt;
    }
    const std::string flag(flagName);
    const Statistic statistic = TabOf(flag).statistic;
    const Json& rankings = data["userRankings"];
    const int top = TopDistance(rankings, flag);
    // Ranks start at 1; zero, negative, fractional or oversized ones count as missing.
    const auto rankOf = [](const Json& entry) -> std::optional<int> {
        if (!entry.contains("rank") || !entry["rank"].is_number_integer()) return std::nullopt;
        const long long rank = entry["rank"].get<long long>();
        return rank >= 1 && rank <= INT32_MAX ? std::optional(static_cast<int>(rank)) : std::nullopt;
    };
    // The code below dereferences rankOf and ShowValue and reads the name without further checks,
    // so every entry must pass here first. The object test has to come first, as the others look
    // up keys.
    const auto wellFormed = [&](const Json& entry) {
        return entry.is_object() && rankOf(entry) && entry.contains("userName") && entry["userName"].is_string() &&
               entry.contains(flag) && ShowValue(entry[flag], statistic, top);
    };

    LeaderboardAnswer read;
    if (data.contains("user")) {
        const Json& user = data["user"];
        if (!wellFormed(user)) return std::nullopt;
        std::string name = user["userName"].get<std::string>();
        // A name with a star has the form that PlayerIdentity builds, so "id7*Max" shows as "Max".
        // usedName then stays empty and no row is renamed.
        if (Contains(name, "*")) {
            name = ShownName(name);
        } else if (DecodeUtf8(name).size() <= 8 || ParseInt(name.substr(0, 9))) {  // letters, not bytes
            // Both names are kept so that the player's row in the list can get the same
            // replacement as this line. Without a stored tournament name they are equal and
            // nothing changes.
            read.usedName = name;
            if (!kTournamentUserName.Get().empty()) name = kTournamentUserName.Get();
            read.changedName = name;
        }
        read.playerRank = *rankOf(user);
        read.player = LeaderboardLine{std::to_string(read.playerRank), name, *ShowValue(user[flag], statistic, top)};
    }
    // The pointers lead into `json`, which lives until the function returns, so the rows are
    // sorted without copying them.
    std::vector<std::pair<int, const Json*>> ranked;
    for (const Json& row : rankings) {
        if (!wellFormed(row)) return std::nullopt;
        ranked.emplace_back(*rankOf(row), &row);
    }
    // Stable, so players who share a rank keep the server's order. Cutting after the sort drops
    // the worst ranks, not merely the last rows sent.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (ranked.size() > size_t{kMostLeaderboardRows}) ranked.resize(kMostLeaderboardRows);
    for (const auto& [rank, row] : ranked) {
        const std::string raw = (*row)["userName"].get<std::string>();
        std::string name = ShownName(raw);
        // Compares the name as sent, not as shown, because usedName holds the server's form.
        if (!Contains(raw, "*") && raw == read.usedName && !read.changedName.empty()) name = read.changedName;
        read.rows.push_back({std::to_string(rank), name, *ShowValue((*row)[flag], statistic, top)});
    }
    return read;
}

// "id7*Max*x" gives "Max", and a name that ends in its only star gives an empty text.
std::string ShownName(std::string_view name) {
    const size_t star = name.find('*');
    if (star == std::string_view::npos) return std::string(name);
    const std::string_view after = name.substr(star + 1);
    return std::string(after.substr(0, after.find('*')));
}

// With the mark at 1, as ProcessAuthentication sets it, the device id goes in front of the star,
// so equal names on two devices stay apart. ShownName drops that part again for display.
std::string PlayerIdentity() {
    const std::string name = kUserNameGooglePlay.Get();
    return kInputNameUser.Get() == 1 ? Device::UniqueId() + "*" + name : name;
}

}  // namespace korvane
