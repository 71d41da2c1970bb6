#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentType.h"

namespace korvane {

/// A baked scene or template: its objects in file order, each after its parent.
struct Blueprint {
    static constexpr int32_t kNone = -1;

    struct Field {
        const FieldInfo* info;
        Json value;
    };

    struct Part {
        const ComponentType* type;
        bool enabled = true;
        std::vector<Field> fields;
        /// The baker has looked up every reference: these are the objects, in the order the fields ask for them.
        std::vector<int32_t> links;
    };

    struct Placement {
        int32_t parent = kNone;
        int32_t layer = 0;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };

    struct Object {
        std::string name;
        std::string tag;
        bool active = true;
        Placement placement;
        std::vector<Part> components;
    };

    std::vector<Object> objects;

    std::string Save() const;
    /// Throws a `Fault` when the bytes are damaged, or name a component or field that this program lacks.
    static Blueprint Load(std::string_view bytes);

    /// Sets the fields of the objects that `Scene::Build` made from this.
    void SetFields(const std::vector<SceneObject*>& built) const;
};

}  // namespace korvane
