#include "online/tournament/TournamentServices.h"

#include "online/tournament/WSSE.h"
#include "platform/core/Log.h"
#include "platform/net/WebEvents.h"
#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"

namespace korvane {
namespace {

constexpr std::string_view kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr std::string_view kAcceptLanguage = "zh-cn,zh;q=0.8,en-us;q=0.5,en;q=0.3";
constexpr std::string_view kAcceptEncoding = "gzip, deflate";
constexpr std::string_view kAuthorization = R"(WSSE realm="Korvane",profile="UsernameToken")";
constexpr std::string_view kContentType = "text/html;charset=UTF-8";

/// An answer can be large; the log keeps its start.
constexpr size_t kLoggedAnswer = 4000;

std::string_view Logged(const std::string& body) { return std::string_view(body).substr(0, kLoggedAnswer); }

}  // namespace

KORVANE_COMPONENT(TournamentServices, OPERATIONS(GetTournaments));

TournamentServices& TournamentServices::Instance() {
    if (!instance) {
        SceneObject& holder = SceneObject::Create("TournamentServices");
        holder.KeepAcrossScenes();
        instance = &holder.Add<TournamentServices>();
    }
    return *instance;
}

std::string TournamentServices::GetUniqueDeviceID() { return Device::UniqueId(); }

std::string TournamentServices::UrlOf(std::string_view path, const HttpFields& query) {
    return WebService{Settings::Text("tournament.host"), "http", kPort}.Url(std::string(kRoot) + std::string(path),
                                                                            query);
}

HttpFields TournamentServices::Headers() {
    const std::string created = WSSE::MakeCreated();
    const std::string nonce = WSSE::MakeNonceForPasswordDigest();
    const std::string digest = WSSE::BuildPassDigest(nonce, created, Settings::Text("tournament.password"));
    return {
        {"Accept", std::string(kAccept)},
        {"Accept-Language", std::string(kAcceptLanguage)},
        {"Accept-Encoding", std::string(kAcceptEncoding)},
        {"X-WSSE", fmt::format(R"(UsernameToken Username="{}",PasswordDigest="{}",Nonce="{}",Created="{}")",
                               Settings::Text("tournament.user"), digest, nonce, created)},
        {"Authorization", std::string(kAuthorization)},
        {"X-RequestHeader", fmt::format(R"(request clientID="{}")", Settings::Text("tournament.clientId"))},
        {"x-hw-portal-type", "1"},
        {"x-hw-user-id", fmt::format(R"("{}")", GetUniqueDeviceID())},
        {"x-hw-user-type", "0"},
        {"contenttype", std::string(kContentType)},
    };
}

WebRequest TournamentServices::MakeRequest(const std::string& _url, bool /*_isGet*/) {
    return Http::Get(_url, Headers());
}

Routine TournamentServices::Send(std::string url, Event* complete, Event* failed, std::string label) {
    const WebRequest request = MakeRequest(url, false);
    co_await request;
    if (!TellOutcome(request, *complete, *failed)) Log::Info("{}{}", label, Logged(request.Body()));
    co_await NextFrame();
}

void TournamentServices::GetTournaments() {
    Start(Send(UrlOf("getEndlessModeTournaments"), &getTournamentsComplete, &getTournamentsFailed,
               "GetAllTournaments RESPONCE = "));
}

// An empty sort key once sent a fixed test query; now the caller's own values go, so no other player's data answers.
void TournamentServices::StartScores(const std::string& userId, const std::string& tournamentId, int fetchSize,
                                     const std::string& sortBy, bool forBadges) {
    Log::Info("{} Leaderboard", sortBy.empty() ? "DEFAULT" : sortBy);
    std::string url = UrlOf("getResults", {{"uuid", GetUniqueDeviceID()},
                                           {"tournamentId", tournamentId},
                                           {"userId", userId},
                                           {"fetchSize", std::to_string(fetchSize)},
                                           {"sortBy", sortBy}});
    Log::Info("{}{}", forBadges ? "GETSCORESDummy URL" : "GETSCORES URL", url);
    if (forBadges) {
        Start(Send(std::move(url), &getScoresDummyComplete, &getScoresDummyFailed,
                   "GetScoresDummyForTournament RESPONCE = "));
    } else {
        Start(Send(std::move(url), &getScoresComplete, &getScoresFailed, "GetScoresForTournament RESPONCE = "));
    }
}

void TournamentServices::GetScores(std::string _userID, std::string _tournamentID, int _fetchSize,
                                   std::string _sortBy) {
    StartScores(_userID, _tournamentID, _fetchSize, _sortBy, false);
}

void TournamentServices::GetScoresDummy(std::string _userID, std::string _tournamentID, int _fetchSize,
                                        std::string _sortBy) {
    StartScores(_userID, _tournamentID, _fetchSize, _sortBy, true);
}

void TournamentServices::PushScores(std::string _email, std::string _userID, std::string _userName,
                                    std::string _tournamentID, std::string _tKills, std::string _tHeadShots,
                                    std::string _tFired, std::string _tHit, std::string _longestShot,
                                    std::string _timePlayed, std::string _levelNO) {
    const std::string url = UrlOf("pushStats", {{"uuid", GetUniqueDeviceID()},
                                                {"emailId", _email},
                                                {"tournamentId", _tournamentID},
                                                {"ttlKills", _tKills},
                                                {"ttlHeadShots", _tHeadShots},
                                                {"ttlShotsFired", _tFired},
                                                {"ttlHitEnemy", _tHit},
                                                {"longestShortDist", _longestShot},
                                                {"ttlTimePlayed", _timePlayed},
                                                {"levelNo", _levelNO},
                                                {"userId", _userID},
                                                {"username", _userName}});
    Log::Info("PUSH URL: {}", url);
    Start(Send(url, &pushScoresComplete, &pushScoresFailed, "PushScoresForTournament RESPONCE = "));
}

void TournamentServices::ResgisterUser(std::string _email, std::string _userID, std::string _userName,
                                       std::string _tournamentID) {
    const std::string url = UrlOf("regUser", {{"uuid", GetUniqueDeviceID()},
                                              {"emailId", _email},
                                              {"tournamentId", _tournamentID},
                                              {"userId", _userID},
                                              {"username", _userName}});
    Start(Send(url, &registerUserComplete, &registerUserFailed, "ResgisterUserForTournament RESPONCE = "));
}

void TournamentServices::UpdateUser(std::string _userID, std::string _tournamentID, std::string _mobileNo,
                                    std::string _userEmail) {
    const std::string url = UrlOf("updateUserInfo", {{"uuid", GetUniqueDeviceID()},
                                                     {"tournamentId", _tournamentID},
                                                     {"mno", _mobileNo},
                                                     {"emailId", _userEmail},
                                                     {"userId", _userID}});
    Log::Info("UpdateUserForTournament URL{}", url);
    Start(Send(url, &updateUserComplete, &updateUserFailed, "UpdateUserForTournament RESPONCE = "));
}

}  // namespace korvane
