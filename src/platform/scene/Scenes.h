#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"

namespace korvane {

namespace Scenes {

/// The scene changes at the end of the frame; the last request wins. Throws a `Fault` when there is no such scene.
void Load(std::string_view name);
/// By its place in content/scene-order.yaml.
void Load(int index);
void Reload();
bool Exists(std::string_view name);
bool IsLoadPending();

/// Empty before the first scene.
const std::string& CurrentName();
/// -1 for a scene that has no place in the order.
int CurrentIndex();
/// Wall-clock time that the last change took, up to and with the last `OnStart`.
float LastLoadMilliseconds();
/// Scene changes since the engine started.
int LoadCount();

const List<SceneObject*>& Roots();
int ObjectCount();

/// Raised when the old scene's objects are gone, before the new one is built.
Signal<>& Unloaded();
/// Raised after the new scene's last `OnCreate`, before its first `OnStart`.
Signal<>& Loaded();

}  // namespace Scenes

// Searches see active objects only, oldest first, through indexes.

/// By name, or by a name and the path of children below it: "Player/Weapon Camera".
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// The components of exactly this type on active objects, enabled or not. Copy the list before changing the scene.
const std::vector<Component*>& ComponentsOfType(const ComponentType& type);

template <class T>
Ref<T> FindComponent() {
    const auto& all = ComponentsOfType(TypeOf<T>());
    return all.empty() ? nullptr : static_cast<T*>(all.front());
}

template <class T>
List<Ref<T>> FindComponents() {
    List<Ref<T>> found;
    for (Component* component : ComponentsOfType(TypeOf<T>())) found.emplace_back(static_cast<T*>(component));
    return found;
}

}  // namespace korvane
