#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace korvane {

class FieldContext;

/// One registered field of a component or a record.
struct FieldInfo {
    std::string_view name;
    const std::type_info* type;
    /// Where the field lies in its owner, which is a `Component*` for a component and the struct itself for a record.
    void* (*locate)(void* owner);
    void (*read)(void* field, const Json& value, FieldContext& context);
    Json (*write)(const void* field);

    void Set(void* owner, const Json& value, FieldContext& context) const { read(locate(owner), value, context); }
    Json Get(void* owner) const { return write(locate(owner)); }
    /// The field itself if it is a `T`, for those who write it every frame.
    template <class T>
    T* Address(Component& owner) const {
        return *type == typeid(T) ? static_cast<T*>(locate(&owner)) : nullptr;
    }
};

/// An operation with its arguments. Answers its result, or null when it has none that can be shown.
using BoundOperation = std::function<Json(Component&)>;

struct OperationInfo {
    std::string_view name;
    int parameterCount;
    /// Reads as many arguments as there are parameters; the caller has counted them.
    BoundOperation (*read)(std::span<const Json> arguments, FieldContext& context);

    /// Throws a `Fault` when the arguments do not fit.
    BoundOperation Bind(std::span<const Json> arguments, FieldContext& context) const;
};

/// All that content, the baker and the driver know of a component; declared with `KORVANE_COMPONENT`.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    /// The engine's own components (colliders, sources, widgets) are created and enabled before the game's.
    bool builtIn;
    uint32_t callbacks;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    bool Has(Callback callback) const { return (callbacks >> static_cast<int>(callback)) & 1; }

    // Find answers null for an unknown name. Require throws a `Fault` that suggests a near one.
    const FieldInfo* FindField(std::string_view field) const;
    const FieldInfo& RequireField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    const OperationInfo& RequireOperation(std::string_view operation) const;
    static const ComponentType* Find(std::string_view name);
    static const ComponentType& Require(std::string_view name);

    /// By name.
    static std::vector<const ComponentType*> All();
    static bool Register(const ComponentType& type);
};

/// The first component of exactly this type on `object`.
Component* ComponentOf(const SceneObject& object, const ComponentType& type);

}  // namespace korvane
