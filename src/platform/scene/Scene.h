#pragma once

#include <array>
#include <vector>

#include "platform/core/Global.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneIndex.h"

namespace korvane {

struct Blueprint;

/// Owns the tree of objects and takes each component through its life. Game code reaches it through `SceneObject`,
/// `Scenes` and `Spawn`.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// These make objects that are still asleep: `RefreshActive` wakes them.
    SceneObject& Create(std::string name, SceneObject* parent);
    std::vector<SceneObject*> Build(const Blueprint& blueprint, SceneObject* parent);

    /// Wakes or puts to sleep what has changed at and below the objects, with all the callbacks that it takes.
    void RefreshActive(std::span<SceneObject* const> objects);
    void RefreshActive(SceneObject& object);
    void Wake(std::span<Component* const> components);
    void RefreshLive(Component& component);

    void RunPendingStarts();
    /// One of the four callbacks that come every frame or step.
    void Run(Callback callback);
    bool AnyoneHears(Callback callback) const;
    /// For every component that has been created.
    void ForAll(const std::function<void(Component&)>& call);

    void DestroyLater(SceneObject& object, float seconds);
    void RemoveLater(Component& component) { removals.emplace_back(component); }
    void RunDestructions();
    enum class Spare { Kept, Nothing };
    void Clear(Spare spare);

    List<SceneObject*> roots;
    SceneIndex index;
    int objectCount = 0;

private:
    /// Those who leave become gaps, closed before the next run, so that a run can go on while the list changes.
    struct FrameList {
        std::vector<Component*> members;
        size_t gaps = 0;
    };

    struct Destruction {
        Ref<SceneObject> object;
        double due;
    };

    void MarkActive(SceneObject& object, std::vector<Component*>& woken, std::vector<Component*>& slept);
    void JoinFrameLists(Component& component);
    void LeaveFrameLists(Component& component);
    template <auto kCallback>
    void RunList(Callback callback);
    void End(Component& component);
    void Dismantle(const std::vector<Ref<SceneObject>>& objects);
    void Detach(Component& component);

    uint64_t nextSerial = 0;
    std::array<FrameList, 4> frameLists;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Destruction> destructions;
    std::vector<Ref<Component>> removals;
};

inline Global<Scene> theScene;

}  // namespace korvane
