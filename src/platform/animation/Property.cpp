/*
 * Resolves a track's address to an object, component or field, then reads and writes it. Blended
 * channels pass as a Vec4 through `Read` and `Write`, switched ones as JSON through `ReadChoice`
 * and `WriteChoice`. The writers check that their target still exists; the readers need it alive,
 * and the mixer calls them as soon as `Find` has succeeded.
 */
#include "platform/animation/Property.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"

namespace korvane {
namespace {

/// A path starts at any depth, so that a clip need not know how a model is wrapped.
Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty()) return root;
    // The exact path below the root comes first. Failing that, "Hips/Spine" looks for "Hips" at
    // any depth and then for "Spine" below it; only the one "Hips" that is found gets tried.
    if (const Ref<SceneObject> child = root.FindChild(path)) return child;
    const size_t slash = path.find('/');
    const Ref<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    // Without a slash, the first part was the whole path, so what was found is the answer.
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

}  // namespace

// `Property::Find` lays a span of this many floats over the field's own memory, so a type belongs
// in the table only if it consists of that many floats in a row.
int NumberCountOf(const FieldInfo& field) {
    const std::pair<const std::type_info&, int> counts[] = {{typeid(float), 1}, {typeid(Vec2), 2},  {typeid(Vec3), 3},
                                                            {typeid(Vec4), 4},  {typeid(Color), 4}, {typeid(Rect), 4}};
    for (const auto& [type, count] : counts) {
        if (type == *field.type) return count;
    }
    return 0;
}

std::optional<Property> Property::Find(SceneObject& root, const TrackAddress& address) {
    Property property;
    property.channel = address.channel;
    property.object = FindTarget(root, address.target);
    if (!property.object) return std::nullopt;
    // An address without a component is about the object itself: its place, rotation, scale or
    // active state.
    if (address.component.empty()) return property;

    const ComponentType& type = ComponentType::Require(address.component);
    Component* owner = ComponentOf(*property.object, type);
    if (!owner) return std::nullopt;
    property.component = owner;
    // The enabled state belongs to the component as a whole, so no field is looked up for it.
    if (address.channel != Channel::Enabled) property.field = &type.RequireField(address.field);
    if (address.channel == Channel::Numbers) {
        property.numbers =
            std::span(static_cast<float*>(property.field->locate(owner)), NumberCountOf(*property.field));
        // Narrows the span to one number: part 1 of a Vec3 leaves only its y. The part must be
        // below the field's count.
        if (address.part >= 0) property.numbers = property.numbers.subspan(address.part, 1);
    }
    return property;
}

Vec4 Property::Read() const {
    if (channel == Channel::Position) return {object->LocalPosition(), 0};
    if (channel == Channel::Rotation) return PackRotation(object->LocalRotation());
    if (channel == Channel::Scale) return {object->LocalScale(), 0};
    Vec4 value{0};
    // A single part lands in the first number whichever part it is, and `Write` takes it from
    // there. Numbers beyond the span stay 0.
    for (size_t i = 0; i < numbers.size(); ++i) value[i] = numbers[i];
    return value;
}

void Property::Write(Vec4 value) const {
    SceneObject* target = object.Get();
    if (!target) return;
    if (channel == Channel::Rotation) {
        // Weighted sums of quaternions are not of unit length, so they are normalised here, after
        // all blending.
        const Quat rotation = glm::normalize(UnpackRotation(value));
        // The setter is called only on a change, so a still pose leaves the object alone; position
        // and scale do likewise.
        if (rotation != target->LocalRotation()) target->SetLocalRotation(rotation);
    } else if (channel == Channel::Position) {
        if (Vec3(value) != target->LocalPosition()) target->SetLocalPosition(value);
    } else if (channel == Channel::Scale) {
        if (Vec3(value) != target->LocalScale()) target->SetLocalScale(value);
    } else if (component) {
        // The span points into the component, so it may be touched only after the check that the
        // component is still there.
        for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = value[i];
    }
}

Json Property::ReadChoice() const {
    if (channel == Channel::Active) return object->IsActiveSelf();
    if (channel == Channel::Enabled) return component->IsEnabled();
    return field->Get(component.Get());
}

// For the active and enabled channels the value must be a JSON boolean, as `get` throws on other
// types.
void Property::WriteChoice(const Json& value) const {
    if (channel == Channel::Active) {
        if (object) object->SetActive(value.get<bool>());
    } else if (component && channel == Channel::Enabled) {
        component->SetEnabled(value.get<bool>());
    } else if (component) {
        FieldContext context;
        field->Set(component.Get(), value, context);
    }
}

}  // namespace korvane
