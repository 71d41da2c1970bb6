/*
 * Drives components through creation, enabling, start, frame callbacks and destruction, in
 * batches: state is changed first, and callbacks run afterwards. `RefreshActive` works out who
 * woke or slept, `Wake` and `RefreshLive` tell them, and `RunPendingStarts` later admits newcomers
 * to the frame lists that `Run` walks. Destruction takes the same road, since `Dismantle` marks
 * objects as ending and refreshes them before it frees them. Callbacks may change the scene while
 * it is being walked, so lists are swapped out, snapshotted or left with gaps.
 */
#include "platform/scene/Scene.h"

#include <ranges>

#include "platform/core/Clock.h"
#include "platform/scene/Blueprint.h"

namespace korvane {
namespace {

/// Callbacks may start or destroy further things, whose callbacks may do the same; this keeps a cycle from hanging.
constexpr int kMostRounds = 64;

// Parents come before their children. The result is a snapshot, so callbacks that add objects do
// not disturb a walk over it.
void CollectComponents(const SceneObject& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const SceneObject* child : object.Children()) CollectComponents(*child, found);
}

}  // namespace

// Does not go through `End`; `Clear` is the way to remove objects with their callbacks.
Scene::~Scene() {
    for (SceneObject* root : roots) delete root;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    // Serials only rise, and `SceneIndex` sorts by them as age.
    auto* object = new SceneObject(std::move(name), parent, nextSerial++);
    (parent ? parent->children : roots).push_back(object);
    ++objectCount;
    return *object;
}

std::vector<SceneObject*> Scene::Build(const Blueprint& blueprint, SceneObject* parent) {
    std::vector<SceneObject*> built;
    built.reserve(blueprint.objects.size());
    for (const Blueprint::Object& plan : blueprint.objects) {
        const Blueprint::Placement& at = plan.placement;
        // A parent must come before its children in the blueprint, as `built` holds only the
        // objects made so far. Those without a parent there go under `parent`.
        SceneObject& object = Create(plan.name, at.parent == Blueprint::kNone ? parent : built[at.parent]);
        object.tag = plan.tag;
        object.layer = at.layer;
        object.activeSelf = plan.active;
        object.local = {at.position, at.rotation, at.scale};
        for (const Blueprint::Part& part : plan.components) object.Attach(*part.type).enabled = part.enabled;
        built.push_back(&object);
    }
    return built;
}

void Scene::RefreshActive(SceneObject& object) {
    SceneObject* const one[] = {&object};
    RefreshActive(one);
}

// The whole tree changes before the first callback, so each callback sees it as it will stay.
void Scene::RefreshActive(std::span<SceneObject* const> objects) {
    std::vector<Component*> woken, slept;
    for (SceneObject* object : objects) MarkActive(*object, woken, slept);

    // Routines stop for the whole batch before the first `OnDisable` runs.
    for (Component* component : slept) component->StopAllRoutines();
    for (Component* component : slept) RefreshLive(*component);
    Wake(woken);
}

void Scene::MarkActive(SceneObject& object, std::vector<Component*>& woken, std::vector<Component*>& slept) {
    const bool active = object.activeSelf && !object.ending && (!object.parent || object.parent->active);
    // If an object's own state stays the same, so does that of everything below it, and the walk
    // can stop here.
    if (std::exchange(object.active, active) == active) return;

    active ? index.Add(object) : index.Remove(object);
    for (const auto& component : object.components) (active ? woken : slept).push_back(component.get());
    for (SceneObject* child : object.children) MarkActive(*child, woken, slept);
}

void Scene::Wake(std::span<Component* const> components) {
    // Each tier gets every `OnCreate` before its first `OnEnable`, and the built-in tier finishes
    // first, so other components can rely on it from their own `OnCreate`.
    for (const bool builtIn : {true, false}) {
        auto tier = components | std::views::filter([=](Component* c) { return c->type->builtIn == builtIn; });
        for (Component* component : tier) {
            // An earlier callback may have put the object to sleep; its component then stays
            // uncreated until the next wake. The flag is set before the call, so a nested wake
            // cannot create it twice.
            if (!component->object->active || std::exchange(component->created, true)) continue;
            component->Guard([&] { component->OnCreate(); });
        }
        for (Component* component : tier) RefreshLive(*component);
    }
}

void Scene::RefreshLive(Component& component) {
    const bool live = component.enabled && component.created && !component.ended && component.object->active;
    // Acting only on a change keeps `OnEnable` and `OnDisable` strictly alternating.
    if (std::exchange(component.live, live) == live) return;

    if (!live) {
        LeaveFrameLists(component);
    } else if (component.started) {
        JoinFrameLists(component);
    } else {
        // Switching off and on before the start queues a component twice; `RunPendingStarts` skips
        // the second entry.
        pendingStarts.emplace_back(component);
    }
    // With the pose read, the next move is sure to be announced.
    if (live && component.type->Has(Callback::Moved)) component.object->World();
    component.Guard([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Scene::RunPendingStarts() {
    for (int round = 0; round < kMostRounds && !pendingStarts.empty(); ++round) {
        // The queue is emptied first, so whatever an `OnStart` adds waits for the next round. What
        // is left after the last round stays queued for the next call.
        for (const Ref<Component>& component : std::exchange(pendingStarts, {})) {
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            // Joined before `OnStart`, so that a component which disables itself there is taken
            // off the lists again.
            JoinFrameLists(*component);
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void Scene::JoinFrameLists(Component& component) {
    // The index doubles as the `Callback` value, so the four listed callbacks must be the first
    // four of that enum.
    for (size_t kind = 0; kind < frameLists.size(); ++kind) {
        if (!component.type->Has(static_cast<Callback>(kind))) continue;
        component.frameListSlots[kind] = static_cast<int>(frameLists[kind].members.size());
        frameLists[kind].members.push_back(&component);
    }
}

void Scene::LeaveFrameLists(Component& component) {
    for (size_t kind = 0; kind < frameLists.size(); ++kind) {
        const int slot = std::exchange(component.frameListSlots[kind], -1);
        if (slot < 0) continue;
        // A run may be walking this list, and erasing would shift members under it.
        frameLists[kind].members[slot] = nullptr;
        ++frameLists[kind].gaps;
    }
}

template <auto kCallback>
void Scene::RunList(Callback callback) {
    const auto kind = static_cast<size_t>(callback);
    std::vector<Component*>& members = frameLists[kind].members;
    // Closing gaps moves members, so slots are renumbered: in {A, null, C}, C goes from slot 2 to
    // 1.
    if (std::exchange(frameLists[kind].gaps, 0) > 0) {
        std::erase(members, nullptr);
        for (int slot = 0; Component * member : members) member->frameListSlots[kind] = slot++;
    }
    // Members who join during the run wait for the next one. Indexing survives a reallocation, and
    // reading each slot afresh skips those who have just left.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* member = members[i]) member->Guard([=] { (member->*kCallback)(); });
    }
}

void Scene::Run(Callback callback) {
    RunPendingStarts();
    switch (callback) {
        case Callback::PhysicsStep: return RunList<&Component::OnPhysicsStep>(callback);
        case Callback::Frame: return RunList<&Component::OnFrame>(callback);
        case Callback::LateFrame: return RunList<&Component::OnLateFrame>(callback);
        default: return RunList<&Component::OnImmediateDraw>(Callback::ImmediateDraw);
    }
}

bool Scene::AnyoneHears(Callback callback) const {
    const FrameList& list = frameLists.at(static_cast<size_t>(callback));
    return list.members.size() > list.gaps;
}

void Scene::ForAll(const std::function<void(Component&)>& call) {
    std::vector<Component*> all;
    for (const SceneObject* root : roots) CollectComponents(*root, all);
    for (Component* component : all) {
        if (component->created) component->Guard([&] { call(*component); });
    }
}

void Scene::DestroyLater(SceneObject& object, float seconds) {
    // A delay of 2.5 at time 10 is due at 12.5; zero or less is due at the next `RunDestructions`.
    destructions.push_back({object, seconds > 0 ? theClock->Now() + seconds : 0});
}

void Scene::RunDestructions() {
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Ref<SceneObject>> due;
        // Due entries move to a list of their own before any callback runs, as callbacks may add
        // to `destructions`. Entries whose object is already gone are dropped.
        std::erase_if(destructions, [&](const Destruction& destruction) {
            if (destruction.due <= theClock->game) due.push_back(destruction.object);
            return destruction.due <= theClock->game || !destruction.object;
        });
        if (due.empty() && removals.empty()) return;

        Dismantle(due);
        for (const Ref<Component>& component : std::exchange(removals, {})) {
            if (component) Detach(*component);
        }
    }
}

void Scene::Clear(Spare spare) {
    // An `OnDestroy` may create new roots, so this repeats until none is left to remove.
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Ref<SceneObject>> leaving;
        for (SceneObject* root : roots) {
            if (spare == Spare::Nothing || !root->kept) leaving.emplace_back(root);
        }
        if (leaving.empty()) return;
        Dismantle(leaving);
    }
}

void Scene::End(Component& component) {
    // Set first, so that `OnDestroy` comes at most once, even if a callback leads back here.
    if (std::exchange(component.ended, true)) return;
    component.StopAllRoutines();
    RefreshLive(component);
    if (component.created) component.Guard([&] { component.OnDestroy(); });
}

// Every `OnDisable`, then every `OnDestroy`, and only then is anything freed.
void Scene::Dismantle(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> tops;
    for (const Ref<SceneObject>& object : objects) {
        // An object listed twice, or already ending, is not taken apart again.
        if (object && !std::exchange(object->ending, true)) tops.push_back(object.Get());
    }
    RefreshActive(tops);

    std::vector<Component*> components;
    for (const SceneObject* top : tops) CollectComponents(*top, components);
    for (Component* component : components) End(*component);

    for (const Ref<SceneObject>& object : objects | std::views::reverse) {
        if (!object) continue;
        List<SceneObject*>& siblings = object->Siblings();
        // The search starts from the back, and `base() - 1` turns the reverse iterator into a
        // forward one to the same element.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), object.Get()).base() - 1);
        delete object.Get();
    }
}

void Scene::Detach(Component& component) {
    End(component);
    index.Remove(component);
    // Drops the owning pointer, so `component` must not be used after this.
    std::erase_if(component.object->components, [&](const auto& other) { return other.get() == &component; });
}

}  // namespace korvane
