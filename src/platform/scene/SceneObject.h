#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/List.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace korvane {

class Component;
struct ComponentType;
enum class Callback;

/// Defined by `KORVANE_COMPONENT`.
template <class T>
const ComponentType& TypeOf();

/// Whether a search of the tree also enters objects that are inactive.
enum class Inactive { Skip, Include };

/// One node of the scene's tree: a name, a tag, a layer, a transform and components.
class SceneObject final : public Referable {
public:
    /// An empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject();

    /// At the end of the frame, with all below it. Until then it goes on as before.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsBeingDestroyed() const { return doomed; }
    /// Makes this object's whole tree survive scene changes.
    void KeepAcrossScenes() { Root().kept = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    /// "Player/Body/Camera"
    std::string FullPath() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string newTag);
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    /// Objects are numbered as they are made; searches answer in this order.
    uint64_t Serial() const { return serial; }

    /// Whether it and everything above it are switched on.
    bool IsActive() const { return active; }
    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before changing parents or adding children in a loop over it.
    const List<SceneObject*>& Children() const { return children; }
    SceneObject& Child(int index) const { return *children[index]; }
    /// Follows child names joined by "/", inactive ones too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth, inactive ones too.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    enum class Keep { WorldPose, LocalPose };
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// An index out of range means last.
    void SetSiblingIndex(int index);

    // The transform. A value that is NaN or infinite is refused with a `Fault`.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Vec3 LocalEulerAngles() const { return korvane::EulerAngles(local.rotation); }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, local.rotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(local.position, rotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// Scales multiply axis by axis down the tree; nothing is ever skewed.
    Vec3 Scale() const { return World().scale; }
    Vec3 EulerAngles() const { return korvane::EulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Mat4 Matrix() const { return Compose(Position(), Rotation(), Scale()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    /// Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(local.rotation * turn)); }
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 PointToWorld(Vec3 point) const { return Position() + Rotation() * (Scale() * point); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Components. `T` may be a base class, such as `Collider`.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component is created and enabled before this returns. `prepare` runs before that.
    template <class T, class Prepare>
    T& Add(Prepare&& prepare) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        prepare(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(First(Is<T>, Reach::Self));
    }
    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(First(Is<T>, Reach::Parents));
    }
    /// On this object or, depth first, below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(First(Is<T>, Below(inactive)));
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Below(inactive));
    }

    /// Calls the registered operation of that name on each component that has one. Nothing happens on an inactive
    /// object. Answers whether anybody listened.
    bool Send(std::string_view operation);
    /// `Send` to this object and all below it.
    bool Broadcast(std::string_view operation);

    /// Whether a component here has this callback.
    bool Hears(Callback callback) const { return (callbacks >> static_cast<int>(callback)) & 1; }

private:
    friend class Component;
    friend class Scene;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };

    enum class Reach { Self, Parents, ActiveChildren, AllChildren };
    using Test = bool (*)(const Component&);

    SceneObject(std::string name, SceneObject* parent, uint64_t serial);

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    static Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveChildren : Reach::AllChildren;
    }
    Component* First(Test test, Reach reach) const;
    void Collect(Test test, Reach reach, std::vector<Component*>& found) const;
    template <class T>
    List<Ref<T>> All(Reach reach) const {
        std::vector<Component*> found;
        Collect(Is<T>, reach, found);
        List<Ref<T>> typed;
        for (Component* component : found) typed.emplace_back(static_cast<T*>(component));
        return typed;
    }

    Component& Attach(const ComponentType& type);
    void Awaken(Component& component);
    List<SceneObject*>& Siblings() const;

    const Pose& World() const {
        if (moved) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void AnnounceNewParent();

    std::string name;
    std::string tag;
    uint64_t serial;
    SceneObject* parent;
    List<SceneObject*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    mutable Pose world;
    uint32_t callbacks = 0;
    int layer = 0;
    mutable bool moved = true;  // `world` is stale, here and everywhere below
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool ending = false;  // its destruction has begun; nothing can activate it any more
    bool kept = false;
};

}  // namespace korvane
