/*
 * Keeps each list sorted by the serial of the object, which `Scene::Create` hands out in rising
 * order, so places are found by binary search. `Scene::MarkActive` adds and removes whole objects
 * with their components. Removal looks under the current name and tag, which must be those the
 * object was added under.
 */
#include "platform/scene/SceneIndex.h"

namespace korvane {
namespace {

using ObjectsByText = StringMap<std::vector<SceneObject*>>;

uint64_t Age(const SceneObject* object) { return object->Serial(); }
uint64_t Age(const Component* component) { return component->Object().Serial(); }

template <class T>
void Insert(std::vector<T*>& list, T& item) {
    // Goes after its equals, so components of one object keep the order they were added in: a new
    // 5 in {3, 5, 8} lands before the 8.
    list.insert(std::ranges::upper_bound(list, Age(&item), {}, [](T* other) { return Age(other); }), &item);
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    const auto peers = std::ranges::lower_bound(list, Age(&item), {}, [](T* other) { return Age(other); });
    // Searches from the first of equal age; an absent item changes nothing.
    if (const auto found = std::find(peers, list.end(), &item); found != list.end()) list.erase(found);
}

void Erase(ObjectsByText& index, const std::string& key, SceneObject& object) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    Erase(entry->second, object);
    // Drops spent keys, so passing names do not pile up.
    if (entry->second.empty()) index.erase(entry);
}

const std::vector<SceneObject*>& Lookup(const ObjectsByText& index, std::string_view key) {
    static const std::vector<SceneObject*> kNothing;
    const auto entry = index.find(key);
    return entry == index.end() ? kNothing : entry->second;
}

}  // namespace

void SceneIndex::Add(SceneObject& object) {
    Insert(byName[object.Name()], object);
    if (!object.Tag().empty()) Insert(byTag[object.Tag()], object);
    for (const auto& component : object.Components()) Add(*component);
}

void SceneIndex::Remove(SceneObject& object) {
    Erase(byName, object.Name(), object);
    Erase(byTag, object.Tag(), object);
    for (const auto& component : object.Components()) Remove(*component);
}

void SceneIndex::Add(Component& component) { Insert(byType[&component.Type()], component); }

void SceneIndex::Remove(Component& component) { Erase(byType[&component.Type()], component); }

const std::vector<SceneObject*>& SceneIndex::Named(std::string_view name) const { return Lookup(byName, name); }

const std::vector<SceneObject*>& SceneIndex::Tagged(std::string_view tag) const { return Lookup(byTag, tag); }

}  // namespace korvane
