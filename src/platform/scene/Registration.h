/*
 * Turns lists of member names into tables of functions, with which code that holds only a
 * `Component&` or a `void*` can read and set fields and call operations. The macros pass each name
 * on as a member pointer in a template argument, and the templates below work out its type and
 * wrap it in a `FieldInfo` or an `OperationInfo`. `TypeOf<Type>()` builds its `ComponentType`
 * once, on the first call; the static constant beside it registers the type during static
 * initialisation. Records share the field half through `FieldCodec`.
 */
#pragma once

#include <tuple>
#include <type_traits>

#include "platform/core/Global.h"
#include "platform/core/Macros.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"

#ifndef KORVANE_BUILDING_ENGINE
// Ends up as `kBuiltIn` in `Describe`. `Scene::Wake` creates and enables the built-in components
// before the others, so the value affects the order of callbacks.
#define KORVANE_BUILDING_ENGINE false
#endif

/// Declares, once and beside its code, the public fields that content may set and the public operations that controls,
/// animation events, messages and the driver may call. Write it in the `korvane` namespace of the source file:
///
///     KORVANE_COMPONENT(MedicBoxScript, FIELDS(healthToAdd, pickupSound), OPERATIONS(PickUpItem));
///
/// Either list may be left out. Inherited and class-wide members (a `Global` too) may be listed. An operation is not
/// overloaded, and takes types that fields may have; one that returns a `Routine` is started.
#define KORVANE_COMPONENT(Type, ...)                                                           \
    template <>                                                                                \
    const ComponentType& TypeOf<Type>() {                                                      \
        using Self = Type;                                                                     \
        using Owner [[maybe_unused]] = Component;                                              \
        static const ComponentType type =                                                      \
            detail::Describe<Self, KORVANE_BUILDING_ENGINE>(#Type __VA_OPT__(, ) __VA_ARGS__); \
        return type;                                                                           \
    }                                                                                          \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = ComponentType::Register(TypeOf<Type>())

/// Lets a plain struct be a field, written in content as a map. Write it in the `korvane` namespace, before its use:
///
///     KORVANE_RECORD(EnemyAI::GrenadeConfig, FIELDS(grenadeEnabled, throwTime));
#define KORVANE_RECORD(Type, fields)                                                                                \
    template <>                                                                                                     \
    struct FieldCodec<Type> {                                                                                       \
        using Self = Type;                                                                                          \
        using Owner = Type;                                                                                         \
        static const detail::FieldList& Fields() {                                                                  \
            static const detail::FieldList list = fields;                                                           \
            return list;                                                                                            \
        }                                                                                                           \
        static void Read(Type& record, const Json& value, FieldContext& context) {                                  \
            detail::ReadRecord(#Type, Fields(), &record, value, context);                                           \
        }                                                                                                           \
        static Json Write(const Type& record) { return detail::WriteRecord(Fields(), const_cast<Type*>(&record)); } \
    }

// Works only where `Self` and `Owner` are declared, as in the two macros above. Each expanded item
// brings its own trailing comma, which a braced list allows after the last one too.
#define FIELDS(...) (detail::FieldList{KORVANE_FOR_EACH(KORVANE_FIELD, __VA_ARGS__)})
#define OPERATIONS(...) (detail::OperationList{KORVANE_FOR_EACH(KORVANE_OPERATION, __VA_ARGS__)})
#define KORVANE_FIELD(name) detail::DescribeField<Self, Owner, &Self::name>(#name),
// The pointer is given twice: as a template argument, so that the call is fixed at compile time,
// and as a function argument, from which the parameter types are deduced.
#define KORVANE_OPERATION(name) detail::DescribeOperation<Self, &Self::name>(#name, &Self::name),

namespace korvane::detail {

using FieldList = std::vector<FieldInfo>;
using OperationList = std::vector<OperationInfo>;

void ReadRecord(std::string_view name, const FieldList& fields, void* record, const Json& value, FieldContext& context);
Json WriteRecord(const FieldList& fields, void* record);

// Fields

template <class T>
T& Unwrap(T& field) {
    return field;
}

// Being the more specialised overload, this one is chosen for a `Global`, so that the field
// described is the object inside it.
template <class T>
T& Unwrap(Global<T>& field) {
    return *field;
}

// `Owner` must be the very type whose address became the `void*`: `Component` for components, the
// record itself for records. Casting straight from `void*` to `Self` would skip the pointer
// adjustment that a base class may need. For a class-wide member `kMember` is an ordinary pointer,
// and the owner is ignored.
template <class Self, class Owner, auto kMember>
auto& FieldIn([[maybe_unused]] void* owner) {
    if constexpr (std::is_member_object_pointer_v<decltype(kMember)>) {
        return static_cast<Self*>(static_cast<Owner*>(owner))->*kMember;
    } else {
        return Unwrap(*kMember);
    }
}

// The lambdas capture nothing, so they convert to plain function pointers. Their `void*` must come
// from `locate`, which returns the address of a `T`.
template <class T>
constexpr FieldInfo FieldOfType(std::string_view name, void* (*locate)(void*)) {
    return {name, &typeid(T), locate,
            [](void* field, const Json& value, FieldContext& context) {
                ReadField(*static_cast<T*>(field), value, context);
            },
            [](const void* field) { return WriteField(*static_cast<const T*>(field)); }};
}

// The null owner is never used, since `decltype` does not evaluate its operand. For a
// `Global<float>` member, `Field` is `float`.
template <class Self, class Owner, auto kMember>
constexpr FieldInfo DescribeField(std::string_view name) {
    using Field = std::remove_reference_t<decltype(FieldIn<Self, Owner, kMember>(nullptr))>;
    return FieldOfType<Field>(name, [](void* owner) -> void* { return &FieldIn<Self, Owner, kMember>(owner); });
}

// Operations

template <class T>
concept Showable = (std::is_arithmetic_v<T> && requires { sizeof(FieldCodec<T>); }) ||
                   (std::is_same_v<T, std::string> || std::is_same_v<T, Vec3> || NamedEnum<T>);

// Calls the operation once and turns its result into what the caller gets: a showable value as
// Json, a `Routine` started on the component, and anything else dropped. The last two return an
// empty Json. `component` must really be a `Self`, as the cast is unchecked.
template <class Self, auto kOperation, class... Arguments>
Json Perform(Component& component, const Arguments&... arguments) {
    const auto call = [&] {
        if constexpr (std::is_member_function_pointer_v<decltype(kOperation)>) {
            return (static_cast<Self&>(component).*kOperation)(arguments...);
        } else {
            return kOperation(arguments...);
        }
    };
    using Result = decltype(call());
    if constexpr (Showable<Result>) {
        return WriteField(call());
    } else if constexpr (std::is_same_v<Result, Routine>) {
        component.Start(call());
    } else {
        call();
    }
    return {};
}

// Reads the values once, up front, and returns a closure with its own copies, so it can outlive
// `values` and be called repeatedly.
template <class... Arguments>
BoundOperation ReadArguments(Json (*perform)(Component&, const Arguments&...), std::span<const Json> values,
                             FieldContext& context) {
    std::tuple<Arguments...> arguments;
    // There must be at least one value for each argument; an operation without arguments leaves
    // `next` unused.
    [[maybe_unused]] auto next = values.begin();
    // A fold over the comma runs from left to right, which is what pairs the first value with the
    // first argument.
    std::apply([&](auto&... argument) { (ReadField(argument, *next++, context), ...); }, arguments);
    return [perform, arguments](Component& component) {
        return std::apply([&](const auto&... argument) { return perform(component, argument...); }, arguments);
    };
}

template <class Self, auto kOperation, class... Arguments>
constexpr OperationInfo OperationTaking(std::string_view name) {
    return {name, sizeof...(Arguments), [](std::span<const Json> values, FieldContext& context) {
                return ReadArguments<Arguments...>(&Perform<Self, kOperation, Arguments...>, values, context);
            }};
}

// `Class` is deduced apart from `Self` because a pointer to an inherited member names the base
// class. Stripping references and const makes `const std::string&` a `std::string`, which the
// argument tuple can own.
template <class Self, auto kOperation, class Result, class Class, class... Parameters>
constexpr OperationInfo DescribeOperation(std::string_view name, Result (Class::*)(Parameters...)) {
    return OperationTaking<Self, kOperation, std::remove_cvref_t<Parameters>...>(name);
}

// A const member function has a pointer type of its own, which the overload above does not match.
template <class Self, auto kOperation, class Result, class Class, class... Parameters>
constexpr OperationInfo DescribeOperation(std::string_view name, Result (Class::*)(Parameters...) const) {
    return OperationTaking<Self, kOperation, std::remove_cvref_t<Parameters>...>(name);
}

template <class Self, auto kOperation, class Result, class... Parameters>
constexpr OperationInfo DescribeOperation(std::string_view name, Result (*)(Parameters...)) {
    return OperationTaking<Self, kOperation, std::remove_cvref_t<Parameters>...>(name);
}

// Components

/// An override is either private, and cannot be named here, or it is a member of another class than `Component`.
#define KORVANE_CALLBACK_BIT(name)                                                                   \
    | (requires { requires std::is_same_v<decltype(&T::On##name), decltype(&Component::On##name)>; } \
           ? 0u                                                                                      \
           : 1u << static_cast<int>(Callback::name))

// One bit for each callback that `T` or a base between it and `Component` overrides. If only
// `OnFrame` is overridden, `&T::OnFrame` has another type than `&Component::OnFrame` and sets its
// bit; the rest still have the type of `Component` and add 0. A callback whose bit is missing is
// not delivered by the frame lists.
template <class T>
constexpr uint32_t kCallbacksOf = 0u KORVANE_FOR_EACH(KORVANE_CALLBACK_BIT, PhysicsStep, Frame, LateFrame,
                                                      ImmediateDraw, Moved, TriggerEnter, TriggerStay, TriggerExit,
                                                      ContactEnter, ContactStay, ContactExit, ControllerHit);

template <class T, bool kBuiltIn>
ComponentType Describe(std::string_view name, FieldList fields = {}, OperationList operations = {}) {
    const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return {name, make, kBuiltIn, kCallbacksOf<T>, std::move(fields), std::move(operations)};
}

// Lets `OPERATIONS` follow the name directly when there are no `FIELDS`.
template <class T, bool kBuiltIn>
ComponentType Describe(std::string_view name, OperationList operations) {
    return Describe<T, kBuiltIn>(name, {}, std::move(operations));
}

}  // namespace korvane::detail
