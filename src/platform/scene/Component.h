#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/List.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace korvane {

class Collider;
struct Contact;
struct ControllerHit;

/// The callbacks that the engine delivers only to components that have them.
enum class Callback {
    PhysicsStep,
    Frame,
    LateFrame,
    ImmediateDraw,
    Moved,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    ContactEnter,
    ContactStay,
    ContactExit,
    ControllerHit,
};

/// A piece of behaviour on a scene object. Its constructor only sets defaults; the work begins in `OnCreate`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    const ComponentType& Type() const { return *type; }

    /// Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Takes this component alone off its object, at the end of the frame.
    void Remove();

    Vec3 Position() const { return object->Position(); }
    Quat Rotation() const { return object->Rotation(); }
    Vec3 Forward() const { return object->Forward(); }

    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }
    template <class T>
    Ref<T> GetInParents() const {
        return object->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetInChildren<T>(inactive);
    }

    // Routines run at once up to their first wait, and stop when the object is deactivated or destroyed; on an
    // inactive object they do not start. One that stops itself runs on to its next wait.
    // The names of routines and of delayed calls are not copied: pass literals.

    RunningRoutine Start(Routine routine) { return Start({}, std::move(routine)); }
    RunningRoutine Start(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    int RoutineCount() const;

    // Delayed calls run on game time, outlive disabling and deactivation, and die with their component. A delay of 0
    // runs after every pending `OnStart`, even while time stands still.

    /// A lambda, or a method of this component: `CallAfter(1, &GameController::ResetValues)`.
    class Call {
    public:
        template <std::invocable Function>
        Call(Function function) : run([function = std::move(function)](Component&) mutable { function(); }) {}
        template <class Self, class Result>
        Call(Result (Self::*method)()) : run([method](Component& self) { (static_cast<Self&>(self).*method)(); }) {}

        std::function<void(Component&)> run;
    };

    void CallAfter(float seconds, Call call) { CallAfter(seconds, {}, std::move(call)); }
    void CallAfter(float seconds, std::string_view name, Call call);
    void CallAfterRealSeconds(float seconds, std::string_view name, Call call);
    /// At most once a frame.
    void CallEvery(float firstAfter, float period, std::string_view name, Call call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs `work`, and reports what it throws as a fault of this component.
    template <class Work>
    void Guard(Work&& work) const {
        try {
            work();
        } catch (const std::exception& error) {
            ReportOwnFault(error.what());
        }
    }

    // Callbacks. Override them privately; only the engine calls them.

    /// Once, when its object is first active, with fields and references set. Also for a disabled component.
    /// Of objects that wake together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnImmediateDraw() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. All that goes with it is still there.
    virtual void OnDestroy() {}

    // These reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnControllerHit(const ControllerHit&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For the engine's own systems, while live. They must not change the tree.

    /// The first change of the object's world pose since that pose was last read. Note it, and read the pose later.
    virtual void OnMoved() {}
    /// This object, or one above it, has a new parent or a new place among its siblings.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;

    void ReportOwnFault(std::string_view description) const;

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool ended = false;
    bool scheduled = false;  // has ever had a routine or a delayed call
    int frameListSlots[4] = {-1, -1, -1, -1};
};

/// Gives a contact or trigger callback to each component of `object` that has it.
void Deliver(SceneObject& object, Callback callback, const std::function<void(Component&)>& call);

}  // namespace korvane
