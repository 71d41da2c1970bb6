#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace korvane {

// The booking's records, and how they are read from the partner's answers. Every reader answers nothing for an
// answer that breaks its form, so that a page shows its error rather than half of something.

/// Holder of the record types; it keeps no data.
struct BookingInterface {
    static BookingInterface& GetInstance();

    struct City {
        std::string id, name;
        void SetCity(std::string cid, std::string cname) {
            id = std::move(cid);
            name = std::move(cname);
        }
    };

    struct ShowTime {
        int id = 0, movieID = 0, showID = 0;
        std::string dateStart, dateEnd, showTime, apiUniqueShowID;
    };

    struct Screen {
        int id = 0;
        std::string screen;
        int cinemaID = 0, movieID = 0;
        std::vector<ShowTime> showsList;
    };

    struct Cinema {
        int id = 0;
        std::string name;
        int cityID = 0;
        std::string cityName, address, phone, email;
        std::vector<Screen> screensList;
    };

    enum SeatState { kNoSeat = -1, kTaken = 0, kFree = 1 };

    /// One cell of the seat grid.
    struct SeatData {
        std::string rowname, seatno, completeseatno, seatprice, Newseatprice, date, moviename, movietime, SeatNameLabel,
            Category, seatType, seatStatus;
        int seatTypeId = -1, seatStatusId = -1, movietypeid = -1;
        std::string movietypename;
        int inGameSeatStatus = kNoSeat;
    };
};

using SeatGrid = std::vector<std::vector<BookingInterface::SeatData>>;

/// "movieId" of the handshake.
std::optional<std::string> ReadMovieId(std::string_view answer);
/// One city a member, in the answer's order; nothing unless it has at least one city.
std::optional<std::vector<BookingInterface::City>> ReadCities(std::string_view answer);
/// The cinemas of the shows answer, each described by its first screen, with every screen and show under it.
std::optional<std::vector<BookingInterface::Cinema>> PopulateData(std::string_view answer);

/// The seats answer: the seats that can be booked and the rows of the plan.
struct SeatsAnswer {
    std::vector<BookingInterface::SeatData> dataArray;
    std::vector<std::string> seatPlan;
};
std::optional<SeatsAnswer> ReadSeats(std::string_view answer);

/// The first seat of `dataArray` with the code's row and number, or a seat that cannot be booked.
BookingInterface::SeatData FindAndAddSeat(std::string_view seatString,
                                          const std::vector<BookingInterface::SeatData>& dataArray);
BookingInterface::SeatData AddUnAvailableSeat(std::string_view seatString);
BookingInterface::SeatData AddEmptySeat();
/// The grid of the plan, row by row. Nothing for a plan that cannot be laid out: no row, a row narrower than the
/// first, or a seat code without a row and a number.
std::optional<SeatGrid> PopulateSeatsGrid(const SeatsAnswer& seats);
/// The row of the first named seat in row `row`, or nothing.
std::string GetValidRowName(const SeatGrid& grid, size_t row);

/// The hold's "data": "SUCCESS" with an internal order id, "ERROR" perhaps with a message, or anything else.
struct HoldAnswer {
    std::string status;
    std::optional<std::string> internalOrderId, message;
};
std::optional<HoldAnswer> ReadHold(std::string_view answer);
/// "orderId" of the order.
std::optional<int> ReadOrderId(std::string_view answer);

}  // namespace korvane
