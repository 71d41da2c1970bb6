#pragma once

#include <string>

#include "platform/net/Http.h"
#include "platform/net/WebEvents.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The one client of the tournament web service. It reads no answer: each request raises its completion event with
/// the answer's text, or its failure event with the error, and the screens decide. It lives on a hidden object that
/// survives scene changes, so a request started in the menu reaches whoever listens when it ends.
class TournamentServices : public Component {
public:
    using Event = WebEvent;

    /// Made on first use.
    static TournamentServices& Instance();

    static inline Event getTournamentsComplete, getTournamentsFailed;
    static inline Event getScoresComplete, getScoresFailed;
    static inline Event getScoresDummyComplete, getScoresDummyFailed;
    static inline Event pushScoresComplete, pushScoresFailed;
    static inline Event registerUserComplete, registerUserFailed;
    static inline Event updateUserComplete, updateUserFailed;

    /// The service's port; a port written in the host setting goes first.
    static constexpr int kPort = 8080;
    static constexpr std::string_view kRoot = "/krvnws/ws/";

    // Each starts one request on this client.
    void GetTournaments();
    void GetScores(std::string _userID, std::string _tournamentID, int _fetchSize, std::string _sortBy);
    /// The same ranking, for the badges of the winners' view.
    void GetScoresDummy(std::string _userID, std::string _tournamentID, int _fetchSize, std::string _sortBy);
    /// The seven totals as decimal texts.
    void PushScores(std::string _email, std::string _userID, std::string _userName, std::string _tournamentID,
                    std::string _tKills, std::string _tHeadShots, std::string _tFired, std::string _tHit,
                    std::string _longestShot, std::string _timePlayed, std::string _levelNO);
    void ResgisterUser(std::string _email, std::string _userID, std::string _userName, std::string _tournamentID);
    void UpdateUser(std::string _userID, std::string _tournamentID, std::string _mobileNo, std::string _userEmail);

    /// Always a GET, whatever `_isGet` says, with the service's ten headers and a fresh UsernameToken.
    static WebRequest MakeRequest(const std::string& _url, bool _isGet);
    static HttpFields Headers();
    static std::string GetUniqueDeviceID();
    /// "http://HOST:8080/krvnws/ws/PATH?QUERY", every value percent-encoded; empty without a host.
    static std::string UrlOf(std::string_view path, const HttpFields& query = {});

private:
    Routine Send(std::string url, Event* complete, Event* failed, std::string label);
    void StartScores(const std::string& userId, const std::string& tournamentId, int fetchSize,
                     const std::string& sortBy, bool forBadges);

    static inline Ref<TournamentServices> instance;
};

}  // namespace korvane
