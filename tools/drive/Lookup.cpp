/*
 * Finds scene objects and components by the text typed into the driver, and throws when nothing
 * fits, so callers get a reference and never a null. RequireComponent splits off an object path
 * and leaves it to RequireObject. That tries FindObject first and then walks the whole scene
 * through ForEachObject.
 */
#include "drive/Lookup.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scenes.h"

namespace korvane::drive {
namespace {

void VisitTree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (SceneObject* child : object.Children()) VisitTree(*child, visit);
}

}  // namespace

void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    for (SceneObject* root : Scenes::Roots()) VisitTree(*root, visit);
}

SceneObject& RequireObject(std::string_view path) {
    Ref<SceneObject> found = FindObject(path);
    // The leading slash makes only whole names match: "Door/Handle" fits "House/Door/Handle" but
    // not "House/BackDoor/Handle".
    const std::string ending = "/" + std::string(path);
    ForEachObject([&](SceneObject& object) {
        // Once found is set the rest of the walk changes nothing, so the first match, parents
        // first, wins.
        if (!found && ending.ends_with(object.Name()) && ("/" + object.FullPath()).ends_with(ending)) found = object;
    });
    if (!found) throw Fault("There is no object '{}'", path);
    return *found;
}

Component& RequireComponent(std::string_view address) {
    // The last colon divides the address, so an object's name may contain colons itself.
    const size_t colon = address.rfind(':');
    if (colon != address.npos) {
        const SceneObject& object = RequireObject(address.substr(0, colon));
        const ComponentType& type = ComponentType::Require(address.substr(colon + 1));
        if (Component* component = ComponentOf(object, type)) return *component;
        throw Fault("'{}' has no {}", object.FullPath(), type.name);
    }
    const auto& candidates = ComponentsOfType(ComponentType::Require(address));
    if (candidates.empty()) throw Fault("No active object has a {}", address);
    // When no candidate is live, the first one is returned instead of a fault.
    const auto live = std::ranges::find_if(candidates, &Component::IsLive);
    return live == candidates.end() ? *candidates.front() : **live;
}

bool SceneContext::Need(const std::string& path) {
    if (!Assets::Exists(path)) throw Fault("There is no asset {}", path);
    return true;
}

}  // namespace korvane::drive
