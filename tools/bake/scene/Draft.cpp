/*
 * Edits and walks the tree of objects being baked. Each child points back to its parent, so an
 * object must stay at its address once it has children. World placement and activity are worked
 * out by climbing those links on each call.
 */
#include "bake/scene/Draft.h"

#include "platform/core/Strings.h"

namespace korvane::bake {

DraftObject& DraftObject::AddChild(std::string childName, const Node& childOrigin) {
    return children.emplace_back(DraftObject{.origin = childOrigin, .name = std::move(childName), .parent = this});
}

void DraftObject::Set(const std::string& type, const Node& fields) {
    const auto found = std::ranges::find(components, type, &DraftComponent::type);
    if (found == components.end()) return Add(type, fields);
    found->fields = found->fields.MergedWith(fields);
}

void DraftObject::Add(const std::string& type, const Node& fields) {
    // A component written without fields becomes an empty map that carries the object's own origin
    // as its place.
    components.push_back({type, Node::MapOf(fields.Entries(), fields ? fields : origin)});
}

const DraftComponent* DraftObject::Find(std::string_view type) const {
    const auto found = std::ranges::find(components, type, &DraftComponent::type);
    return found == components.end() ? nullptr : &*found;
}

Mat4 DraftObject::WorldMatrix() const {
    const Mat4 local = Compose(position, rotation, scale);
    // The parent stands on the left, so the local transform is applied first.
    return parent ? parent->WorldMatrix() * local : local;
}

bool DraftObject::IsActive() const { return active && (!parent || parent->IsActive()); }

void DraftObject::Visit(const std::function<void(DraftObject&)>& visit) {
    visit(*this);
    for (DraftObject& child : children) child.Visit(visit);
}

}  // namespace korvane::bake
