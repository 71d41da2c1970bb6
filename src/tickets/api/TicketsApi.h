#pragma once

#include <string>

#include "platform/net/Http.h"
#include "platform/net/WebEvents.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The client of the cinema partner's booking service. It reads no answer: each request raises its complete event with
/// the answer's text, or its failed event with the error, and the booking screens decide. It lives on a hidden object
/// that survives scene changes. Hosts, token and account ids are the `tickets.*` settings, read as each request starts.
class TicketsApi : public Component {
public:
    using Event = WebEvent;

    /// Made on first use.
    static TicketsApi& Api();

    static inline Event onHandShakeComplete, onHandShakeFailed;
    static inline Event getCityComplete, getCityFailed;
    static inline Event getMoviesComplete, getMoviesFailed;
    static inline Event getSeatsComplete, getSeatsFailed;
    static inline Event getHoldSeatsComplete, getHoldSeatsFailed;
    static inline Event getEnterHoldSeatsComplete, getEnterHoldSeatsFailed;
    static inline Event postPlaceInitialOrderComplete, postPlaceInitialOrderFailed;

    static constexpr std::string_view kCustomerName = "Guest";
    static constexpr std::string_view kNoMovie = "000";

    /// The movie on offer; the handshake's answer replaces it.
    std::string movieId = "492";

    // Each starts one request on this client.
    void Handshake();
    void GetCity();
    void GetMovies(std::string _id);
    void GetSeats(std::string _cinemaId, std::string _showId);
    void GetHoldSeats(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber);
    void GetEnterHoldSeats(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                           std::string _noOfSeats, std::string _orederID, std::string _showDate, std::string _showTime);
    void PostPlaceInitialOrder(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                               std::string _noOfSeats, std::string _orederID, std::string _showDate,
                               std::string _showTime, std::string _movieName, std::string _amount, std::string _cityID,
                               std::string _refOrder);
    /// The partner has no release request, and a held seat lapses on its side; this sends nothing.
    void UnHoldSeats(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber);

    // The same requests as routines that have not started; a screen starts them itself, so that it can stop one
    // that a newer request replaces.
    Routine StartHandshake();
    Routine GetCityForTickets();
    Routine GetMoviesForTickets(std::string _id);
    Routine GetSeatsForTickets(std::string _cinemaId, std::string _showId);
    Routine GetHoldSeatsForTickets(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber);
    Routine GetEnterHoldSeatsForTickets(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                                        std::string _noOfSeats, std::string _orederID, std::string _showDate,
                                        std::string _showTime);
    Routine PostPlaceInitialOrderCoRoutine(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                                           std::string _noOfSeats, std::string _orederID, std::string _showDate,
                                           std::string _showTime, std::string _movieName, std::string _amount,
                                           std::string _cityID, std::string _refOrder);

    static std::string GetUniqueDeviceID();
    /// "http://HOST/PATH?QUERY" on the API host or the web host, every value percent-encoded; empty without a host.
    static std::string ApiUrl(std::string_view path, const HttpFields& query = {});
    static std::string WebUrl(std::string_view path, const HttpFields& query = {});

private:
    static inline Ref<TicketsApi> instance;
};

}  // namespace korvane
