/*
 * Gives components their short way to the scene and the scheduler. Routines and delayed calls are
 * registered with the component as owner, and the functions that stop, cancel or count them pass
 * the same owner, so one component does not reach another's. Deliver is the way in the other
 * direction, bringing a callback from an object to its components.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace korvane {

void Component::SetEnabled(bool on) {
    // The scene is told only of a real change, and by then `enabled` already holds the new value.
    if (std::exchange(enabled, on) != on) theScene->RefreshLive(*this);
}

void Component::Remove() { theScene->RemoveLater(*this); }

RunningRoutine Component::Start(std::string_view name, Routine routine) {
    return theScheduler->Start(*this, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) { theScheduler->Stop(*this, name); }

void Component::StopAllRoutines() { theScheduler->Stop(*this); }

int Component::RoutineCount() const { return theScheduler->CountRoutines(*this); }

void Component::CallAfter(float seconds, std::string_view name, Call call) {
    theScheduler->Add(seconds, {.owner = this, .name = name, .run = std::move(call.run)});
}

void Component::CallAfterRealSeconds(float seconds, std::string_view name, Call call) {
    theScheduler->Add(seconds, {.owner = this, .name = name, .run = std::move(call.run), .realTime = true});
}

void Component::CallEvery(float firstAfter, float period, std::string_view name, Call call) {
    theScheduler->Add(firstAfter, {.owner = this, .name = name, .run = std::move(call.run), .period = period});
}

void Component::CancelCalls(std::string_view name) { theScheduler->Cancel(*this, name); }

void Component::CancelAllCalls() { theScheduler->Cancel(*this); }

bool Component::IsCallPending(std::string_view name) const { return theScheduler->IsPending(*this, name); }

void Component::ReportOwnFault(std::string_view description) const {
    // Names the scene, the object's full path and the component type, so that a report can be
    // traced to one place in the content.
    ReportFault(fmt::format("scene \"{}\", object \"{}\", {}: {}", Scenes::CurrentName(), object->FullPath(),
                            type->name, description));
}

void Deliver(SceneObject& object, Callback callback, const std::function<void(Component&)>& call) {
    if (!object.Hears(callback)) return;
    // A callback may add components or switch the object off. The loop therefore goes by index and
    // reads the size anew each time, where iterators could dangle, and it stops as soon as the
    // object is inactive.
    for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        if (component.Type().Has(callback)) component.Guard([&] { call(component); });
    }
}

}  // namespace korvane
