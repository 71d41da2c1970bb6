#include "tickets/booking/BookingInterface.h"

#include <limits>

#include "platform/core/Strings.h"
#include "platform/storage/JsonReader.h"

namespace korvane {
namespace {

using SeatData = BookingInterface::SeatData;

const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

/// A text member; false when it is there with another type.
bool ReadText(const Json& object, const char* key, std::string& into) {
    const Json* value = Member(object, key);
    if (!value) return false;
    if (!value->is_string()) return false;
    into = value->get<std::string>();
    return true;
}

bool ReadWhole(const Json& object, const char* key, int& into) {
    const Json* value = Member(object, key);
    if (!value || !value->is_number_integer()) return false;
    const long long number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    into = static_cast<int>(number);
    return true;
}

/// Seat members that are missing stay empty; one of the wrong type spoils the answer.
bool ReadOptionalText(const Json& object, const char* key, std::string& into) {
    return !Member(object, key) || ReadText(object, key, into);
}

bool ReadOptionalWhole(const Json& object, const char* key, int& into) {
    return !Member(object, key) || ReadWhole(object, key, into);
}

std::optional<SeatData> ReadSeat(const Json& item) {
    if (!item.is_object()) return std::nullopt;
    SeatData seat;
    seat.inGameSeatStatus = BookingInterface::kFree;
    const bool whole =
        ReadOptionalText(item, "rowname", seat.rowname) && ReadOptionalText(item, "seatno", seat.seatno) &&
        ReadOptionalText(item, "completeseatno", seat.completeseatno) &&
        ReadOptionalText(item, "seatprice", seat.seatprice) &&
        ReadOptionalText(item, "Newseatprice", seat.Newseatprice) && ReadOptionalText(item, "date", seat.date) &&
        ReadOptionalText(item, "moviename", seat.moviename) && ReadOptionalText(item, "movietime", seat.movietime) &&
        ReadOptionalText(item, "SeatNameLabel", seat.SeatNameLabel) &&
        ReadOptionalText(item, "Category", seat.Category) && ReadOptionalText(item, "seatType", seat.seatType) &&
        ReadOptionalText(item, "seatStatus", seat.seatStatus) &&
        ReadOptionalText(item, "movietypename", seat.movietypename) &&
        ReadOptionalWhole(item, "seatTypeId", seat.seatTypeId) &&
        ReadOptionalWhole(item, "seatStatusId", seat.seatStatusId) &&
        ReadOptionalWhole(item, "movietypeid", seat.movietypeid);
    if (!whole) return std::nullopt;
    return seat;
}

/// "A_1" → "A" and "1"; the number ends at the next "_".
std::optional<std::pair<std::string, std::string>> RowAndNumber(std::string_view code) {
    const auto pieces = Split(code, '_');
    if (pieces.size() < 2) return std::nullopt;
    return std::pair{pieces[0], pieces[1]};
}

/// The code of a "[A_1]" token: what comes before the first "]", without the "[" in front.
std::string_view SeatCode(std::string_view token) { return token.substr(0, token.find(']')).substr(1); }

}  // namespace

BookingInterface& BookingInterface::GetInstance() {
    static BookingInterface instance;
    return instance;
}

std::optional<std::string> ReadMovieId(std::string_view answer) {
    const auto json = ReadJson(answer);
    std::string movieId;
    if (!json || !ReadText(*json, "movieId", movieId) || movieId.empty()) return std::nullopt;
    return movieId;
}

std::optional<std::vector<BookingInterface::City>> ReadCities(std::string_view answer) {
    const auto json = ReadJson(answer);
    if (!json || !json->is_object() || json->empty()) return std::nullopt;
    std::vector<BookingInterface::City> cities;
    for (const auto& [id, name] : json->items()) {
        if (!name.is_string()) return std::nullopt;
        cities.emplace_back().SetCity(id, name.get<std::string>());
    }
    return cities;
}

std::optional<std::vector<BookingInterface::Cinema>> PopulateData(std::string_view answer) {
    const auto json = ReadJson(answer);
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<BookingInterface::Cinema> cinemaList;
    std::vector<int> seen;
    for (const Json& item : *json) {
        int cinemaId = 0;
        if (!ReadWhole(item, "cinema_id", cinemaId)) return std::nullopt;
        if (std::find(seen.begin(), seen.end(), cinemaId) != seen.end()) continue;
        const Json* about = Member(item, "cinemas");
        BookingInterface::Cinema cinema;
        if (!about || !ReadWhole(*about, "id", cinema.id) || !ReadText(*about, "name", cinema.name) ||
            !ReadOptionalWhole(*about, "city_id", cinema.cityID) ||
            !ReadOptionalText(*about, "city_name", cinema.cityName) ||
            !ReadOptionalText(*about, "address", cinema.address) || !ReadOptionalText(*about, "phone", cinema.phone) ||
            !ReadOptionalText(*about, "email", cinema.email))
            return std::nullopt;
        seen.push_back(cinemaId);
        cinemaList.push_back(std::move(cinema));
    }
    for (const Json& item : *json) {
        BookingInterface::Screen screen;
        if (!ReadOptionalWhole(item, "id", screen.id) || !ReadOptionalText(item, "screen", screen.screen) ||
            !ReadOptionalWhole(item, "movie_id", screen.movieID) || !ReadWhole(item, "cinema_id", screen.cinemaID))
            return std::nullopt;
        const Json* times = Member(item, "showtimes");
        if (times && !times->is_array()) return std::nullopt;
        for (const Json& time : times ? *times : Json::array()) {
            BookingInterface::ShowTime show;
            if (!time.is_object() || !ReadOptionalWhole(time, "id", show.id) ||
                !ReadOptionalWhole(time, "show_id", show.showID) ||
                !ReadOptionalWhole(time, "movie_id", show.movieID) || !ReadText(time, "showtime", show.showTime) ||
                !ReadText(time, "date_start", show.dateStart) || !ReadOptionalText(time, "date_end", show.dateEnd) ||
                !ReadText(time, "api_unique_show_id", show.apiUniqueShowID))
                return std::nullopt;
            screen.showsList.push_back(std::move(show));
        }
        const auto at = std::find(seen.begin(), seen.end(), screen.cinemaID) - seen.begin();
        cinemaList[static_cast<size_t>(at)].screensList.push_back(std::move(screen));
    }
    return cinemaList;
}

std::optional<SeatsAnswer> ReadSeats(std::string_view answer) {
    const auto json = ReadJson(answer);
    if (!json) return std::nullopt;
    const Json* available = Member(*json, "availableSeats");
    const Json* plan = Member(*json, "seatPlan");
    const Json* all = Member(*json, "allSeats");
    if (!available || !plan || !all || all->is_null() || !available->is_array() || !plan->is_array())
        return std::nullopt;
    SeatsAnswer seats;
    for (const Json& item : *available) {
        auto seat = ReadSeat(item);
        if (!seat) return std::nullopt;
        seats.dataArray.push_back(std::move(*seat));
    }
    for (const Json& row : *plan) seats.seatPlan.push_back(row.is_string() ? row.get<std::string>() : row.dump());
    return seats;
}

SeatData FindAndAddSeat(std::string_view seatString, const std::vector<SeatData>& dataArray) {
    if (const auto code = RowAndNumber(seatString)) {
        for (const SeatData& seat : dataArray) {
            if (seat.rowname == code->first && seat.seatno == code->second) {
                SeatData found = seat;
                found.inGameSeatStatus = BookingInterface::kFree;
                return found;
            }
        }
    }
    return AddUnAvailableSeat(seatString);
}

SeatData AddUnAvailableSeat(std::string_view seatString) {
    SeatData seat;
    if (const auto code = RowAndNumber(seatString)) {
        seat.rowname = code->first;
        seat.seatno = code->second;
    }
    seat.completeseatno = "*-*-*-" + seat.rowname + "-" + seat.seatno;
    seat.inGameSeatStatus = BookingInterface::kTaken;
    return seat;
}

SeatData AddEmptySeat() { return SeatData{}; }

std::optional<SeatGrid> PopulateSeatsGrid(const SeatsAnswer& seats) {
    SeatGrid grid;
    for (const std::string& rowText : seats.seatPlan) {
        auto& row = grid.emplace_back();
        for (const std::string& token : Split(rowText, 'a')) {
            const size_t bracket = token.find(']');
            if (Contains(token, "]_") || Contains(token, "[")) {
                const std::string_view code = SeatCode(token);
                if (!RowAndNumber(code)) return std::nullopt;
                row.push_back(FindAndAddSeat(code, seats.dataArray));
                if (Contains(token, "]_")) {
                    const size_t next = token.find(']', bracket + 1);
                    row.insert(row.end(), (next == std::string::npos ? token.size() : next) - bracket - 1,
                               AddEmptySeat());
                }
            } else if (Contains(token, "_") && !Contains(token, "]")) {
                row.insert(row.end(), token.size(), AddEmptySeat());
            }
        }
    }
    if (grid.empty() || grid.front().empty()) return std::nullopt;
    for (const auto& row : grid) {
        if (row.size() < grid.front().size()) return std::nullopt;
    }
    return grid;
}

std::string GetValidRowName(const SeatGrid& grid, size_t row) {
    if (row >= grid.size()) return {};
    for (const SeatData& seat : grid[row]) {
        if (!seat.rowname.empty()) return seat.rowname;
    }
    return {};
}

std::optional<HoldAnswer> ReadHold(std::string_view answer) {
    const auto json = ReadJson(answer);
    if (!json) return std::nullopt;
    const Json* data = Member(*json, "data");
    if (!data || !data->is_object()) return std::nullopt;
    HoldAnswer hold;
    if (!ReadText(*data, "STATUS", hold.status)) return std::nullopt;
    std::string text;
    if (ReadText(*data, "InternalOrderId", text)) hold.internalOrderId = text;
    if (ReadText(*data, "Message", text)) hold.message = text;
    return hold;
}

std::optional<int> ReadOrderId(std::string_view answer) {
    const auto json = ReadJson(answer);
    int id = 0;
    if (!json || !ReadWhole(*json, "orderId", id)) return std::nullopt;
    return id;
}

}  // namespace korvane
