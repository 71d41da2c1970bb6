#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The active objects by name and by tag, and their components by type. Every list is kept oldest first.
class SceneIndex {
public:
    void Add(SceneObject& object);
    void Remove(SceneObject& object);
    void Add(Component& component);
    void Remove(Component& component);

    const std::vector<SceneObject*>& Named(std::string_view name) const;
    const std::vector<SceneObject*>& Tagged(std::string_view tag) const;
    const std::vector<Component*>& OfType(const ComponentType& type) { return byType[&type]; }

private:
    StringMap<std::vector<SceneObject*>> byName;
    StringMap<std::vector<SceneObject*>> byTag;
    std::unordered_map<const ComponentType*, std::vector<Component*>> byType;
};

}  // namespace korvane
