/*
 * Runs one tournament in memory: players register, push their totals and fetch rankings among a
 * set of made-up rivals. Route wraps the service calls in the same way: CheckToken tests the
 * headers, then the mutex is taken, then the answer runs. List, Find and Ranking therefore take no
 * lock of their own and rely on the caller's. Command switches the tournament off and on, and
 * Current hands out a copy. Thumbnails stand apart, drawn from a number with no token and no lock.
 */
#include "services/TournamentStandIn.h"

#include <regex>

#include "platform/core/Calendar.h"
#include "platform/core/Hash.h"
#include "platform/core/Strings.h"
#include "platform/render/Picture.h"

namespace korvane::services {
namespace {

using namespace std::chrono;

constexpr std::string_view kRoot = "/krvnws/ws/";
constexpr int kLargestFetch = 1000;
constexpr int kThumbSize = 128;

struct Rival {
    const char* name;
    int kills, headShots, fired, hit, longestShot, seconds;
};

// A field that one good run of an endless mission can climb into.
constexpr Rival kRivals[] = {
    {"Nadia Storm", 48, 19, 300, 170, 88, 1500},
    {"Viktor_88", 40, 12, 310, 160, 120, 1300},
    {"Sgt. Okafor", 33, 14, 250, 150, 75, 1100},
    {"Mei-Lin", 27, 9, 210, 120, 66, 900},
    {"Rafael \"Ghost\"", 22, 6, 240, 110, 152, 800},
    {"Tomasz", 18, 7, 150, 90, 49, 700},
    {"Aisha & Co", 14, 4, 170, 82, 60, 600},
    {"Jonas", 11, 3, 140, 70, 43, 500},
    {"كريم", 8, 3, 100, 56, 55, 400},
    {"Lena Brandt", 6, 2, 90, 43, 38, 300},
    {"Kenji", 4, 1, 70, 30, 29, 200},
    {"Priya", 2, 0, 40, 15, 22, 100},
};

std::string ServerDate(system_clock::time_point time) {
    // The .0 is a fixed ending and does not carry the real fraction of the second.
    return Calendar::Format(floor<milliseconds>(time), "%Y-%m-%d %H:%M:%S") + ".0";
}

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

// At most nine digits, so std::stoi on text that passes stays within int. Empty text fails, which
// also catches a parameter that was not sent.
bool IsDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// A thumbnail of gold stripes on olive, drawn here so that nothing is fetched from elsewhere.
std::string Thumbnail(int seqid) {
    PictureData picture(kThumbSize, kThumbSize, {58, 66, 40, 255});
    auto pixels = picture.Edit();
    for (int y = 0; y < kThumbSize; ++y) {
        for (int x = 0; x < kThumbSize; ++x) {
            // Stripes run diagonally, 16 pixels wide in every 48, and each step of seqid shifts
            // them by 7. For tournament 13 the shift is 91, so the first full stripe in the top
            // row covers x from 5 to 20.
            const bool stripe = ((x + y + seqid * 7) / 16) % 3 == 0;
            const int dx = x - kThumbSize / 2, dy = y - kThumbSize / 2;
            // Squared distances need no root: 1600 is a radius of 40, and the band reaches from
            // about 37 to 43 pixels around the centre.
            const bool ring = std::abs(dx * dx + dy * dy - 1600) < 220;
            if (stripe || ring) pixels[static_cast<size_t>(y * kThumbSize + x)] = {215, 190, 41, 255};
        }
    }
    return picture.EncodePng();
}

}  // namespace

KORVANE_STAND_IN("tournament", TournamentStandIn);

// The service hashes with one context that it never resets, so it ends up hashing the padded block of nonce and
// created text, the two texts again, and the password. Here the padding is counted out by hand.
std::string ServiceDigest(std::string_view nonce, std::string_view created, std::string_view password) {
    // The nonce comes in as Base64 and is hashed as the decoded bytes. Text that cannot be decoded
    // counts as empty, but CheckToken has refused it by then.
    const std::string message = FromBase64(nonce).value_or("") + std::string(created);
    // A nonce of 15 characters and a created text of 20 make 35 bytes: (119 - 35) % 64 = 20 zeros,
    // and 35 + 1 + 20 + 8 fills one block of 64. Using 119, which is 55 plus a block, keeps the
    // unsigned subtraction from going below zero.
    const size_t zeros = (119 - message.size() % 64) % 64;  // 0x80, then zeros up to 8 bytes short of a block
    std::string hashed = message + '\x80' + std::string(zeros, '\0');
    const uint64_t bits = message.size() * 8;
    // The length goes in as bits, in eight bytes with the highest first, as SHA-1 pads: 35 bytes
    // are 280 bits, so the last two bytes are 01 and 18 in hex.
    for (int byte = 7; byte >= 0; --byte) hashed += static_cast<char>(bits >> (byte * 8));
    hashed += message + std::string(password);
    // The Base64 text is put in lower case as a whole, and CheckToken compares it exactly, so the
    // client must send it that way too.
    return ToLower(ToBase64(Sha1(hashed)));
}

double TournamentStandIn::Entrant::Points() const {
    // The first rival gets 480 + 95 + 22 + 56.67 = 653.67. Without the test of fired, a player
    // with no shots would get a value that is not a number, and Ranking could not sort by it.
    return kills * 10 + headShots * 5 + longestShot * 0.25 + (fired > 0 ? 100.0 * hit / fired : 0);
}

TournamentStandIn::TournamentStandIn() {
    const auto now = system_clock::now();
    // The values go in by position, so their order must follow the fields of Tournament.
    tournament = {13,
                  "Jungle Night Cup",
                  "Three days of the endless missions",
                  "Play any endless mission as often as you like._Your totals add up from the moment you join._"
                  "The best three of each ranking win medals.",
                  "10,3,20",
                  "500,300,100",
                  true,
                  now + hours(72) + minutes(14),
                  {}};
    upcoming = now + hours(24 * 5);
    int number = 0;
    for (const Rival& rival : kRivals) {
        // The number is padded to 32 hex digits, the form CheckToken asks of a device. User ids
        // run from rival00 to rival11.
        Entrant entrant{fmt::format("{:032x}", 0x5eed0000 + number), fmt::format("rival{:02}", number), rival.name};
        entrant.kills = rival.kills, entrant.headShots = rival.headShots, entrant.fired = rival.fired;
        entrant.hit = rival.hit, entrant.longestShot = rival.longestShot, entrant.seconds = rival.seconds;
        tournament.entrants.push_back(entrant);
        ++number;
    }
}

HttpFields TournamentStandIn::Settings(const std::string& host) const {
    // CheckToken compares with these same members, so the game signs its requests with the values
    // that the check expects.
    return {{"tournament.host", host},
            {"tournament.user", user},
            {"tournament.password", password},
            {"tournament.clientId", clientId}};
}

TournamentStandIn::Tournament TournamentStandIn::Current() const {
    // The copy is made under the lock, so the caller can read it while requests go on changing the
    // tournament.
    const std::lock_guard lock(mutex);
    return tournament;
}

bool TournamentStandIn::Command(const std::string& line, std::string& answer) {
    const std::lock_guard lock(mutex);
    // Ending takes the tournament off the list, but its entrants stay: getResults still ranks
    // them, while regUser refuses and pushStats answers closed.
    if (line == "end-tournament") {
        tournament.running = false;
        tournament.ends = system_clock::now() - seconds(1);
        listed = false;
        answer = fmt::format("Tournament {} has ended", tournament.seqid);
        return true;
    }
    // Starting again keeps the entrants with their totals and sets a new end, three days from now.
    if (line == "start-tournament") {
        tournament.running = true;
        tournament.ends = system_clock::now() + hours(72);
        listed = true;
        answer = fmt::format("Tournament {} is running", tournament.seqid);
        return true;
    }
    return false;
}

// Returns the reason for a refusal, or empty text when all tests pass. The first failed test
// decides the reason, so a wrong user is reported before a wrong digest.
std::string TournamentStandIn::CheckToken(const httplib::Request& request) const {
    static const std::regex token(
        R"re(UsernameToken Username="([^"]*)",PasswordDigest="([^"]*)",Nonce="([^"]*)",Created="([^"]*)")re");
    static const std::regex created(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    static const std::regex nonceText(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\dZ000001)");
    static const std::regex uuid("[0-9a-f]{32}");
    std::smatch parts;
    // The matches in parts point into this string, so it has to be a named variable that outlives
    // them.
    const std::string header = request.get_header_value("X-WSSE");
    if (!std::regex_match(header, parts, token)) return "No UsernameToken";
    if (parts[1] != user) return "Unknown user";
    if (!std::regex_match(parts[4].str(), created)) return "Malformed Created";
    // Decoded, the nonce must be a time of day with a fixed ending, such as 09:05:30Z000001.
    const auto nonce = FromBase64(parts[3].str());
    if (!nonce || !std::regex_match(*nonce, nonceText)) return "Malformed Nonce";
    // ServiceDigest gets the nonce still in Base64, since it decodes the text itself.
    if (parts[2] != ServiceDigest(parts[3].str(), parts[4].str(), password)) return "Wrong PasswordDigest";
    if (request.get_header_value("Authorization") != R"(WSSE realm="Korvane",profile="UsernameToken")") {
        return "Wrong Authorization";
    }
    if (request.get_header_value("X-RequestHeader") != fmt::format(R"(request clientID="{}")", clientId)) {
        return "Unknown client";
    }
    if (request.get_header_value("x-hw-portal-type") != "1" || request.get_header_value("x-hw-user-type") != "0") {
        return "Wrong portal";
    }
    const std::string device = request.get_param_value("uuid");
    // The list of tournaments must come without uuid, and the other routes need one of 32 hex
    // digits in small letters.
    if (!request.path.ends_with("getEndlessModeTournaments") && !std::regex_match(device, uuid)) return "No device";
    if (request.path.ends_with("getEndlessModeTournaments") && request.has_param("uuid")) return "Unexpected query";
    const std::string hwUser = request.get_header_value("x-hw-user-id");
    // 34 is 32 characters plus the two quotes. On the list route device is empty, so the
    // comparison below is left out there.
    if (hwUser.size() != 34 || hwUser.front() != '"' || hwUser.back() != '"') return "No hardware user";
    if (!device.empty() && hwUser != Quoted(device)) return "Device and hardware user differ";
    return {};
}

void TournamentStandIn::Route(httplib::Server& server, const std::string& path,
                              std::function<void(const httplib::Request&, httplib::Response&)> answer) {
    // The handler copies answer because it runs after Route has returned. The lock covers the
    // whole answer; Current and Command take the same mutex themselves, so an answer must not call
    // them.
    server.Get(std::string(kRoot) + path, [this, answer](const httplib::Request& request, httplib::Response& response) {
        if (const std::string refusal = CheckToken(request); !refusal.empty()) return Refuse(response, 401, refusal);
        const std::lock_guard lock(mutex);
        answer(request, response);
    });
}

// The pointer leads into the entrants, so use it under the same lock and before anyone is added.
// An unknown id gives null.
TournamentStandIn::Entrant* TournamentStandIn::Find(const std::string& userId) {
    for (Entrant& entrant : tournament.entrants) {
        if (entrant.userId == userId) return &entrant;
    }
    return nullptr;
}

Json TournamentStandIn::List(const std::string& thumbHost) const {
    const auto now = system_clock::now();
    Json list = Json::array();
    if (listed) {
        // status turns false once the end time passes, even when no command has ended the
        // tournament. The thumbnail address uses the Host header of the request, so it leads back
        // to the server the game already reached.
        list.push_back({{"seqid", tournament.seqid},
                        {"name", tournament.name},
                        {"detail", tournament.detail},
                        {"rules", tournament.rules},
                        {"citeria", tournament.criteria},
                        {"reward", tournament.reward},
                        {"status", tournament.running && now < tournament.ends},
                        {"endDate", ServerDate(tournament.ends)},
                        {"thumbPath", fmt::format("http://{}/krvnws/thumbs/{}.png", thumbHost, tournament.seqid)}});
    }
    // The dates and the upcoming tournament go out even when the list is empty.
    return {{"tournamentList", list},
            {"currentDate", ServerDate(now)},
            {"crossPromotionEnabled", 0},
            {"upcomingTournament",
             {{"tournament", {{"startDate", ServerDate(upcoming)}}}, {"currentDate", ServerDate(now)}}}};
}

Json TournamentStandIn::Ranking(const Tournament& from, const std::string& userId, int fetchSize,
                                const std::string& sortBy) const {
    std::vector<const Entrant*> order;
    for (const Entrant& entrant : from.entrants) order.push_back(&entrant);
    const auto value = [&](const Entrant* entrant) {
        // Any sortBy but these two means points; getResults has refused unknown ones before.
        if (sortBy == "ttlKills") return double(entrant->kills);
        if (sortBy == "ttlTimePlayed") return double(entrant->seconds);
        return entrant->Points();
    };
    // Equal values keep the order of registration and still get different ranks.
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return value(a) > value(b); });
    const auto row = [&](const Entrant* entrant, int rank) {
        // Points are rounded to two decimals for the answer, while the sort uses the full value.
        return Json{{"user_name", entrant->userName},
                    {"rank", rank},
                    {"total_kills", entrant->kills},
                    {"total_time_played", entrant->seconds},
                    {"points", std::round(entrant->Points() * 100) / 100}};
    };
    Json stats = Json::array();
    for (int rank = 1; rank <= std::min<int>(fetchSize, int(order.size())); ++rank)
        stats.push_back(row(order[rank - 1], rank));
    // The asking user's row is added at the end, whether or not it is in the top: with fetchSize
    // 3, a user in place 9 gets ranks 1, 2, 3, 9, and one in place 2 gets 1, 2, 3, 2. An unknown
    // id adds no row.
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->userId == userId) stats.push_back(row(order[i], int(i) + 1));
    }
    return {{"stats", stats}};
}

void TournamentStandIn::Mount(httplib::Server& server) {
    Route(server, "getEndlessModeTournaments", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerJson(response, List(request.get_header_value("Host")));
    });
    Route(server, "regUser", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string userId = request.get_param_value("userId");
        const std::string userName = request.get_param_value("username");
        if (request.get_param_value("tournamentId") != std::to_string(tournament.seqid)) {
            return Refuse(response, 404, "No such tournament");
        }
        if (!tournament.running) return Refuse(response, 409, "The tournament has ended");
        // emailId must be sent but may be empty.
        if (userId.empty() || userName.empty() || !request.has_param("emailId")) {
            return Refuse(response, 400, "A user needs an id and a name");
        }
        // Registering again changes the name and leaves the totals alone.
        if (Entrant* known = Find(userId)) {
            known->userName = userName;
        } else {
            tournament.entrants.push_back(
                {request.get_param_value("uuid"), userId, userName, request.get_param_value("emailId")});
        }
        AnswerJson(response, {{"status", "registered"}, {"userId", userId}});
    });
    Route(server, "pushStats", [this](const httplib::Request& request, httplib::Response& response) {
        static constexpr const char* kTotals[] = {"ttlKills",         "ttlHeadShots",  "ttlShotsFired", "ttlHitEnemy",
                                                  "longestShortDist", "ttlTimePlayed", "levelNo"};
        int values[std::size(kTotals)];
        // Every total is parsed before anything is stored, so one bad value rejects the whole
        // push. The indexes used further down follow the order of kTotals.
        for (size_t i = 0; i < std::size(kTotals); ++i) {
            const std::string text = request.get_param_value(kTotals[i]);
            if (!IsDecimal(text)) return Refuse(response, 400, fmt::format("{} is no count", kTotals[i]));
            values[i] = std::stoi(text);
        }
        if (request.get_param_value("tournamentId") != std::to_string(tournament.seqid)) {
            return Refuse(response, 404, "No such tournament");
        }
        Entrant* entrant = Find(request.get_param_value("userId"));
        if (!entrant) return Refuse(response, 403, "Not registered");
        // The totals replace the old ones and are not added to them. After the end, a push still
        // gets status 200, with the word closed, and changes nothing.
        if (tournament.running) {
            entrant->kills = values[0], entrant->headShots = values[1], entrant->fired = values[2];
            entrant->hit = values[3], entrant->longestShot = values[4], entrant->seconds = values[5];
            entrant->level = values[6];
        }
        AnswerJson(response, {{"status", tournament.running ? "saved" : "closed"}});
    });
    Route(server, "getResults", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string sortBy = request.get_param_value("sortBy");
        const std::string fetch = request.get_param_value("fetchSize");
        if (sortBy != "ttlKills" && sortBy != "ttlTimePlayed" && sortBy != "points") {
            return Refuse(response, 400, "Unknown sortBy");
        }
        // The digits are tested first so that std::stoi gets a number it can hold. 0 is allowed
        // and leaves just the user's own row.
        if (!IsDecimal(fetch) || std::stoi(fetch) > kLargestFetch) return Refuse(response, 400, "Bad fetchSize");
        if (request.get_param_value("tournamentId") != std::to_string(tournament.seqid)) {
            // Another tournament is answered with a message and status 200 here, where regUser and
            // pushStats give 404.
            return AnswerJson(response, {{"message", "No ranking"}});
        }
        AnswerJson(response, Ranking(tournament, request.get_param_value("userId"), std::stoi(fetch), sortBy));
    });
    Route(server, "updateUserInfo", [this](const httplib::Request& request, httplib::Response& response) {
        Entrant* entrant = Find(request.get_param_value("userId"));
        if (!entrant || request.get_param_value("tournamentId") != std::to_string(tournament.seqid)) {
            return Refuse(response, 403, "Not registered");
        }
        const std::string mobile = request.get_param_value("mno");
        const std::string email = request.get_param_value("emailId");
        // A mobile number alone will do; without one, the email must contain an @.
        if (mobile.empty() && email.find('@') == std::string::npos) return Refuse(response, 400, "No way to reach you");
        entrant->mobile = mobile;
        // An empty email keeps the earlier one, while mobile is overwritten even by empty text.
        if (!email.empty()) entrant->email = email;
        AnswerJson(response, {{"status", "updated"}});
    });
    // Mounted without Route, so the picture loads without the token headers. The digits in the
    // path are the seqid that Thumbnail draws from, as in 13.png.
    server.Get(R"(/krvnws/thumbs/(\d+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Thumbnail(std::stoi(request.matches[1])), "image/png");
    });
}

}  // namespace korvane::services
