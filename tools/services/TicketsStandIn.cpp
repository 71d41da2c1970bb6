/*
 * Plays a booking from the first question to the payment page, over fixed cinemas and shows. The
 * game asks for the movie, the cities, the shows and the free seats, then holds seats, has the
 * hold recorded and places an order. Recording needs the hold, ordering needs the recorded hold,
 * and the payment page needs the order. Held seats, holds, orders and the movie switch are used
 * under the mutex, while the cinema data and the token stay constant and are read without it.
 */
#include "services/TicketsStandIn.h"

#include <random>

#include "platform/core/Strings.h"

namespace korvane::services {
namespace {

// A show goes by two keys: requests name it by uniqueId, as in CS-901, while the number in id is
// built into the seat codes.
struct Show {
    int id;
    const char* uniqueId;
    const char* time;
    const char* date;
};

struct Screen {
    int id;
    const char* name;
    std::vector<Show> shows;
};

struct Cinema {
    int id;
    const char* name;
    const char* address;
    std::vector<Screen> screens;
};

struct City {
    int id;
    const char* name;
    std::vector<Cinema> cinemas;
};

// Two cinemas in the first city, one of them with two screens that start together; one cinema in each other city.
const std::vector<City>& Cities() {
    // Built once and never changed, so the pointers that FindShow returns stay valid while
    // requests are served.
    static const std::vector<City> cities = {
        {11,
         "Lahore",
         {{301,
           "Cinestar Gulberg",
           "12 Main Boulevard, Gulberg",
           {{71, "Screen 1", {{901, "CS-901", "19:30", "2026-12-30"}, {902, "CS-902", "22:00", "2026-12-30"}}},
            {72, "Screen 2", {{903, "CS-903", "19:30", "2026-12-30"}, {904, "CS-904", "17:15", "2026-12-31"}}}}},
          {302, "Royal Palm Screens", "Canal Road 4", {{73, "Hall A", {{905, "RP-905", "20:45", "2026-12-31"}}}}}}},
        {12,
         "Karachi",
         {{311, "Nueplex Clifton", "Block 4, Clifton", {{81, "Gold", {{911, "NX-911", "21:00", "2026-12-30"}}}}}}},
        {13,
         "Islamabad",
         {{321, "Centaurus Cineplex", "Jinnah Avenue", {{91, "Screen 3", {{921, "CC-921", "18:00", "2027-01-02"}}}}}}},
    };
    return cities;
}

// Looks in the named cinema alone: 301 with CS-903 finds the show on Screen 2, and 302 with CS-903
// gives null. Ids are compared as text, so 0301 matches nothing.
const Show* FindShow(const std::string& cinemaId, const std::string& uniqueId) {
    for (const City& city : Cities()) {
        for (const Cinema& cinema : city.cinemas) {
            if (std::to_string(cinema.id) != cinemaId) continue;
            for (const Screen& screen : cinema.screens) {
                for (const Show& show : screen.shows) {
                    if (show.uniqueId == uniqueId) {
                        return &show;
                    }
                }
            }
        }
    }
    return nullptr;
}

// Rows of the hall: "[R_n]" a seat, "_" a gap as wide as a seat, rows joined by "a" between their pieces.
constexpr const char* kPlan[] = {
    "[A_1]a[A_2]a[A_3]__a[A_4]a[A_5]a[A_6]",       "[B_1]a[B_2]a[B_3]__a[B_4]a[B_5]a[B_6]",
    "_a[C_1]a[C_2]__a[C_3]a[C_4]a[C_5]",           "[D_1]a[D_2]a[D_3]__a[D_4]a[D_5]a[D_6]",
    "[E_1]a[E_2]a[E_3]a[E_4]a[E_5]a[E_6]a[E_7]a_",
};
// Seats that were sold before the game asked.
const std::set<std::string> kSold = {"A_3", "B_4", "C_2", "D_6"};

// Both the seat list and the order total take prices from here, so a sum worked out from the list
// matches the one an order is checked against.
int PriceOf(const std::string& row) { return row == "E" ? 900 : 650; }

// Nine digits at most keep the number below the largest int, so std::stoi cannot overflow on text
// that passes. Signs, spaces and empty text fail.
bool IsDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string MakeToken() {
    std::random_device device;
    std::mt19937 random(device());
    std::string token;
    // The character is drawn as an int because the standard does not allow char for this
    // distribution. The result is three small letters and two digits, such as abc12.
    for (int i = 0; i < 3; ++i) token += static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(random));
    for (int i = 0; i < 2; ++i) token += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    return token;
}

}  // namespace

KORVANE_STAND_IN("tickets", TicketsStandIn);

// Each object makes its token once; being const, it can be read on the server threads without the
// lock.
TicketsStandIn::TicketsStandIn() : token(MakeToken()) {}

HttpFields TicketsStandIn::Settings(const std::string& host) const {
    // Both hosts are the same server, since Mount puts the api routes and the payment page
    // together. The token and the two ids are the values that the routes compare with.
    return {{"tickets.apiHost", host},
            {"tickets.webHost", host},
            {"tickets.token", token},
            {"tickets.userId", std::string(kUserId)},
            {"tickets.customerAddressId", std::string(kAddressId)}};
}

bool TicketsStandIn::Command(const std::string& line, std::string& answer) {
    if (line != "tickets-no-movie") return false;
    const std::lock_guard lock(mutex);
    // This changes the handshake alone; the other routes go on accepting the movie id.
    movieOnOffer = false;
    answer = "the handshake now answers 000";
    return true;
}

std::vector<TicketsStandIn::Order> TicketsStandIn::Orders() const {
    // The caller gets a copy, since a server thread may add an order at any moment and move the
    // list.
    const std::lock_guard lock(mutex);
    return orders;
}

void TicketsStandIn::Mount(httplib::Server& server) {
    using Request = httplib::Request;
    using Response = httplib::Response;
    // Writes the 401 itself, so a route just returns when this gives false. The routes capture it
    // by value because they run after Mount has returned and its locals are gone.
    const auto tokenIsRight = [this](const Request& request, Response& response) {
        if (request.get_param_value("authenticationToken") == token) return true;
        Refuse(response, 401, "Invalid authentication token");
        return false;
    };

    server.Get("/api/movies/handshake", [this](const Request&, Response& response) {
        const std::lock_guard lock(mutex);
        AnswerJson(response, {{"movieId", movieOnOffer ? std::string(kMovieId) : "000"}});
    });

    server.Get("/api/movies/citiesbymovies", [this, tokenIsRight](const Request& request, Response& response) {
        if (!tokenIsRight(request, response)) return;
        // Another movie gets an empty object with status 200 and no refusal.
        if (request.get_param_value("movieId") != kMovieId) return AnswerJson(response, Json::object());
        Json cities = Json::object();
        for (const City& city : Cities()) cities[std::to_string(city.id)] = city.name;
        AnswerJson(response, cities);
    });

    server.Get("/api/movies/showsbymovies", [this, tokenIsRight](const Request& request, Response& response) {
        if (!tokenIsRight(request, response)) return;
        Json screens = Json::array();
        for (const City& city : Cities()) {
            // An unknown city or movie skips every city and leaves an empty array as the answer.
            if (std::to_string(city.id) != request.get_param_value("cityId") ||
                request.get_param_value("movieId") != kMovieId)
                continue;
            for (const Cinema& cinema : city.cinemas) {
                const Json cinemaJson = {{"id", cinema.id},
                                         {"name", cinema.name},
                                         {"city_id", city.id},
                                         {"city_name", city.name},
                                         {"address", cinema.address},
                                         {"phone", "042-111-222-333"},
                                         {"email", "desk@cinema.example"}};
                for (const Screen& screen : cinema.screens) {
                    Json times = Json::array();
                    for (const Show& show : screen.shows) {
                        // Three ids go out for a show: 901 gives id 9010, show_id 901 and
                        // api_unique_show_id CS-901. The last is what the seat and hold routes
                        // expect as showId. The number in movie_id repeats kMovieId and has to
                        // change with it.
                        times.push_back({{"id", show.id * 10},
                                         {"show_id", show.id},
                                         {"movie_id", 517},
                                         {"showtime", show.time},
                                         {"date_start", show.date},
                                         {"date_end", show.date},
                                         {"api_unique_show_id", show.uniqueId}});
                    }
                    screens.push_back({{"id", screen.id},
                                       {"screen", screen.name},
                                       {"movie_id", 517},
                                       {"cinema_id", cinema.id},
                                       {"cinemas", cinemaJson},
                                       {"showtimes", times}});
                }
            }
        }
        AnswerJson(response, screens);
    });

    server.Get("/api/movies/availableseats", [this, tokenIsRight](const Request& request, Response& response) {
        if (!tokenIsRight(request, response)) return;
        const std::string cinemaId = request.get_param_value("cinemaId");
        const Show* show = FindShow(cinemaId, request.get_param_value("showId"));
        // Without a show the answer has an empty seat list and no plan.
        if (!show) return AnswerJson(response, {{"availableSeats", Json::array()}});
        const std::lock_guard lock(mutex);
        Json available = Json::array(), plan = Json::array(), all = Json::array();
        for (const char* row : kPlan) {
            plan.push_back(row);
            // The small a parts the pieces and never occurs in a seat, whose rows are capital
            // letters. In row C, the piece _ has no brackets and is skipped, while [C_2]__ yields
            // C_2.
            for (const std::string& piece : Split(row, 'a')) {
                const size_t open = piece.find('['), close = piece.find(']');
                if (open == std::string::npos || close == std::string::npos) continue;
                const std::string code = piece.substr(open + 1, close - open - 1);
                const auto parts = Split(code, '_');
                // Each seat goes into all, taken or not, and just the free ones reach available. A
                // show without holds lists 30 seats and offers 26.
                all.push_back(code);
                if (kSold.contains(code) || heldSeats.contains(show->uniqueId + std::string("/") + code)) continue;
                const std::string price = std::to_string(PriceOf(parts[0]));
                // For seat B_1 of show 901 in cinema 301, completeseatno is 301-1-901-B-1. The
                // hold route cuts it at the dashes and reads the show from piece 2, the row from 3
                // and the number from 4, so this order must stay. The unique id would not fit
                // here, because its own dash would add a piece.
                available.push_back(
                    {{"rowname", parts[0]},
                     {"seatno", parts[1]},
                     {"completeseatno", fmt::format("{}-1-{}-{}-{}", cinemaId, show->id, parts[0], parts[1])},
                     {"seatprice", price},
                     {"Newseatprice", price},
                     {"date", show->date},
                     {"moviename", "Operation Monsoon"},
                     {"movietime", show->time},
                     {"SeatNameLabel", code},
                     {"Category", parts[0] == "E" ? "Gold" : "Standard"},
                     {"seatType", "Normal"},
                     {"seatStatus", "Available"},
                     {"seatTypeId", 1},
                     {"seatStatusId", 1},
                     {"movietypeid", 2},
                     {"movietypename", "2D"}});
            }
        }
        AnswerJson(response, {{"availableSeats", available}, {"seatPlan", plan}, {"allSeats", all}});
    });

    server.Get("/movies/hold-seats", [this, tokenIsRight](const Request& request, Response& response) {
        if (!tokenIsRight(request, response)) return;
        const std::string showId = request.get_param_value("showId");
        const std::string seats = request.get_param_value("completeseatno");
        const Show* show = FindShow(request.get_param_value("cinemaId"), showId);
        // A failed hold is told in the data with status 200, unlike the refusals of the later
        // steps.
        const auto error = [&](std::string_view message) {
            AnswerJson(response, {{"data", {{"STATUS", "ERROR"}, {"Message", message}}}});
        };
        if (!show || seats.empty()) return error("Show not found");
        const std::lock_guard lock(mutex);
        std::vector<std::string> codes;
        // The whole list is checked before the first seat is stored, so a hold takes all of it or
        // nothing.
        for (const std::string& seat : Split(seats, ',')) {
            const auto parts = Split(seat, '-');
            // The size test guards the reads of pieces 2 to 4, and the show in the seat must be
            // the one in the query.
            if (parts.size() != 5 || parts[2] != std::to_string(show->id)) return error("Seat not found");
            const std::string code = parts[3] + "_" + parts[4];
            // A hold blocks a seat for its own show, under a key such as CS-901/B_1, while kSold
            // applies to every show.
            if (kSold.contains(code) || heldSeats.contains(showId + "/" + code))
                return error("Selected seats are no longer available");
            codes.push_back(code);
        }
        for (const std::string& code : codes) heldSeats.insert(showId + "/" + code);
        // Holds are never erased, so their number gives a new id each time: KRV40017, then
        // KRV40018.
        const std::string internalId = fmt::format("KRV{}", 40017 + holds.size());
        // The seats are kept as the text that was sent, and recorded starts as false. Both later
        // steps compare this text whole, so the same seats in another order do not match.
        holds[internalId] = {request.get_param_value("cinemaId"), showId, seats};
        AnswerJson(response, {{"data", {{"STATUS", "SUCCESS"}, {"InternalOrderId", internalId}}}});
    });

    server.Get("/api/movies/enter-holded-seat-record", [this](const Request& request, Response& response) {
        if (request.get_param_value("userId") != kUserId) return Refuse(response, 403, "Unknown user");
        const std::lock_guard lock(mutex);
        const auto hold = holds.find(request.get_param_value("orderId"));
        if (hold == holds.end() || hold->second.seats != request.get_param_value("seats") ||
            hold->second.showId != request.get_param_value("showId"))
            return Refuse(response, 404, "No such hold");
        // place-initial-order answers 409 until this is set.
        hold->second.recorded = true;
        AnswerJson(response, {{"status", "recorded"}});
    });

    server.Post("/api/movies/place-initial-order", [this](const Request& request, Response& response) {
        // For this type httplib reads the fields out of the body, which is how they reach
        // get_param_value below.
        if (request.get_header_value("Content-Type") != "application/x-www-form-urlencoded")
            return Refuse(response, 415, "A form is expected");
        if (request.get_param_value("userId") != kUserId ||
            request.get_param_value("customerAddressId") != kAddressId || request.get_param_value("fullName").empty())
            return Refuse(response, 403, "Unknown customer");
        const std::lock_guard lock(mutex);
        const std::string internalId = request.get_param_value("orderId");
        const auto hold = holds.find(internalId);
        // orderRefNum must repeat the internal id, and the seats must be the very text of the
        // hold.
        if (hold == holds.end() || !hold->second.recorded || hold->second.seats != request.get_param_value("seats") ||
            request.get_param_value("orderRefNum") != internalId)
            return Refuse(response, 409, "The seats are not held");
        int amount = 0;
        // The total is worked out anew from the held seats: B_1 and E_2 make 650 + 900 = 1550.
        // Piece 3, the row, exists because the hold route takes no seat without five pieces.
        for (const std::string& seat : Split(hold->second.seats, ',')) amount += PriceOf(Split(seat, '-')[3]);
        const std::string sent = request.get_param_value("amount");
        // IsDecimal has to come first, because std::stoi throws on text without digits.
        if (!IsDecimal(sent) || std::stoi(sent) != amount) return Refuse(response, 422, "Wrong amount");
        // The fields are filled by position and five of them are strings, so a swap would still
        // compile. Ids count up from 88001 with the length of the list.
        const Order order{int(orders.size()) + 88001, internalId,         hold->second.cinemaId,
                          hold->second.showId,        hold->second.seats, sent};
        orders.push_back(order);
        AnswerJson(response, {{"orderId", order.id}});
    });

    server.Get("/paymentKorvane.html", [this](const Request& request, Response& response) {
        const std::lock_guard lock(mutex);
        // Here internalId means the number of the order, such as 88001, and not the KRV id of the
        // hold.
        const bool known = std::any_of(orders.begin(), orders.end(), [&](const Order& order) {
            return std::to_string(order.id) == request.get_param_value("internalId");
        });
        if (!known) return Refuse(response, 404, "No such order");
        response.set_content(
            "<html><body><h1>Payment</h1><p>Amount: " + request.get_param_value("amount") + "</p></body></html>",
            "text/html");
    });
}

}  // namespace korvane::services
