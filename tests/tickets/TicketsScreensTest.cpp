/*
 * Plays through the ticket pages of the menu with scripted presses, drop-down choices and typed
 * text, and checks which objects show, what they hold and what reached the service. One fixture
 * starts with the settings of a local ticket service, the other adds none. Each test loads the
 * menu before it looks at the manager. Some tests then hand answers straight to the manager's
 * handlers, which lets broken input be tried without a network.
 */
#include <gmock/gmock.h>

#include "platform/net/Http.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/DropDown.h"
#include "services/TicketsStandIn.h"
#include "support/AnswerMutator.h"
#include "support/DriveTest.h"
#include "tickets/api/TicketsApi.h"
#include "tickets/screens/TicketsManager.h"

namespace korvane {
namespace {

using services::StandIns;
using services::TicketsStandIn;
using testing::HasSubstr;

// The prefs are written before the scene loads, so they are in place when its objects start. The
// closing wait gives the first requests time to be answered; a test below expects the tickets
// button right after it.
constexpr std::string_view kOpenMenu =
    "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 1";

// A missing object counts as hidden, so a check that something is not shown also passes when the
// object is null.
bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

class TicketScreens : public DriveTest {
protected:
    TicketScreens() {
        // The settings travel as key=value options and are added in the constructor, ahead of the
        // first Drive.
        for (const auto& [key, value] : standIns.Settings()) options.settings.push_back(key + "=" + value);
    }

    // Call it only once the menu has been loaded, as it needs an instance to refer to.
    TicketsManager& Tickets() { return *TicketsManager::Instance(); }
    /// Chooses an entry of a drop-down, as a finger would.
    void Choose(const Ref<DropDown>& dropDown, int entry) { dropDown->SetValue(entry); }

    // The address differs from the one in the client tests, so the two services do not compete for
    // it when both run at once.
    StandIns standIns{"127.0.0.53", {"tickets"}};
    TicketsStandIn& service = *standIns.Find<TicketsStandIn>();
};

TEST_F(TicketScreens, BooksTwoSeatsAndOpensTheirPaymentPage) {
    Drive(kOpenMenu);
    Drive("press TicketsManager.OpenTicketsMenu\nwait 0.5");
    TicketsManager& tickets = Tickets();
    EXPECT_EQ(tickets.cityDropDown->options.size(), 4u);  // "None" and three cities
    Choose(tickets.cityDropDown, 1);
    Drive("wait 1");
    // As with the cities, entry 0 means no choice, so three entries are two cinemas.
    ASSERT_EQ(tickets.cinemaDropDown->options.size(), 3u);
    EXPECT_FALSE(Shown(tickets.seatsButton));
    Choose(tickets.cinemaDropDown, 1);
    Choose(tickets.dateDropDown, 1);
    // Two screens start at 19:30 that day: each time leads to its own show.
    EXPECT_THAT(
        std::vector<std::string>(tickets.timeDropDown->options.begin() + 1, tickets.timeDropDown->options.end()),
        testing::ElementsAre("19:30", "22:00", "19:30"));
    // Entry 3 is the second 19:30. It must lead to show CS-903 below, which a lookup by the text
    // of the time could not tell from entry 1.
    Choose(tickets.timeDropDown, 3);
    EXPECT_TRUE(Shown(tickets.seatsButton));
    // Taking the date back must hide the button again; date and time are then chosen afresh.
    Choose(tickets.dateDropDown, 0);
    EXPECT_FALSE(Shown(tickets.seatsButton));
    Choose(tickets.dateDropDown, 1);
    Choose(tickets.timeDropDown, 3);

    Drive("press TicketsManager.GoToSeatSelection\nwait 1");
    EXPECT_EQ(tickets.selectedShow, "CS-903");
    EXPECT_FALSE(Shown(tickets.loadingPanel2));
    // The grid has one entry for each row of the seat plan: the plan of two rows in kSeats gives
    // two at the end of the broken-answers test.
    ASSERT_EQ(tickets.seatDataGrid.size(), 5u);
    Drive("press TicketsManager.GoToProceedPayment");  // nothing is chosen yet
    EXPECT_FALSE(Shown(tickets.bookingPage[2]));
    // Seats are listed in the order of the clicks, so 1 before 0 gives A-2 before A-1. The third
    // seat must leave no trace in the count or the list once it is let go.
    Drive("press SeatPrefab.SeatClicked 1\npress SeatPrefab.SeatClicked 0\npress SeatPrefab.SeatClicked 2");
    Drive("press SeatPrefab.SeatClicked 2");  // chosen and let go again
    EXPECT_EQ(tickets.proceedButtonText->text, "Proceed To Payment (2)");
    EXPECT_EQ(tickets.ReturnSeatString(), "301-1-903-A-2,301-1-903-A-1");

    Drive("press TicketsManager.GoToProceedPayment\nwait 1.5");
    ASSERT_TRUE(Shown(tickets.dataPanel3)) << tickets.errorText3->text;
    ASSERT_EQ(service.Orders().size(), 1u);
    const TicketsStandIn::Order order = service.Orders()[0];
    EXPECT_EQ(order.seats, "301-1-903-A-2,301-1-903-A-1");
    EXPECT_EQ(order.amount, "1300");

    Drive("press Mobile\ntype +92300\npress Email\ntype ali@example\npress TicketsManager.PayWithCreditCard");
    EXPECT_TRUE(Shown(tickets.errorText));
    // Typed text is added to what the field holds, so .com completes the address that was turned
    // down just before.
    Drive("press Email\ntype .com\nlog\npress TicketsManager.PayWithJazzCash");
    EXPECT_FALSE(Shown(tickets.errorText));
    // Mind the names in the link: orderId carries the order's internalId with the cinema's 301
    // behind it, while internalId carries the order's id. The + of the phone number must go as
    // %2B, since a bare + in a query is commonly read as a space. Settings()[1] is taken as the
    // host, so the order of that list matters.
    EXPECT_THAT(Logged(), testing::Contains(fmt::format(
                              "Open URL: http://{}/paymentKorvane.html?amount=1300&orderId={}_301&internalId={}"
                              "&mode=MWALLET&email=ali%40example.com&phone=%2B92300",
                              standIns.Settings()[1].second, order.internalId, order.id)));
    EXPECT_EQ(Value("pref payEmail"), "ali@example.com");

    // The back key closes the whole panel; it opens again where the player left it.
    Drive("key Escape down\nkey Escape up\nwait 0.2");
    EXPECT_FALSE(Shown(tickets.ticketsPanel));
    Drive("press TicketsManager.OpenTicketsMenu\nwait 0.2");
    EXPECT_TRUE(Shown(tickets.bookingPage[0]));
    EXPECT_EQ(tickets.timeDropDown->value, 3);
}

TEST_F(TicketScreens, AnAnswerToAReplacedRequestIsDropped) {
    Drive(kOpenMenu);
    Drive("press TicketsManager.OpenTicketsMenu\nwait 0.5");
    TicketsManager& tickets = Tickets();
    Referable listener;
    int answers = 0;
    // A second listener counts the answers that get through. A count of 1 means that only one of
    // the two requests raised the event, and the list below shows that it was the second.
    TicketsApi::getMoviesComplete.Connect(listener, [&](const std::string&) { ++answers; });
    Choose(tickets.cityDropDown, 1);
    Choose(tickets.cityDropDown, 2);  // before Lahore's shows have come
    Drive("wait 1");
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(tickets.cinemaList.size(), 1u);
    EXPECT_EQ(tickets.cinemaList[0].cityName, "Karachi");
}

TEST_F(TicketScreens, WithoutAMovieOnOfferTheButtonStaysHidden) {
    std::string answer;
    // Must come before the menu loads, as that starts the handshake.
    service.Command("tickets-no-movie", answer);
    Drive(kOpenMenu);
    // Leaves time for a city request to turn up, so that a count of one means none was sent.
    Drive("wait 1");
    EXPECT_FALSE(Shown(Tickets().ticketsButtonMain));
    ASSERT_EQ(standIns.Requests().size(), 1u);  // the handshake, and no cities after it
}

// Adds no ticket settings, so the client has no host to reach.
class OfflineTicketScreens : public DriveTest {};

TEST_F(OfflineTicketScreens, WithoutHostsNothingConnectsAndTheButtonStaysHidden) {
    Drive(kOpenMenu);
    EXPECT_EQ(Http::OpenCount(), 0);
    Drive("wait 1");
    EXPECT_FALSE(Shown(TicketsManager::Instance()->ticketsButtonMain));
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("/api/movies"))));
}

constexpr const char* kShows =
    R"([{"id":71,"screen":"Screen 1","movie_id":517,"cinema_id":301,"cinemas":{"id":301,"name":"Cinestar","city_id":11,)"
    R"("city_name":"Lahore","address":"12 Main","phone":"042","email":"a@b.c"},"showtimes":[{"id":9010,"show_id":901,)"
    R"("movie_id":517,"showtime":"19:30","date_start":"2026-12-30","date_end":"2026-12-30","api_unique_show_id":"CS-901"}]}])";
// The plan names five seats but only A_1 has an entry of its own, so even the good answer covers
// plan seats without data.
constexpr const char* kSeats =
    R"({"availableSeats":[{"rowname":"A","seatno":"1","completeseatno":"301-1-901-A-1","seatprice":"650",)"
    R"("Newseatprice":"650","date":"2026-12-30","moviename":"M","movietime":"19:30","SeatNameLabel":"A_1",)"
    R"("Category":"Standard","seatType":"Normal","seatStatus":"Available","seatTypeId":1,"seatStatusId":1,)"
    R"("movietypeid":2,"movietypename":"2D"}],"seatPlan":["[A_1]a[A_2]__a[A_3]","_a[B_1]a[B_2]___"],"allSeats":[]})";
constexpr const char* kHold = R"({"data":{"STATUS":"SUCCESS","InternalOrderId":"KRV40017"}})";
constexpr const char* kOrder = R"({"orderId":88001})";
constexpr const char* kCities = R"({"11":"Lahore","12":"Karachi"})";
constexpr const char* kHandshake = R"({"movieId":"517"})";

constexpr int kMutations = 600;  // of each good answer, so every handler takes some 3600

TEST_F(OfflineTicketScreens, EveryAnswerHandlerSurvivesBrokenAnswers) {
    Drive(kOpenMenu);
    Drive("call TicketsManager.OpenTicketsMenu");
    TicketsManager& tickets = *TicketsManager::Instance();
    // Gives the drop-down real entries first, so that entry 1 is a city when a handler looks at
    // the choice. The value is written straight to the field, not through SetValue as in Choose.
    tickets.OnGetCitiesComplete(kCities);
    tickets.cityDropDown->value = 1;
    // Each answer goes to all the handlers below, whichever it was meant for, so a well-formed
    // answer of the wrong kind is tried too.
    const auto feed = [&](const std::string& answer) {
        tickets.HandleOnHandShakeComplete(answer);
        tickets.OnGetCitiesComplete(answer);
        tickets.OnGetMoviesComplete(answer);
        // Checked in one direction only: the city handler uses the same errorPanel and may have
        // opened it over an answer that holds good shows.
        EXPECT_TRUE(PopulateData(answer) || Shown(tickets.errorPanel));
        tickets.OnGetSeatsComplete(answer);
        // Passes when the grid is empty and errorPanel2 shows, or when the grid is filled and the
        // panel is hidden. In the first case it compares true with false, in the second false with
        // true.
        EXPECT_NE(tickets.seatDataGrid.empty(), !Shown(tickets.errorPanel2));
        tickets.OnHoldSeatsComplete(answer);
        tickets.OnEnterHoldSeatsComplete(answer);
        // An answer without an order id must leave the earlier id in place.
        const std::string before = tickets.finalOrderID;
        tickets.OnPlaceInitialOrderComplete(answer);
        EXPECT_TRUE(ReadOrderId(answer) || (Shown(tickets.errorPanel3) && tickets.finalOrderID == before));
    };
    // Covers empty and wrongly typed roots, nesting of 900 to 1000 levels, ten mebibytes of plain
    // text (10 << 20 is 10,485,760 characters), plans without rows or with seats that no entry
    // describes, an order id of zero and an error without a message.
    for (const std::string& extreme :
         std::vector<std::string>{"", "null", "[]", "{}", std::string(1000, '[') + std::string(1000, ']'),
                                  R"({"availableSeats":[],"seatPlan":)" + std::string(1000, '[') + "]",
                                  R"({"data":)" + std::string(900, '{') + "}", std::string(10 << 20, 'x'),
                                  R"({"availableSeats":[],"seatPlan":[],"allSeats":[]})",
                                  R"({"availableSeats":[],"seatPlan":["[A_1]a[A_2]","[B_1]"],"allSeats":[]})",
                                  R"({"orderId":0})", R"({"data":{"STATUS":"ERROR"}})"}) {
        feed(extreme);
    }
    // The fixed seed repeats the same series of broken answers, so a failure can be brought back.
    Mutator mutate(20261229);
    for (int i = 0; i < kMutations; ++i) {
        for (const char* good : {kShows, kSeats, kHold, kOrder, kCities, kHandshake}) feed(mutate(good));
        if (i % 100 == 0) Drive("wait 0.2");  // lets the requests that the answers start fail
    }
    // A good answer after all of them still fills the page.
    tickets.OnGetSeatsComplete(kSeats);
    EXPECT_EQ(tickets.seatDataGrid.size(), 2u);
    // The e-mail is saved on the way to payment, so no fed answer may have set it.
    EXPECT_EQ(Value("pref payEmail"), nullptr);
}

TEST_F(TicketScreens, WithoutACityTheButtonGoesAndAnOpenPanelShowsItsError) {
    Drive(kOpenMenu);
    TicketsManager& tickets = Tickets();
    ASSERT_TRUE(Shown(tickets.ticketsButtonMain));
    Drive("press TicketsManager.OpenTicketsMenu\nwait 0.5");
    ASSERT_FALSE(tickets.cityList.empty());
    for (const char* answer : {"{}", "not an answer", ""}) {
        // Refilling the list each round makes sure that the answer under test is what empties it.
        // {} is a valid answer with no city and must act like an unreadable one.
        tickets.OnGetCitiesComplete(kCities);
        tickets.OnGetCitiesComplete(answer);
        EXPECT_TRUE(tickets.cityList.empty()) << answer;
        EXPECT_FALSE(Shown(tickets.ticketsButtonMain)) << answer;
        EXPECT_TRUE(Shown(tickets.errorPanel)) << answer;
    }
    tickets.OnGetCitiesComplete(kCities);
    // Raises the event itself, which tests the manager's connection to it without a failing
    // request.
    TicketsApi::getCityFailed.Raise("Connection refused");
    EXPECT_TRUE(tickets.cityList.empty());
    EXPECT_TRUE(Shown(tickets.errorPanel));
}

}  // namespace
}  // namespace korvane
