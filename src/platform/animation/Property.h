#pragma once

#include <optional>
#include <span>

#include "platform/animation/Clip.h"
#include "platform/core/Ref.h"

namespace korvane {

class Component;
class SceneObject;
struct FieldInfo;

/// How many floats a field of this type is made of; 0 for a type that cannot be blended.
int NumberCountOf(const FieldInfo& field);

/// The thing in the scene that a track's address leads to. Writing does nothing once that is gone.
class Property {
public:
    /// Nothing when the target, or its component, is missing.
    static std::optional<Property> Find(SceneObject& root, const TrackAddress& address);

    Channel Kind() const { return channel; }

    // For a channel that is blended
    Vec4 Read() const;
    void Write(Vec4 value) const;

    // For one that is switched
    Json ReadChoice() const;
    void WriteChoice(const Json& value) const;

private:
    Channel channel = Channel::Position;
    Ref<SceneObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    std::span<float> numbers;
};

}  // namespace korvane
