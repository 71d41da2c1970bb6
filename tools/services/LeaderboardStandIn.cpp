/*
 * Answers two POST routes of a ranking service from memory: one stores a player's totals for a
 * mode, the other sorts that mode's players by a chosen flag. Both pass the body through ReadBody
 * first, so the code after it can rely on one of two modes and a name that is not empty. The
 * constructor fills both modes with rivals; after that the handlers run on server threads and take
 * the mutex before they touch players. A posted total replaces the stored one and shows in the
 * next ranking.
 */
#include <mutex>

#include "platform/core/Strings.h"
#include "platform/storage/JsonReader.h"
#include "services/StandIn.h"

namespace korvane::services {
namespace {

constexpr int kTopRows = 100;
constexpr const char* kCounts[] = {"totalKills",         "totalHeadKills",  "totalShotsFired",
                                   "totalShotsHitEnemy", "totalKillPoints", "longestShotDistance",
                                   "totalTimePlayed",    "totalMedals",     "starsEarned"};
// Value maps points to another field, works out accuracy and reads the rest straight from the
// player, so a new flag must either be a key in kCounts or get a branch of its own there.
constexpr const char* kFlags[] = {"points",         "totalTimePlayed", "accuracy", "longestShotDistance",
                                  "totalHeadKills", "totalKills"};

struct Rival {
    const char* name;
    int kills, headKills, fired, hit, points, longest, seconds;
};

constexpr Rival kRivals[] = {
    {"3fa1c0de*Nadia Storm", 5120, 2210, 30100, 19800, 96400, 412, 190000},
    {"77b2aa01*Viktor_88", 4470, 1320, 36100, 18700, 88100, 388, 221000},
    {"0c9d4e12*Sgt. Okafor", 3990, 1650, 25400, 16900, 79800, 295, 170300},
    {"a8e03b77*Mei-Lin", 3120, 1010, 21000, 13300, 70210, 350, 143000},
    {"19fe6c44*Rafael", 2800, 600, 26000, 11900, 60100, 517, 128800},
    {"c3d2b1a0*كريم", 2210, 720, 16500, 9800, 51600, 233, 99700},
    {"5b6a7c8d*Lena Brandt", 1650, 410, 12900, 7100, 37200, 190, 81000},
    {"e1e2e3e4*Aisha & Co", 1180, 300, 10400, 5200, 28900, 141, 60400},
    {"9a8b7c6d*Tomasz", 760, 150, 7300, 3300, 21000, 120, 41000},
    {"12345678", 420, 66, 4100, 1900, 11800, 88, 23000},
};

/// The global ranking: every player's lifetime totals in each mode, by the name the game sends.
class LeaderboardStandIn : public StandIn {
public:
    LeaderboardStandIn() {
        for (const char* mode : {"Heroic", "Legendary"}) {
            // The rivals' sums shrink to a third in Legendary, in whole numbers: 5120 kills become
            // 1706. The longest shot stays undivided because it is a record and not a sum.
            const int share = std::string_view(mode) == "Heroic" ? 1 : 3;
            for (const Rival& rival : kRivals) {
                players[mode].push_back({{"userName", rival.name},
                                         {"totalKills", rival.kills / share},
                                         {"totalHeadKills", rival.headKills / share},
                                         {"totalShotsFired", rival.fired / share},
                                         {"totalShotsHitEnemy", rival.hit / share},
                                         {"totalKillPoints", rival.points / share},
                                         {"longestShotDistance", rival.longest},
                                         {"totalTimePlayed", rival.seconds / share},
                                         {"totalMedals", 0},
                                         {"starsEarned", 0}});
            }
        }
    }

    HttpFields Settings(const std::string& host) const override { return {{"leaderboard.host", host}}; }

    void Mount(httplib::Server& server) override {
        server.Post("/LeaderBoard/addLeaderBoard",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Json body;
                        if (const std::string refusal = ReadBody(request, body); !refusal.empty())
                            return Refuse(response, 400, refusal);
                        // Every count is checked before the lock and the first write, so a refused
                        // request leaves the ranking as it was. A fraction such as 12.5 or a
                        // number in quotes is refused.
                        for (const char* count : kCounts) {
                            if (!body.contains(count) || !body[count].is_number_integer()) {
                                return Refuse(response, 400, fmt::format("{} is no whole number", count));
                            }
                        }
                        const std::lock_guard lock(mutex);
                        // ReadBody has let through just the two modes the constructor filled, so
                        // this lookup adds no key.
                        std::vector<Json>& ranking = players[body["gameMode"].get<std::string>()];
                        const auto known = std::find_if(ranking.begin(), ranking.end(), [&](const Json& player) {
                            return player["userName"] == body["userName"];
                        });
                        // A known name keeps its place in the list and a new one goes to the end,
                        // which later decides who comes first among equals.
                        Json& player = known != ranking.end() ? *known : ranking.emplace_back(Json::object());
                        player["userName"] = body["userName"];
                        for (const char* count : kCounts) player[count] = body[count];
                        AnswerJson(response, {{"status", "ok"}});
                    });
        server.Post("/LeaderBoard/getTopUserRankings",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Json body;
                        if (const std::string refusal = ReadBody(request, body); !refusal.empty()) {
                            return Refuse(response, 400, refusal);
                        }
                        const std::string flag = body.value("flag", "");
                        // An absent flag reads as empty text and is refused here. The test must
                        // come before Ranking, since Value indexes a const player and needs a key
                        // that exists.
                        if (std::find(std::begin(kFlags), std::end(kFlags), flag) == std::end(kFlags)) {
                            return Refuse(response, 400, "Unknown flag");
                        }
                        // Ranking sorts pointers into players, so the lock has to last until the
                        // answer is built.
                        const std::lock_guard lock(mutex);
                        AnswerJson(response, Ranking(body["gameMode"], body["userName"], flag));
                    });
    }

private:
    /// What every request must be: JSON in ASCII, with a mode and a name.
    static std::string ReadBody(const httplib::Request& request, Json& body) {
        // The header must match to the letter: a charset after the type is refused as well.
        if (request.get_header_value("Content-Type") != "application/json") return "Not JSON";
        // A set top bit means the byte is not ASCII. A name in another script can arrive as JSON
        // escapes, but not as raw UTF-8.
        if (std::any_of(request.body.begin(), request.body.end(), [](char c) { return (c & 0x80) != 0; })) {
            return "Not ASCII";
        }
        auto read = ReadJson(request.body);
        if (!read || !read->is_object()) return "Not a JSON object";
        body = std::move(*read);
        // The contains test goes first because indexing a body that can be changed would add the
        // absent key as null.
        if (!body.contains("gameMode") || !body["gameMode"].is_string() ||
            (body["gameMode"] != "Heroic" && body["gameMode"] != "Legendary")) {
            return "Unknown gameMode";
        }
        if (!body.contains("userName") || !body["userName"].is_string() ||
            body["userName"].get<std::string>().empty()) {
            return "No userName";
        }
        // Empty text means the request is accepted; the callers refuse on anything else.
        return {};
    }

    static Json Value(const Json& player, const std::string& flag) {
        if (flag == "points") return player["totalKillPoints"];
        if (flag != "accuracy") return player[flag];
        // Accuracy is hits per hundred shots: 19800 of 30100 gives about 65.8. A player without
        // shots gets 0 instead of a division by zero.
        const int fired = player["totalShotsFired"];
        return fired > 0 ? 100.0 * player["totalShotsHitEnemy"].get<int>() / fired : 0.0;
    }

    Json Ranking(const std::string& mode, const std::string& userName, const std::string& flag) {
        std::vector<const Json*> order;
        for (const Json& player : players[mode]) order.push_back(&player);
        // Equal values keep their order in the list and still get ranks of their own, one after
        // the other.
        std::stable_sort(order.begin(), order.end(), [&](const Json* a, const Json* b) {
            return Value(*a, flag).get<double>() > Value(*b, flag).get<double>();
        });
        const auto entry = [&](const Json& player, int rank) {
            return Json{{flag, Value(player, flag)}, {"userName", player["userName"]}, {"rank", rank}};
        };
        Json data = Json::object();
        Json rows = Json::array();
        for (int rank = 1; rank <= std::min<int>(kTopRows, int(order.size())); ++rank)
            rows.push_back(entry(*order[rank - 1], rank));
        // The search covers the whole order, so a player ranked 120 is absent from the rows but
        // still gets a user entry. A name that is not in this mode leaves the user key out.
        for (size_t i = 0; i < order.size(); ++i) {
            if ((*order[i])["userName"] == userName) data["user"] = entry(*order[i], int(i) + 1);
        }
        data["userRankings"] = rows;
        return {{"returnData", data}};
    }

    std::mutex mutex;
    std::map<std::string, std::vector<Json>> players;
};

KORVANE_STAND_IN("leaderboard", LeaderboardStandIn);

}  // namespace
}  // namespace korvane::services
