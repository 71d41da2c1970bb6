#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"
#include "platform/core/List.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"

namespace korvane {

/// What a field needs from its surroundings while it is read. The loader, the baker and the driver each have their
/// own; this one suits values that refer to no object.
class FieldContext {
public:
    virtual ~FieldContext() = default;

    /// The object that `path` names. Throws a `Fault` when there is none.
    virtual SceneObject& Link(std::string_view path);
    /// The closest object of the same file that carries a `type`, if any does.
    virtual SceneObject* Nearest(const ComponentType&) { return nullptr; }
    /// Notes that the asset at `path` is needed. Answers whether it may be loaded now.
    virtual bool Need(const std::string& /*path*/) { return false; }
};

/// How a type is read from content and shown by the driver. `Read` throws a `Fault` that says what it expected.
/// Specialise it for a new type; for a struct of fields use `KORVANE_RECORD`.
template <class T>
struct FieldCodec;

template <class T>
void ReadField(T& field, const Json& value, FieldContext& context) {
    FieldCodec<T>::Read(field, value, context);
}

template <class T>
Json WriteField(const T& field) {
    return FieldCodec<T>::Write(field);
}

/// Reads a value that refers to no object.
template <class T>
T FromJson(const Json& value) {
    FieldContext context;
    T result{};
    ReadField(result, value, context);
    return result;
}

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found);
/// " Did you mean X?" when one of `known` is close to `name`, else nothing.
std::string SuggestionFor(std::string_view name, const std::vector<std::string_view>& known);

/// Declares a codec whose two functions are defined in a source file.
#define KORVANE_FIELD_CODEC(Type)                                                \
    template <>                                                                  \
    struct FieldCodec<Type> {                                                    \
        static void Read(Type& field, const Json& value, FieldContext& context); \
        static Json Write(const Type& field);                                    \
    }

KORVANE_FIELD_CODEC(bool);
KORVANE_FIELD_CODEC(int);
KORVANE_FIELD_CODEC(int64_t);
KORVANE_FIELD_CODEC(float);
KORVANE_FIELD_CODEC(double);
KORVANE_FIELD_CODEC(std::string);
KORVANE_FIELD_CODEC(Json);
KORVANE_FIELD_CODEC(Vec2);  // [x, y], or one number for both; likewise the next two
KORVANE_FIELD_CODEC(Vec3);
KORVANE_FIELD_CODEC(Vec4);
KORVANE_FIELD_CODEC(Quat);       // [pitch, yaw, roll], or the yaw alone
KORVANE_FIELD_CODEC(Color);      // "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1
KORVANE_FIELD_CODEC(Rect);       // [x, y, width, height]
KORVANE_FIELD_CODEC(LayerMask);  // [10, 19], all, or {except: [10]}
KORVANE_FIELD_CODEC(Ref<SceneObject>);

namespace detail {

size_t ReadChoice(const Json& value, const std::vector<std::string_view>& names);
const Json& RequireList(const Json& value);
const Json& RequireMap(const Json& value);
[[noreturn]] void ThrowLacksComponent(const SceneObject& object, const std::type_info& type);

}  // namespace detail

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(E& field, const Json& value, FieldContext&) {
        std::vector<std::string_view> names;
        for (const auto& entry : EnumEntries<E>()) names.push_back(entry.name);
        field = EnumEntries<E>()[detail::ReadChoice(value, names)].value;
    }
    static Json Write(E field) { return WriteField(std::string(NameOf(field))); }
};

/// Written as the name or path of the object that carries the component.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& field, const Json& value, FieldContext& context) {
        Ref<SceneObject> object;
        ReadField(object, value, context);
        field = object ? object->Get<T>() : nullptr;
        if (object && !field) detail::ThrowLacksComponent(*object, typeid(T));
    }
    static Json Write(const Ref<T>& field) { return WriteField(field ? Ref(field->Object()) : Ref<SceneObject>()); }
};

template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& field, const Json& value, FieldContext& context) {
        field = Asset<T>(value.is_null() ? "" : FromJson<std::string>(value));
        [[maybe_unused]] const bool mayLoad = field && context.Need(Asset<T>::PathOf(field.Name()));
        if constexpr (requires { T::kPreload; }) {
            if (mayLoad) field.Shared();
        }
    }
    static Json Write(const Asset<T>& field) { return WriteField(field.Name()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Json& value, FieldContext& context) {
        field.clear();
        for (const Json& element : detail::RequireList(value)) {
            T item{};
            ReadField(item, element, context);
            field.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& field) {
        Json list = Json::array();
        for (const T& item : field) list.push_back(WriteField(item));
        return list;
    }
};

template <class T>
struct FieldCodec<List<T>> : FieldCodec<std::vector<T>> {};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const Json& value, FieldContext& context) {
        if (detail::RequireList(value).size() != N) ThrowExpected(fmt::format("a list of {}", N), value);
        for (size_t i = 0; i < N; ++i) ReadField(field[i], value[i], context);
    }
    static Json Write(const std::array<T, N>& field) { return WriteField(std::vector<T>(field.begin(), field.end())); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Json& value, FieldContext& context) {
        field.reset();
        if (!value.is_null()) ReadField(field.emplace(), value, context);
    }
    static Json Write(const std::optional<T>& field) { return field ? WriteField(*field) : Json(); }
};

/// Keyed by a string or a named enumeration.
template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& field, const Json& value, FieldContext& context) {
        field.clear();
        for (const auto& entry : detail::RequireMap(value).items()) {
            ReadField(field[FromJson<Key>(entry.key())], entry.value(), context);
        }
    }
    static Json Write(const std::map<Key, T, Order>& field) {
        Json map = Json::object();
        for (const auto& [key, item] : field) map[FromJson<std::string>(WriteField(key))] = WriteField(item);
        return map;
    }
};

}  // namespace korvane
