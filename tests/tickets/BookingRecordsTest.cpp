/*
 * Checks how answers of the booking service become records: the seat grid, the cinemas with their
 * screens and shows, the cities, and the ids and holds of an order. Seats take two steps,
 * ReadSeats for the JSON and PopulateSeatsGrid for the layout, and either may refuse. The answers
 * are written out in the tests, so no server or engine is needed. Most of the refusals concern a
 * member that is missing or of the wrong type, which must give no result rather than a default.
 */
#include <gmock/gmock.h>

#include "tickets/booking/BookingInterface.h"

namespace korvane {
namespace {

using Seat = BookingInterface::SeatData;

// Both arguments are pasted in as raw JSON, so a test can also pass a value of the wrong type.
std::string Seats(const std::string& available, const std::string& plan) {
    return R"({"availableSeats":)" + available + R"(,"seatPlan":)" + plan + R"(,"allSeats":[]})";
}

// A-1 is listed twice, to show which entry wins. Only the first entry has a seatTypeId, so the
// member may be left out.
constexpr const char* kTwoSeats =
    R"([{"rowname":"A","seatno":"1","completeseatno":"9-A-1","seatprice":"650","seatTypeId":1},)"
    R"({"rowname":"A","seatno":"1","completeseatno":"9-A-1-copy","seatprice":"1"},)"
    R"({"rowname":"B","seatno":"2","completeseatno":"9-B-2","seatprice":"900"}])";

/// One letter a cell: S a seat that can be booked, T one that cannot, _ an empty cell.
std::string Kinds(const std::vector<Seat>& row) {
    // Status 1 becomes S, 0 becomes T, and any other value counts as an empty cell.
    std::string kinds;
    for (const Seat& seat : row) kinds += seat.inGameSeatStatus == 1 ? 'S' : seat.inGameSeatStatus == 0 ? 'T' : '_';
    return kinds;
}

TEST(SeatGrid, LaysOutThePlanCellByCell) {
    const struct {
        const char* row;
        const char* kinds;
    } cases[] = {
        {"[A_1]a[A_2]__a___a[A_3]", "ST_____T"},  // a gap after a seat, a gap of its own
        {"___a[B_2]", "___S"},
        {"[B_1]_]_a[B_2]", "T_S"},  // the gap ends at the next "]"
        {"[A_1]aa x a[A_9", "ST"},  // empty and stray tokens add nothing; an unclosed seat still counts
        {"[Ba_2]", ""},             // an "a" ends a token even inside brackets
    };
    // An "a" ends a token, and each "_" outside brackets is one empty cell. In the first row
    // "[A_2]__" gives a seat and two gaps, and "___" gives three more, hence the five between the
    // T's. Seats that kTwoSeats does not list, such as A_2 and B_1, come out as T.
    for (const auto& c : cases) {
        const auto answer = ReadSeats(Seats(kTwoSeats, fmt::format(R"(["{}"])", c.row)));
        ASSERT_TRUE(answer) << c.row;
        const auto grid = PopulateSeatsGrid(*answer);
        // No kinds means that the whole plan must be refused, not that the row is empty.
        if (std::string_view(c.kinds).empty()) {
            EXPECT_FALSE(grid) << c.row;
            continue;
        }
        ASSERT_TRUE(grid) << c.row;
        EXPECT_EQ(Kinds(grid->front()), c.kinds) << c.row;
    }
}

TEST(SeatGrid, SeatsComeFromTheFirstMatchAndMissingOnesCannotBeBooked) {
    // Both rows are five cells wide: three gaps and two seats, then one seat, three gaps and one
    // more gap. The first seat of row 0 is therefore at index 3.
    const auto answer = ReadSeats(Seats(kTwoSeats, R"(["___a[A_1]a[A_2]","[B_2]a___a_"])"));
    ASSERT_TRUE(answer);
    const auto grid = PopulateSeatsGrid(*answer);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 2u);
    EXPECT_EQ((*grid)[0][3].completeseatno, "9-A-1");
    EXPECT_EQ((*grid)[0][3].seatprice, "650");
    // A-2 is in the plan but not among the available seats, so its code is made up from the row
    // and number, with stars for the parts that are not known.
    EXPECT_EQ((*grid)[0][4].completeseatno, "*-*-*-A-2");
    EXPECT_EQ((*grid)[0][4].seatTypeId, -1);
    EXPECT_EQ((*grid)[1][0].completeseatno, "9-B-2");
    EXPECT_EQ(GetValidRowName(*grid, 0), "A");  // the first named cell, past the gap
    EXPECT_EQ(GetValidRowName(*grid, 5), "");

    const auto noneFree = ReadSeats(Seats("[]", R"(["[A_1]a[A_2]"])"));
    ASSERT_TRUE(noneFree);
    EXPECT_EQ(Kinds(PopulateSeatsGrid(*noneFree)->front()), "TT");
    // The second row has three cells and the first only one. A wider row is accepted, while a
    // narrower one is refused in the next test. A row of gaps alone has no name.
    const auto emptyRow = ReadSeats(Seats("[]", R"(["[A_1]","___a"])"));
    EXPECT_TRUE(PopulateSeatsGrid(*emptyRow));
    EXPECT_EQ(GetValidRowName(*PopulateSeatsGrid(*emptyRow), 1), "");
}

TEST(SeatGrid, RefusesAnswersItCannotLayOut) {
    // Where a seat member is at fault, the plan is a plain "[A_1]" that could be laid out, so the
    // refusal comes from that member. 4294967296 is 2 to the power of 32 and would turn into 0 if
    // it were cut to 32 bits.
    for (const std::string& answer : std::vector<std::string>{
             Seats(kTwoSeats, "[]"),                            // no rows
             Seats(kTwoSeats, R"([""])"),                       // a row without cells
             Seats(kTwoSeats, R"(["[A_1]a[A_2]","[B_1]"])"),    // narrower than the first row
             Seats(kTwoSeats, R"(["[A1]"])"),                   // a code without row and number
             Seats(R"([{"rowname":1}])", R"(["[A_1]"])"),       // a text member of another type
             Seats(R"([{"seatTypeId":"1"}])", R"(["[A_1]"])"),  // an integer member of another type
             Seats(R"([{"seatTypeId":4294967296}])", R"(["[A_1]"])"),
             std::string(R"({"availableSeats":[],"seatPlan":["[A_1]"]})"),  // "allSeats" is required
             std::string(R"({"availableSeats":[],"seatPlan":["[A_1]"],"allSeats":null})"),
             std::string(R"({"availableSeats":{},"seatPlan":["[A_1]"],"allSeats":1})"),
         }) {
        // Either step may refuse. The grid is tried only if the answer was read, as there is
        // nothing to dereference otherwise.
        const auto read = ReadSeats(answer);
        EXPECT_FALSE(read && PopulateSeatsGrid(*read)) << answer;
    }
}

TEST(BookingAnswers, CinemasAreMadeFromTheirFirstScreen) {
    const auto cinemas = PopulateData(
        R"([{"id":71,"screen":"Screen 1","movie_id":5,"cinema_id":301,)"
        R"("cinemas":{"id":301,"name":"Cinestar","city_id":11,"city_name":"Lahore","address":"a","phone":"p","email":"e"},)"
        R"("showtimes":[{"id":1,"show_id":901,"movie_id":5,"showtime":"19:30","date_start":"2026-12-30",)"
        R"("date_end":"2026-12-30","api_unique_show_id":"CS-901"}]},)"
        R"({"id":80,"screen":"Hall","movie_id":5,"cinema_id":302,"cinemas":{"id":302,"name":"Royal"},"showtimes":[]},)"
        R"({"id":72,"screen":"Screen 2","movie_id":5,"cinema_id":301,"cinemas":{"id":301,"name":"Ignored"},)"
        R"("showtimes":[{"showtime":"19:30","date_start":"2026-12-30","api_unique_show_id":"CS-903"}]}])");
    ASSERT_TRUE(cinemas);
    // Three entries make two cinemas, because the first and the third share cinema_id 301. The
    // third adds its screen to the existing cinema, and its name "Ignored" is not taken over.
    ASSERT_EQ(cinemas->size(), 2u);
    const auto& first = (*cinemas)[0];
    EXPECT_EQ(first.name, "Cinestar");
    EXPECT_EQ(first.cityID, 11);
    ASSERT_EQ(first.screensList.size(), 2u);
    EXPECT_EQ(first.screensList[1].screen, "Screen 2");
    EXPECT_EQ(first.screensList[1].showsList[0].apiUniqueShowID, "CS-903");
    EXPECT_EQ(first.screensList[0].showsList[0].showID, 901);
    EXPECT_EQ((*cinemas)[1].screensList.size(), 1u);

    // One bad entry refuses the whole answer, even when the fault is as deep as a showtime that is
    // a number.
    for (const char* broken : {"{}", "[1]", R"([{"cinema_id":"301"}])", R"([{"cinema_id":1}])",
                               R"([{"cinema_id":1,"cinemas":{"id":1,"name":"x"},"showtimes":[{"showtime":5}]}])"}) {
        EXPECT_FALSE(PopulateData(broken)) << broken;
    }
}

TEST(BookingAnswers, CitiesHoldAndOrderReadOnlyTheirForm) {
    const auto cities = ReadCities(R"({"13":"Islamabad","11":"Lahore"})");
    ASSERT_TRUE(cities);
    ASSERT_EQ(cities->size(), 2u);
    // The order of the answer is kept: 13 stays before 11, where a reader that sorts its keys
    // would swap them.
    EXPECT_EQ((*cities)[0].id, "13");
    EXPECT_EQ((*cities)[1].name, "Lahore");
    EXPECT_FALSE(ReadCities("{}"));
    EXPECT_FALSE(ReadCities(R"({"1":2})"));
    EXPECT_FALSE(ReadCities(R"(["Lahore"])"));

    EXPECT_EQ(ReadMovieId(R"({"movieId":"517"})"), "517");
    EXPECT_FALSE(ReadMovieId(R"({"movieId":517})"));

    const auto held = ReadHold(R"({"data":{"STATUS":"SUCCESS","InternalOrderId":"KRV1"}})");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->internalOrderId, "KRV1");
    // A refused hold is still a readable answer and carries its message, so having a result does
    // not mean that the seats are held. Only the missing "data" object below gives no result.
    const auto refused = ReadHold(R"({"data":{"STATUS":"ERROR","Message":"Taken"}})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "Taken");
    EXPECT_FALSE(ReadHold(R"({"STATUS":"SUCCESS"})"));

    EXPECT_EQ(ReadOrderId(R"({"orderId":88001})"), 88001);
    // The id must be a whole number that fits a 32-bit int: 2147483648 is one too many. The last
    // case, 7, is valid JSON but not an object.
    for (const char* broken : {R"({"orderId":"88001"})", R"({"orderId":2147483648})", R"({"orderId":1.5})", "7"}) {
        EXPECT_FALSE(ReadOrderId(broken)) << broken;
    }
}

}  // namespace
}  // namespace korvane
