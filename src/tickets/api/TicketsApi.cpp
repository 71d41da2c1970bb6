#include "tickets/api/TicketsApi.h"

#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"

namespace korvane {
namespace {

std::string Token() { return Settings::Text("tickets.token"); }
std::string UserId() { return Settings::Text("tickets.userId"); }

/// Raises the outcome, and logs a failure under `label` when there is one.
void Finish(const WebRequest& request, const WebEvent& complete, const WebEvent& failed, std::string_view label = {}) {
    if (request.Failed() && !label.empty()) Log::Error("{}{}", label, request.Error());
    TellOutcome(request, complete, failed);
}

}  // namespace

KORVANE_COMPONENT(TicketsApi, FIELDS(movieId), OPERATIONS(Handshake, GetCity));

TicketsApi& TicketsApi::Api() {
    if (!instance) {
        SceneObject& holder = SceneObject::Create("TicketsApi");
        holder.KeepAcrossScenes();
        instance = &holder.Add<TicketsApi>();
    }
    return *instance;
}

std::string TicketsApi::GetUniqueDeviceID() { return Device::UniqueId(); }

std::string TicketsApi::ApiUrl(std::string_view path, const HttpFields& query) {
    return WebService{Settings::Text("tickets.apiHost")}.Url(path, query);
}

std::string TicketsApi::WebUrl(std::string_view path, const HttpFields& query) {
    return WebService{Settings::Text("tickets.webHost")}.Url(path, query);
}

Routine TicketsApi::StartHandshake() {
    const WebRequest request = Http::Get(ApiUrl("/api/movies/handshake"));
    co_await request;
    Finish(request, onHandShakeComplete, onHandShakeFailed);
}

Routine TicketsApi::GetCityForTickets() {
    const WebRequest request =
        Http::Get(ApiUrl("/api/movies/citiesbymovies", {{"authenticationToken", Token()}, {"movieId", movieId}}));
    co_await request;
    Finish(request, getCityComplete, getCityFailed);
}

Routine TicketsApi::GetMoviesForTickets(std::string _id) {
    const WebRequest request = Http::Get(
        ApiUrl("/api/movies/showsbymovies", {{"authenticationToken", Token()}, {"movieId", movieId}, {"cityId", _id}}));
    co_await request;
    Finish(request, getMoviesComplete, getMoviesFailed);
}

Routine TicketsApi::GetSeatsForTickets(std::string _cinemaId, std::string _showId) {
    const WebRequest request =
        Http::Get(ApiUrl("/api/movies/availableseats",
                         {{"authenticationToken", Token()}, {"showId", _showId}, {"cinemaId", _cinemaId}}));
    co_await request;
    Finish(request, getSeatsComplete, getSeatsFailed);
}

Routine TicketsApi::GetHoldSeatsForTickets(std::string _cinemaId, std::string _showId,
                                           std::string _completeSeatNumber) {
    const WebRequest request = Http::Get(ApiUrl("/movies/hold-seats", {{"cinemaId", _cinemaId},
                                                                       {"showId", _showId},
                                                                       {"completeseatno", _completeSeatNumber},
                                                                       {"authenticationToken", Token()}}));
    co_await request;
    Finish(request, getHoldSeatsComplete, getHoldSeatsFailed, "GetHoldSeatsForTickets Error");
}

Routine TicketsApi::GetEnterHoldSeatsForTickets(std::string _cinemaId, std::string _showId,
                                                std::string _completeSeatNumber, std::string _noOfSeats,
                                                std::string _orederID, std::string _showDate, std::string _showTime) {
    const WebRequest request = Http::Get(WebUrl("/api/movies/enter-holded-seat-record", {{"cinemaId", _cinemaId},
                                                                                         {"showId", _showId},
                                                                                         {"noOfSeats", _noOfSeats},
                                                                                         {"orderId", _orederID},
                                                                                         {"showDate", _showDate},
                                                                                         {"showTime", _showTime},
                                                                                         {"seats", _completeSeatNumber},
                                                                                         {"userId", UserId()}}));
    co_await request;
    Finish(request, getEnterHoldSeatsComplete, getEnterHoldSeatsFailed, "GetEnterHoldSeatsForTickets Error");
}

Routine TicketsApi::PostPlaceInitialOrderCoRoutine(std::string _cinemaId, std::string _showId,
                                                   std::string _completeSeatNumber, std::string _noOfSeats,
                                                   std::string _orederID, std::string _showDate, std::string _showTime,
                                                   std::string _movieName, std::string _amount, std::string _cityID,
                                                   std::string _refOrder) {
    const WebRequest request = Http::PostForm(WebUrl("/api/movies/place-initial-order"),
                                              {{"amount", _amount},
                                               {"orderRefNum", _refOrder},
                                               {"cityId", _cityID},
                                               {"orderId", _orederID},
                                               {"cinemaId", _cinemaId},
                                               {"numberOfSeats", _noOfSeats},
                                               {"seats", _completeSeatNumber},
                                               {"movieName", _movieName},
                                               {"showTime", _showTime},
                                               {"showDate", _showDate},
                                               {"showUniqueId", _showId},
                                               {"fullName", std::string(kCustomerName)},
                                               {"customerAddressId", Settings::Text("tickets.customerAddressId")},
                                               {"userId", UserId()}});
    co_await request;
    Finish(request, postPlaceInitialOrderComplete, postPlaceInitialOrderFailed, "PostPlaceInitialOrder Error");
}

void TicketsApi::Handshake() { Start(StartHandshake()); }
void TicketsApi::GetCity() { Start(GetCityForTickets()); }
void TicketsApi::GetMovies(std::string _id) { Start(GetMoviesForTickets(std::move(_id))); }
void TicketsApi::GetSeats(std::string _cinemaId, std::string _showId) {
    Start(GetSeatsForTickets(std::move(_cinemaId), std::move(_showId)));
}
void TicketsApi::GetHoldSeats(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber) {
    Start(GetHoldSeatsForTickets(std::move(_cinemaId), std::move(_showId), std::move(_completeSeatNumber)));
}
void TicketsApi::GetEnterHoldSeats(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                                   std::string _noOfSeats, std::string _orederID, std::string _showDate,
                                   std::string _showTime) {
    Start(GetEnterHoldSeatsForTickets(std::move(_cinemaId), std::move(_showId), std::move(_completeSeatNumber),
                                      std::move(_noOfSeats), std::move(_orederID), std::move(_showDate),
                                      std::move(_showTime)));
}
void TicketsApi::PostPlaceInitialOrder(std::string _cinemaId, std::string _showId, std::string _completeSeatNumber,
                                       std::string _noOfSeats, std::string _orederID, std::string _showDate,
                                       std::string _showTime, std::string _movieName, std::string _amount,
                                       std::string _cityID, std::string _refOrder) {
    Start(PostPlaceInitialOrderCoRoutine(std::move(_cinemaId), std::move(_showId), std::move(_completeSeatNumber),
                                         std::move(_noOfSeats), std::move(_orederID), std::move(_showDate),
                                         std::move(_showTime), std::move(_movieName), std::move(_amount),
                                         std::move(_cityID), std::move(_refOrder)));
}

// Sending the hold again would only hold the seats once more, and the partner offers no release.
void TicketsApi::UnHoldSeats(std::string, std::string, std::string) {}

}  // namespace korvane
