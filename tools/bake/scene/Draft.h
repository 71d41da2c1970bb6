#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Job.h"
#include "platform/core/Macros.h"
#include "platform/core/Math.h"

/// Gives objects a further lower-case key:  KORVANE_EXPANDER("model", ExpandModel);
#define KORVANE_EXPANDER(key, expand)                                        \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = \
        ::korvane::bake::RegisterExpander(key, expand)

/// Runs over each scene and template once its tree is whole and on the ground:  KORVANE_SCENE_PASS(AddNavigation);
#define KORVANE_SCENE_PASS(pass) \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = ::korvane::bake::RegisterPass(pass)

namespace korvane::bake {

struct DraftComponent {
    std::string type;
    /// A map; its key `enabled` is the component's switch.
    Node fields;
};

/// An object of a scene or template that is being baked.
struct DraftObject {
    Node origin;
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    /// The `at` that left the height to the ground, until the object has been dropped.
    Node dropped;
    std::vector<DraftComponent> components;
    DraftObject* parent = nullptr;
    std::list<DraftObject> children;

    DraftObject& AddChild(std::string childName, const Node& childOrigin);
    /// Sets fields of the first component of this type, which is added if there is none.
    void Set(const std::string& type, const Node& fields);
    /// Adds a component even if there is one of its type.
    void Add(const std::string& type, const Node& fields);
    const DraftComponent* Find(std::string_view type) const;

    Mat4 WorldMatrix() const;
    /// Whether it and all above it are active.
    bool IsActive() const;
    /// This object, then all below it, in file order.
    void Visit(const std::function<void(DraftObject&)>& visit);
};

/// A scene or template that is being baked.
struct Draft {
    Job& job;
    /// The file's own keys.
    Node document;
    bool isScene = false;
    /// Holds the scene's top objects, or the template's one.
    DraftObject root;
    /// The height of the ground at a point of the world, once a place has said where its ground is.
    std::function<std::optional<float>(float x, float z)> ground;
    /// The top of each copy of a template, by `Node::Scope`.
    std::vector<DraftObject*> scopes;

    /// Applies the keys of an object's description: properties, expanders, components, overrides and children.
    void Apply(DraftObject& object, const Node& description);
    /// Adds a list of descriptions, with their `include`, `each` and `if`.
    void AddChildren(DraftObject& parent, const Node& descriptions);
    /// Reads `[x, y, z]`, where y may be `~` for the ground or `~1.5` for so far above it.
    Vec3 PointOnGround(const Node& point) const;
};

/// Expanders run in the order their keys are written, after the object's template and plain properties and before
/// its components, overrides and children.
using Expander = void (*)(Draft& draft, DraftObject& object, const Node& value);
using ScenePass = void (*)(Draft& draft);

bool RegisterExpander(std::string_view key, Expander expand);
bool RegisterPass(ScenePass pass);

/// Fills `draft` from a scene's `objects`, or from the description of one object, and drops things onto the ground.
/// The passes have not run yet.
void Expand(Draft& draft);

/// Checks the draft against the registered components and answers the bytes that the engine loads.
std::string Compile(Draft& draft);

}  // namespace korvane::bake
