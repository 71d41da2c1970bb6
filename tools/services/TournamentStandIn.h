#pragma once

#include <mutex>

#include "services/StandIn.h"

namespace korvane::services {

/// The tournament service: one running tournament of the endless missions and one announced, with a field of rivals.
/// Every request must carry the service's headers and a UsernameToken whose digest matches this run's password.
class TournamentStandIn : public StandIn {
public:
    TournamentStandIn();

    void Mount(httplib::Server& server) override;
    HttpFields Settings(const std::string& host) const override;
    /// "end-tournament" ends the running tournament and lists none; "start-tournament" lists a new running one.
    bool Command(const std::string& line, std::string& answer) override;

    struct Entrant {
        std::string uuid, userId, userName, email, mobile;
        int kills = 0, headShots = 0, fired = 0, hit = 0, longestShot = 0, seconds = 0, level = 0;
        double Points() const;
    };
    struct Tournament {
        int seqid = 0;
        std::string name, detail, rules, criteria, reward;
        bool running = true;
        std::chrono::system_clock::time_point ends;
        std::vector<Entrant> entrants;
    };

    std::string user = "korvanelocal";
    std::string password = MakeSecret(12);
    std::string clientId = "100000000000042";

    /// A copy, for tests.
    Tournament Current() const;

private:
    /// Empty when the request may go on, else why not.
    std::string CheckToken(const httplib::Request& request) const;
    void Route(httplib::Server& server, const std::string& path,
               std::function<void(const httplib::Request&, httplib::Response&)> answer);
    Json List(const std::string& thumbHost) const;
    Json Ranking(const Tournament& tournament, const std::string& userId, int fetchSize,
                 const std::string& sortBy) const;
    Entrant* Find(const std::string& userId);

    mutable std::mutex mutex;
    Tournament tournament;
    std::chrono::system_clock::time_point upcoming;
    bool listed = true;
};

/// The digest that the service expects, worked out the service's way (see the game's WSSE for the bytes).
std::string ServiceDigest(std::string_view nonce, std::string_view created, std::string_view password);

}  // namespace korvane::services
