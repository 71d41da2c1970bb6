#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Macros.h"

/// Gives an enumeration the names by which content, saves and the driver know its values. Write it in the
/// enumeration's namespace:
///
///     KORVANE_ENUM(EnemyAI::EnemyState, Idle, Attack, LookAround);
#define KORVANE_ENUM(Type, ...)                                                                           \
    [[maybe_unused]] inline const ::korvane::EnumTable<Type>& KorvaneEnumTable(Type) {                    \
        using Self = Type;                                                                                \
        static const ::korvane::EnumTable<Type> table{KORVANE_FOR_EACH(KORVANE_ENUM_ENTRY, __VA_ARGS__)}; \
        return table;                                                                                     \
    }                                                                                                     \
    static_assert(true)
#define KORVANE_ENUM_ENTRY(name) {Self::name, #name},

namespace korvane {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
using EnumTable = std::vector<EnumEntry<E>>;

template <class E>
concept NamedEnum = requires(E value) {
    KorvaneEnumTable(value);
};

template <NamedEnum E>
const EnumTable<E>& EnumEntries() {
    return KorvaneEnumTable(E{});
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace korvane
