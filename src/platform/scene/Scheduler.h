#pragma once

#include <memory>
#include <vector>

#include "platform/core/Global.h"
#include "platform/scene/Component.h"

namespace korvane {

/// A started routine with the routines that it is awaiting, and what the innermost of them waits for.
struct Task {
    Task(Component& owner, std::string_view name, Routine routine);

    bool IsWaitOver() const;
    /// Runs up to the next wait.
    void Resume();
    void Stop();

    Ref<Component> owner;
    std::string_view name;
    std::optional<Routine> outermost;
    Routine::Frame innermost;
    bool executing = false;
    bool over = false;

    Wait::Kind waitsFor = Wait::Kind::RealTime;
    double deadline = 0;
    int64_t waitingSinceFrame = 0;
    std::function<bool()> condition;
};

/// Keeps every component's routines and delayed calls.
class Scheduler {
public:
    struct DelayedCall {
        Ref<Component> owner;
        std::string_view name;
        std::function<void(Component&)> run;
        bool realTime = false;
        double due = 0;
        std::optional<float> period;
    };

    RunningRoutine Start(Component& owner, std::string_view name, Routine routine);
    /// With no name, all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name = {});
    int CountRoutines(const Component& owner) const;

    void Add(float seconds, DelayedCall call);
    void Cancel(const Component& owner, std::optional<std::string_view> name = {});
    bool IsPending(const Component& owner, std::string_view name) const;

    /// In the order they fell due. What they add waits for the next frame. `beforeEach` runs ahead of every call.
    void RunDueCalls(const std::function<void()>& beforeEach);
    void ResumeAfterFrame();
    void ResumeAfterPhysicsStep();
    void ResumeAtEndOfFrame();

private:
    template <class Test>
    void Resume(Test isReady);

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

inline Global<Scheduler> theScheduler;

}  // namespace korvane
