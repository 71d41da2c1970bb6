/*
 * Converts between JSON text and values, reporting unusable input as nothing instead of throwing.
 */
#include "platform/storage/JsonReader.h"

namespace korvane {
namespace {

constexpr int kMaxDepth = 64;

struct TooDeep {};

}  // namespace

std::optional<Json> ReadJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing abandons the parse at once; returning false would only discard the value and
        // read on.
        if (depth > kMaxDepth) throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace korvane
