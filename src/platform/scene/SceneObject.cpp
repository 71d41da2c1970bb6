/*
 * Keeps a tree of objects consistent while its nodes are renamed, moved, switched and searched. An
 * object owns its children and components, and sits in its parent's list or, without a parent, in
 * the scene's roots. World poses are computed on demand: a change marks the subtree stale, and the
 * next read recomputes from the parent down. Active objects are also entered in the scene's index,
 * so a change of name, tag or components must reach it. Changes that can switch objects on or off
 * end in the scene's `RefreshActive`.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace korvane {
namespace {

/// A scale of 0 flattens everything onto the origin, and so does its inverse.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

void TellLive(const SceneObject& object, void (Component::*callback)()) {
    for (const auto& component : object.Components()) {
        if (component->IsLive()) component->Guard([&] { (*component.*callback)(); });
    }
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent, uint64_t serial)
    : name(std::move(name)), serial(serial), parent(parent) {}

SceneObject::~SceneObject() {
    // Children are raw pointers, so they are deleted by hand, each taking its own subtree along.
    // This object's components are members and go after the body, so they outlive the children.
    for (SceneObject* child : children) delete child;
    --theScene->objectCount;
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = theScene->Create(std::move(name), parent.Get());
    theScene->RefreshActive(object);
    return object;
}

void SceneObject::Destroy() {
    // The flag makes a second call do nothing, so the object is queued here only once.
    if (!std::exchange(doomed, true)) theScene->DestroyLater(*this, 0);
}

void SceneObject::DestroyAfter(float seconds) { theScene->DestroyLater(*this, seconds); }

void SceneObject::SetName(std::string newName) {
    // The index files objects by name, so the entry must come out under the old name before the
    // new one is stored.
    if (active) theScene->index.Remove(*this);
    name = std::move(newName);
    if (active) theScene->index.Add(*this);
}

void SceneObject::SetTag(std::string newTag) {
    if (active) theScene->index.Remove(*this);
    tag = std::move(newTag);
    if (active) theScene->index.Add(*this);
}

std::string SceneObject::FullPath() const { return parent ? parent->FullPath() + "/" + name : name; }

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) throw Fault("there is no layer {}", newLayer);
    if (std::exchange(layer, newLayer) != newLayer) TellLive(*this, &Component::OnLayerChanged);
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) theScene->RefreshActive(*this);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children) {
        // "Body/Camera" compares "Body" here and hands "Camera" to the child. If that child has no
        // "Camera", the loop goes on to the next sibling named "Body".
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    // A child's whole subtree comes before its next sibling, so a deep match under the first child
    // beats a direct second child.
    for (SceneObject* child : children) {
        if (child->name == wanted) return child;
        if (const auto found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

List<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : theScene->roots; }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // `IsWithin` is true for the object itself as well, so this refuses both itself and its
    // descendants, which would close the tree into a loop.
    if (newParent && newParent->IsWithin(*this)) throw Fault("\"{}\" cannot go below itself", FullPath());

    // The order matters. The world pose must be read under the old parent, and `Siblings()`
    // follows `parent`, so the erase comes before the assignment and the insertion after it.
    const Pose before = World();
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    if (keep == Keep::WorldPose) {
        local = !parent ? before
                        : Pose{parent->PointToLocal(before.position), Inverse(parent->Rotation()) * before.rotation,
                               Unscaled(before.scale, parent->Scale())};
    }
    // Reading `World()` above cleared `moved`, so this mark is not cut short and reaches the whole
    // subtree.
    MarkMoved();
    AnnounceNewParent();
    theScene->RefreshActive(*this);
}

void SceneObject::AnnounceNewParent() {
    TellLive(*this, &Component::OnParentChanged);
    for (SceneObject* child : children) child->AnnounceNewParent();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    List<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal. In A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 2 gives B, C, A.
    siblings.insert(siblings.HasIndex(index) ? siblings.begin() + index : siblings.end(), this);
    AnnounceNewParent();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    // NaN never equals itself, so it cannot leave through this shortcut and reaches the check
    // below. Both values are checked before either is stored, so a `Fault` leaves the pose
    // unchanged.
    if (position == local.position && rotation == local.rotation) return;
    if (!IsFinite(position) || !IsFinite(rotation)) throw Fault("the pose of \"{}\" must be finite", FullPath());
    local.position = position;
    local.rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (!IsFinite(scale)) throw Fault("the scale of \"{}\" must be finite", FullPath());
    if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero)
        SetRotation(LookRotation(direction, up));
}

// Undoes `PointToWorld` in reverse order. For an unturned object at x = 10 with scale 2, world x =
// 16 becomes 6, then 3.
Vec3 SceneObject::PointToLocal(Vec3 point) const { return Unscaled(DirectionToLocal(point - Position()), Scale()); }

void SceneObject::UpdateWorld() const {
    if (parent) {
        const Pose& above = parent->World();
        world = {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
                 above.scale * local.scale};
    } else {
        world = local;
    }
    moved = false;
}

void SceneObject::MarkMoved() {
    // A stale object has only stale objects below it, so there is nothing left to mark. Listeners
    // therefore hear `OnMoved` once, and again only after somebody has read the world pose in
    // between.
    if (std::exchange(moved, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
    if (!Hears(Callback::Moved)) return;
    for (const auto& component : components) {
        if (component->live) component->OnMoved();
    }
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    component.object = this;
    component.type = &type;
    callbacks |= type.callbacks;
    if (active) theScene->index.Add(component);
    return component;
}

void SceneObject::Awaken(Component& component) {
    Component* const one[] = {&component};
    theScene->Wake(one);
}

Component* SceneObject::First(Test test, Reach reach) const {
    for (const auto& component : components) {
        if (test(*component)) return component.get();
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return parent ? parent->First(test, reach) : nullptr;
    for (const SceneObject* child : children) {
        // Only the objects below are tested for being switched on. The object where the search
        // starts is searched even when it is off.
        if (reach == Reach::ActiveChildren && !child->activeSelf) continue;
        if (Component* found = child->First(test, reach)) return found;
    }
    return nullptr;
}

void SceneObject::Collect(Test test, Reach reach, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (test(*component)) found.push_back(component.get());
    }
    if (reach == Reach::Self) return;
    for (const SceneObject* child : children) {
        if (reach == Reach::AllChildren || child->activeSelf) child->Collect(test, reach, found);
    }
}

bool SceneObject::Send(std::string_view operation) {
    bool heard = false;
    // An operation may add components or switch the object off, so both the size and `active` are
    // read anew on each turn.
    for (size_t i = 0; active && i < components.size(); ++i) {
        Component& component = *components[i];
        const OperationInfo* info = component.Type().FindOperation(operation);
        if (!info) continue;
        heard = true;
        FieldContext context;
        component.Guard([&] { info->Bind({}, context)(component); });
    }
    return heard;
}

bool SceneObject::Broadcast(std::string_view operation) {
    bool heard = Send(operation);
    // `|=` does not short-circuit, so every child is still told after one has answered true.
    for (int i = 0; active && i < children.Count(); ++i) heard |= children[i]->Broadcast(operation);
    return heard;
}

}  // namespace korvane
