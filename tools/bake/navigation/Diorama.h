#pragma once

#include <string_view>
#include <vector>

#include "bake/core/Job.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace korvane::bake {

/// A scene that stands still: an engine of its own with the scene's objects, and of their components only those that
/// give it shape and ways. There is one at a time.
class Diorama {
public:
    Diorama(Job& job, Blueprint scene);

    static bool Keeps(std::string_view componentType);

    /// In the blueprint's order.
    const std::vector<SceneObject*>& Objects() const { return objects; }

private:
    Engine engine;
    std::vector<SceneObject*> objects;
};

}  // namespace korvane::bake
