#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace korvane::drive {

/// Calls `visit` for every object of the scene, inactive ones too, parents first.
void ForEachObject(const std::function<void(SceneObject&)>& visit);

/// By name, or by a name and the path of children below it; an active object before an inactive one.
/// Throws a `Fault` when there is none.
SceneObject& RequireObject(std::string_view path);

/// The component that "Component" or "Object/Path:Component" names; without a path, the first live one.
Component& RequireComponent(std::string_view address);

/// Lets the values typed into the driver name any object of the scene.
class SceneContext : public FieldContext {
public:
    SceneObject& Link(std::string_view path) override { return RequireObject(path); }
    bool Need(const std::string& path) override;
};

}  // namespace korvane::drive
