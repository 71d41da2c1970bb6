/*
 * Runs the ticket client against a local service and checks both the events it raises and the
 * requests it sends. The fixture points the settings at that service and gathers the texts of the
 * completion events in one list and those of the failure events in another. The booking test makes
 * one call at a time, waits for its event and feeds the parsed answer into the next call, because
 * cinema, show and hold ids come from earlier answers. The service's own lists of requests and
 * orders then show what arrived.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "services/TicketsStandIn.h"
#include "support/WebTest.h"
#include "tickets/api/TicketsApi.h"
#include "tickets/booking/BookingInterface.h"

namespace korvane {
namespace {

using services::StandIns;
using services::TicketsStandIn;
using testing::HasSubstr;

/// The client against the stand-in, which refuses whatever the partner would.
class TicketsClient : public EngineTest {
protected:
    // Tests may set these values again before a call; the client is expected to go by the values
    // of that moment.
    TicketsClient() {
        for (const auto& [key, value] : standIns.Settings()) Settings::Set(key, value);
        // Each call that a test waits for has one event here and its counterpart in the failure
        // list below, so whichever way the call ends, one of the two lists grows. Await would wait
        // in vain for a call that is in neither.
        for (TicketsApi::Event* event :
             {&TicketsApi::onHandShakeComplete, &TicketsApi::getCityComplete, &TicketsApi::getMoviesComplete,
              &TicketsApi::getSeatsComplete, &TicketsApi::getHoldSeatsComplete, &TicketsApi::getEnterHoldSeatsComplete,
              &TicketsApi::postPlaceInitialOrderComplete}) {
            event->Connect(listener, [this](const std::string& answer) { answers.push_back(answer); });
        }
        for (TicketsApi::Event* event :
             {&TicketsApi::onHandShakeFailed, &TicketsApi::getCityFailed, &TicketsApi::getMoviesFailed,
              &TicketsApi::getSeatsFailed, &TicketsApi::getHoldSeatsFailed, &TicketsApi::getEnterHoldSeatsFailed,
              &TicketsApi::postPlaceInitialOrderFailed}) {
            event->Connect(listener, [this](const std::string& error) { errors.push_back(error); });
        }
    }

    /// Runs until one more event has come, and answers the newest answer.
    std::string Await() {
        // The count is taken after the request was made, so the event must not come before the
        // engine runs on, or the wait would miss it. An error ends the wait too; the result is
        // then the last earlier answer, or an empty string if there was none.
        const size_t before = answers.size() + errors.size();
        EXPECT_TRUE(RunWebUntil(engine, [&] { return answers.size() + errors.size() > before; }));
        return answers.empty() ? "" : answers.back();
    }

    // Members are initialised in the order of their declaration, so standIns must stay ahead of
    // service, which is looked up in it.
    StandIns standIns{"127.0.0.52", {"tickets"}};
    TicketsStandIn& service = *standIns.Find<TicketsStandIn>();
    TicketsApi& api = TicketsApi::Api();
    Referable listener;
    std::vector<std::string> answers, errors;
};

TEST_F(TicketsClient, BooksTwoSeatsThroughThePartner) {
    EXPECT_EQ(&TicketsApi::Api(), &api);
    const std::string token = service.Token();
    api.movieId = "492";
    api.GetCity();  // before the handshake the client asks for its own movie, which is not on offer
    EXPECT_EQ(Await(), "{}");
    api.Handshake();
    // The handshake names the movie on offer, 517 here, and the later city and show requests carry
    // it in place of 492.
    api.movieId = *ReadMovieId(Await());
    api.GetCity();
    const auto cities = ReadCities(Await());
    ASSERT_TRUE(cities);
    api.GetMovies(cities->front().id);
    const auto cinemas = PopulateData(Await());
    ASSERT_TRUE(cinemas && !cinemas->empty());
    const auto& cinema = cinemas->front();
    const auto& show = cinema.screensList.front().showsList.front();
    api.GetSeats(std::to_string(cinema.id), show.apiUniqueShowID);
    const auto seats = ReadSeats(Await());
    ASSERT_TRUE(seats && seats->dataArray.size() >= 2);
    // The second seat stands before the first: hold, record and order must all keep this order and
    // not sort the seats.
    const std::string chosen = seats->dataArray[1].completeseatno + "," + seats->dataArray[0].completeseatno;
    api.GetHoldSeats(std::to_string(cinema.id), show.apiUniqueShowID, chosen);
    const auto hold = ReadHold(Await());
    ASSERT_TRUE(hold && hold->status == "SUCCESS" && hold->internalOrderId);
    api.GetEnterHoldSeats(std::to_string(cinema.id), show.apiUniqueShowID, chosen, "2", *hold->internalOrderId,
                          show.dateStart, show.showTime);
    Await();
    api.PostPlaceInitialOrder(std::to_string(cinema.id), show.apiUniqueShowID, chosen, "2", *hold->internalOrderId,
                              show.dateStart, show.showTime, "Operation Monsoon & Co", "1300",
                              std::to_string(cinema.cityID), *hold->internalOrderId);
    const auto orderId = ReadOrderId(Await());
    // One check covers all the calls so far, as errors are gathered over the whole test.
    ASSERT_THAT(errors, testing::IsEmpty());
    ASSERT_TRUE(orderId);
    ASSERT_EQ(service.Orders().size(), 1u);
    EXPECT_EQ(service.Orders()[0].id, *orderId);
    EXPECT_EQ(service.Orders()[0].seats, chosen);

    // The same seats cannot be held twice.
    api.GetHoldSeats(std::to_string(cinema.id), show.apiUniqueShowID, chosen);
    const auto again = ReadHold(Await());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, "ERROR");
    EXPECT_TRUE(again->message);

    // Requests are indexed in the order of the calls above: 0 to 7 lead from the first city
    // request to the order, and 8 is the repeated hold.
    const auto requests = standIns.Requests();
    ASSERT_EQ(requests.size(), 9u);
    const auto target = [&](size_t i) { return requests[i].request.target; };
    EXPECT_EQ(target(0), "/api/movies/citiesbymovies?authenticationToken=" + token + "&movieId=492");
    EXPECT_EQ(target(1), "/api/movies/handshake");
    EXPECT_EQ(target(2), "/api/movies/citiesbymovies?authenticationToken=" + token + "&movieId=517");
    EXPECT_EQ(target(3), "/api/movies/showsbymovies?authenticationToken=" + token + "&movieId=517&cityId=11");
    EXPECT_EQ(target(4), "/api/movies/availableseats?authenticationToken=" + token + "&showId=CS-901&cinemaId=301");
    EXPECT_EQ(target(5),
              "/movies/hold-seats?cinemaId=301&showId=CS-901&completeseatno=301-1-901-A-2%2C301-1-901-A-1"
              "&authenticationToken=" +
                  token);
    EXPECT_EQ(target(6), "/api/movies/enter-holded-seat-record?cinemaId=301&showId=CS-901&noOfSeats=2&orderId=" +
                             *hold->internalOrderId +
                             "&showDate=2026-12-30&showTime=19%3A30&seats=301-1-901-A-2%2C301-1-901-A-1&userId=7301");
    EXPECT_EQ(requests[7].request.method, "POST");
    // The hold's order id was passed twice, so it appears both as orderRefNum and as orderId. The
    // title must be encoded, as a bare & would start a new field. The full name, address id and
    // user id at the end are not arguments of the call.
    EXPECT_EQ(requests[7].request.body,
              "amount=1300&orderRefNum=" + *hold->internalOrderId + "&cityId=11&orderId=" + *hold->internalOrderId +
                  "&cinemaId=301&numberOfSeats=2&seats=301-1-901-A-2%2C301-1-901-A-1"
                  "&movieName=Operation%20Monsoon%20%26%20Co&showTime=19%3A30&showDate=2026-12-30"
                  "&showUniqueId=CS-901&fullName=Guest&customerAddressId=5512&userId=7301");
    for (const auto& seen : requests) {
        if (seen.request.method == "GET") {
            EXPECT_EQ(seen.request.body, "");
        }
    }
}

TEST_F(TicketsClient, RefusalsRaiseOnlyTheFailureAndTheOrderLogsIt) {
    // The wrong token leads to the 401 and the wrong user to the 403, so the two errors can be
    // told apart by their place in the list.
    Settings::Set("tickets.token", "abc12");
    api.GetCity();
    Await();
    Settings::Set("tickets.userId", "1");
    api.PostPlaceInitialOrder("301", "CS-901", "301-1-901-A-1", "1", "KRV1", "2026-12-30", "19:30", "M", "650", "11",
                              "KRV1");
    // Taken before the engine runs on, so that the entry looked for below comes from the refused
    // order and not from what went before.
    Log::TakeRecent();
    Await();
    EXPECT_THAT(answers, testing::IsEmpty());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("401"));
    EXPECT_THAT(errors[1], HasSubstr("403"));
    // The error text follows the prefix directly, with no separator.
    EXPECT_THAT(Log::TakeRecent(), testing::Contains(testing::StartsWith("PostPlaceInitialOrder Error" + errors[1])));
}

TEST_F(TicketsClient, WithoutHostsNothingIsSentAndReleasingSendsNothing) {
    Settings::Set("tickets.apiHost", "");
    Settings::Set("tickets.webHost", "");
    api.Handshake();
    api.PostPlaceInitialOrder("1", "2", "3", "1", "5", "6", "7", "8", "9", "10", "11");
    api.UnHoldSeats("301", "CS-901", "301-1-901-A-1");
    EXPECT_EQ(Http::OpenCount(), 0);
    // Two of the three calls must fail, the handshake and the order; releasing seats adds nothing
    // to either list. Requests still under way are then run out before the service is asked
    // whether it saw one.
    ASSERT_TRUE(RunWebUntil(engine, [&] { return errors.size() == 2; }));
    ASSERT_TRUE(FinishRequests(engine));
    EXPECT_THAT(answers, testing::IsEmpty());
    EXPECT_THAT(standIns.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace korvane
