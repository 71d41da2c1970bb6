/*
 * Converts JSON values to typed fields and back, and words the faults for values that do not fit.
 * Each codec checks the kind of value before it stores it, and the vector, colour and mask codecs
 * share the helpers at the top or call other codecs through `FromJson`. What is written can differ
 * in form from what was read, since shorthand such as a lone number or a hex colour comes back as
 * a list. Object references are resolved by the context that the caller passes in.
 */
#include "platform/scene/Fields.h"

#include <cxxabi.h>

#include <charconv>
#include <numeric>

#include "platform/core/Strings.h"

namespace korvane {
namespace {

// Broken UTF-8 is replaced instead of throwing, so that a message about a bad value can still be
// built.
std::string Shown(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Counts the insertions, deletions and replacements that turn `a` into `b`, keeping one row of the
// usual table. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, and the answer is the last
// entry, 1.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            // Here `row[j]` is still the entry above, `row[j - 1]` is already the new one to the
            // left, and `diagonal` is the old one above left. The exchange below saves the old
            // entry before it is overwritten.
            const size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])});
            diagonal = std::exchange(row[j], best);
        }
    }
    return row.back();
}

template <class Vector>
Vector ReadVector(const Json& value) {
    // One number fills every component: 2 becomes (2, 2, 2) in a `Vec3`.
    if (value.is_number()) return Vector(FromJson<float>(value));
    if (!value.is_array() || std::ssize(value) != Vector::length()) {
        ThrowExpected(fmt::format("{} numbers", Vector::length()), value);
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = FromJson<float>(value[i]);
    return vector;
}

template <class Vector>
Json WriteVector(Vector vector) {
    Json list = Json::array();
    for (int i = 0; i < Vector::length(); ++i) list.push_back(WriteField(vector[i]));
    return list;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Parsing must reach the end of the text, which refuses "#12g456". At most eight digits get
    // here, so 32 bits are enough.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits carry no alpha, so they move up a byte and get an opaque one: d7be29 becomes
    // d7be29ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color::Rgb(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace

SceneObject& FieldContext::Link(std::string_view path) { throw Fault("there is no object \"{}\"", path); }

void ThrowExpected(std::string_view expected, const Json& found) {
    throw Fault("expected {}, found {:.80}", expected, found.is_null() ? "nothing" : Shown(found));
}

std::string SuggestionFor(std::string_view name, const std::vector<std::string_view>& known) {
    // Both names are lowered, so a difference in case alone costs nothing.
    const auto distance = [&](std::string_view other) { return EditDistance(ToLower(name), ToLower(other)); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // Longer names may be further off: 2 letters allow 1 edit, and 6 letters allow 3. With no
    // known names there is no nearest one to measure.
    const bool close = nearest != known.end() && distance(*nearest) <= name.size() / 3 + 1;
    return close ? fmt::format(" Did you mean \"{}\"?", *nearest) : "";
}

size_t detail::ReadChoice(const Json& value, const std::vector<std::string_view>& names) {
    // A value that is not a string counts as not found, and so gets the same message with the list
    // of choices. The answer is an index into `names`, which the enum codec uses for its entries
    // in the same order.
    const auto found = value.is_string() ? std::ranges::find(names, value.get<std::string>()) : names.end();
    if (found == names.end()) ThrowExpected("one of " + Join({names.begin(), names.end()}, ", "), value);
    return found - names.begin();
}

const Json& detail::RequireList(const Json& value) {
    if (!value.is_array()) ThrowExpected("a list", value);
    return value;
}

const Json& detail::RequireMap(const Json& value) {
    if (!value.is_object()) ThrowExpected("a map", value);
    return value;
}

void detail::ThrowLacksComponent(const SceneObject& object, const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw Fault("\"{}\" carries no {}", object.FullPath(), Replace(name.get(), "korvane::", ""));
}

void FieldCodec<bool>::Read(bool& field, const Json& value, FieldContext&) {
    if (!value.is_boolean()) ThrowExpected("true or false", value);
    field = value.get<bool>();
}
Json FieldCodec<bool>::Write(const bool& field) { return field; }

void FieldCodec<int>::Read(int& field, const Json& value, FieldContext&) {
    // Whole numbers with a decimal point pass, so 3.0 is read as 3, while 3.5 is refused because
    // truncation changes it.
    if (!value.is_number() || TruncateToInt(value.get<double>()) != value.get<double>()) {
        ThrowExpected("a whole number", value);
    }
    field = TruncateToInt(value.get<double>());
}
Json FieldCodec<int>::Write(const int& field) { return field; }

void FieldCodec<int64_t>::Read(int64_t& field, const Json& value, FieldContext&) {
    // Stricter than for `int`: 3.0 is refused. The value does not pass through a double, which
    // would lose digits beyond 2^53.
    if (!value.is_number_integer()) ThrowExpected("a whole number", value);
    field = value.get<int64_t>();
}
Json FieldCodec<int64_t>::Write(const int64_t& field) { return field; }

void FieldCodec<float>::Read(float& field, const Json& value, FieldContext&) {
    const auto number = FromJson<double>(value);
    // Tested as a double before the cast, so 1e39 throws instead of overflowing. The negated
    // comparison also refuses NaN.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) ThrowExpected("a smaller number", value);
    field = static_cast<float>(number);
}
// By way of its shortest text, so that 0.1f shows as 0.1.
Json FieldCodec<float>::Write(const float& field) { return ParseDouble(fmt::format("{}", field)).value_or(field); }

void FieldCodec<double>::Read(double& field, const Json& value, FieldContext&) {
    if (!value.is_number()) ThrowExpected("a number", value);
    field = value.get<double>();
}
Json FieldCodec<double>::Write(const double& field) { return field; }

void FieldCodec<std::string>::Read(std::string& field, const Json& value, FieldContext&) {
    if (!value.is_string() && !value.is_number()) ThrowExpected("a text", value);
    // A bare number is taken as its JSON text, so an unquoted 12 gives "12".
    field = value.is_string() ? value.get<std::string>() : Shown(value);
}
Json FieldCodec<std::string>::Write(const std::string& field) { return field; }

void FieldCodec<Json>::Read(Json& field, const Json& value, FieldContext&) { field = value; }
Json FieldCodec<Json>::Write(const Json& field) { return field; }

void FieldCodec<Vec2>::Read(Vec2& field, const Json& value, FieldContext&) { field = ReadVector<Vec2>(value); }
Json FieldCodec<Vec2>::Write(const Vec2& field) { return WriteVector(field); }

void FieldCodec<Vec3>::Read(Vec3& field, const Json& value, FieldContext&) { field = ReadVector<Vec3>(value); }
Json FieldCodec<Vec3>::Write(const Vec3& field) { return WriteVector(field); }

void FieldCodec<Vec4>::Read(Vec4& field, const Json& value, FieldContext&) { field = ReadVector<Vec4>(value); }
Json FieldCodec<Vec4>::Write(const Vec4& field) { return WriteVector(field); }

void FieldCodec<Quat>::Read(Quat& field, const Json& value, FieldContext&) {
    field = value.is_number() ? Euler(0, FromJson<float>(value), 0) : Euler(ReadVector<Vec3>(value));
}
// Written as three angles even if it was read from a yaw alone.
Json FieldCodec<Quat>::Write(const Quat& field) { return WriteVector(EulerAngles(field)); }

void FieldCodec<Color>::Read(Color& field, const Json& value, FieldContext&) {
    if (value.is_array()) {
        // Three numbers get an alpha of 1. Any other count goes to the `Vec4` reader, which throws
        // unless there are four.
        const Vec4 channels = value.size() == 3 ? Vec4(ReadVector<Vec3>(value), 1) : ReadVector<Vec4>(value);
        field = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto color = value.is_string() ? ParseHexColor(value.get_ref<const std::string&>()) : std::nullopt;
    if (!color) ThrowExpected("a colour such as \"#d7be29\" (in quotes)", value);
    field = *color;
}
Json FieldCodec<Color>::Write(const Color& field) { return WriteVector(field.ToVec4()); }

void FieldCodec<Rect>::Read(Rect& field, const Json& value, FieldContext&) {
    const auto numbers = FromJson<std::array<float, 4>>(value);
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
// Minimum corner and size, in the order that `Read` takes its four numbers.
Json FieldCodec<Rect>::Write(const Rect& field) { return WriteVector(Vec4{field.Min(), field.Size()}); }

void FieldCodec<LayerMask>::Read(LayerMask& field, const Json& value, FieldContext&) {
    if (value == "all") {
        field = LayerMask::All();
    } else if (value.is_object() && value.size() == 1 && value.contains("except")) {
        // The excluded part is read as a mask in its own right and then inverted: {except: [10]}
        // gives every layer but 10.
        field = ~FromJson<LayerMask>(value["except"]);
    } else {
        // Cleared first because the loop adds to the field; a layer listed twice changes nothing.
        field = {};
        for (const int layer : FromJson<std::vector<int>>(value)) {
            // The range is checked before a mask is made from the number.
            if (layer < 0 || layer >= kLayerCount) ThrowExpected("layers from 0 to 31", value);
            field = field | LayerMask{layer};
        }
    }
}

// Lists the layers one by one in ascending order, also for a mask that was read as "all" or
// "except".
Json FieldCodec<LayerMask>::Write(const LayerMask& field) {
    Json list = Json::array();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (field.Has(layer)) list.push_back(layer);
    }
    return list;
}

void FieldCodec<Ref<SceneObject>>::Read(Ref<SceneObject>& field, const Json& value, FieldContext& context) {
    // Null empties the reference. Any other value must be a string, and `Link` throws when it
    // names no object.
    field = value.is_null() ? nullptr : &context.Link(FromJson<std::string>(value));
}
Json FieldCodec<Ref<SceneObject>>::Write(const Ref<SceneObject>& field) {
    // An empty reference becomes null, which `Read` turns back into an empty one.
    return field ? Json(field->FullPath()) : Json();
}

}  // namespace korvane
