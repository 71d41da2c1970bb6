#pragma once

#include <map>
#include <set>

#include "services/StandIn.h"

namespace korvane::services {

/// The cinema partner's booking service: one movie in three cities, seats that can be held once, and orders placed
/// against a hold. It refuses a wrong token, account or address, and an order that does not match its hold.
class TicketsStandIn : public StandIn {
public:
    static constexpr std::string_view kMovieId = "517";
    static constexpr std::string_view kUserId = "7301";
    static constexpr std::string_view kAddressId = "5512";

    TicketsStandIn();

    void Mount(httplib::Server& server) override;
    HttpFields Settings(const std::string& host) const override;
    /// "tickets-no-movie" makes the handshake answer that nothing is on offer.
    bool Command(const std::string& line, std::string& answer) override;

    struct Order {
        int id = 0;
        std::string internalId, cinemaId, showId, seats, amount;
    };
    std::vector<Order> Orders() const;
    std::string Token() const { return token; }

private:
    struct Hold {
        std::string cinemaId, showId, seats;
        bool recorded = false;
    };

    const std::string token;
    mutable std::mutex mutex;
    bool movieOnOffer = true;
    std::set<std::string> heldSeats;  ///< "SHOW/A_1"
    std::map<std::string, Hold> holds;
    std::vector<Order> orders;
};

}  // namespace korvane::services
