/*
 * Gives game code one place to ask for scene changes and to look things up. Load requests and load
 * figures go to the scene loader, and searches read the scene's index. A search without a match
 * answers null or an empty list, while a bad scene number throws.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace korvane {

void Scenes::Load(std::string_view name) { theSceneLoader->Request(name); }

void Scenes::Load(int index) {
    const std::vector<std::string>& order = theSceneLoader->Order();
    if (index < 0 || index >= std::ssize(order)) throw Fault("there is no scene number {}", index);
    Load(order[index]);
}

void Scenes::Reload() { Load(CurrentName()); }
bool Scenes::Exists(std::string_view name) { return Assets::Exists(SceneLoader::PathOf(name)); }
bool Scenes::IsLoadPending() { return theSceneLoader->requested.has_value(); }
const std::string& Scenes::CurrentName() { return theSceneLoader->current; }

int Scenes::CurrentIndex() {
    const std::vector<std::string>& order = theSceneLoader->Order();
    const auto found = std::ranges::find(order, CurrentName());
    // A scene can be loaded by name without being listed, so a missing entry is a normal answer
    // here.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

float Scenes::LastLoadMilliseconds() { return theSceneLoader->lastLoadMilliseconds; }
int Scenes::LoadCount() { return theSceneLoader->loadCount; }
const List<SceneObject*>& Scenes::Roots() { return theScene->roots; }
int Scenes::ObjectCount() { return theScene->objectCount; }
Signal<>& Scenes::Unloaded() { return theSceneLoader->unloaded; }
Signal<>& Scenes::Loaded() { return theSceneLoader->loaded; }

Ref<SceneObject> FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    // "Player/Weapon Camera" looks up "Player" in the index, then walks the rest by child names.
    for (SceneObject* object : theScene->index.Named(path.substr(0, slash))) {
        if (slash == path.npos) return object;
        // `FindChild` also answers inactive objects, so the result is checked. If it is inactive,
        // the next object of the same first name gets its turn.
        if (const auto found = object->FindChild(path.substr(slash + 1)); found && found->IsActive()) return found;
    }
    return nullptr;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const auto& tagged = theScene->index.Tagged(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

List<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    const auto& tagged = theScene->index.Tagged(tag);
    return {tagged.begin(), tagged.end()};
}

const std::vector<Component*>& ComponentsOfType(const ComponentType& type) { return theScene->index.OfType(type); }

}  // namespace korvane
