/*
 * Runs components' coroutines and delayed calls against the game or real clock. A started routine
 * becomes a task that runs at once to its first wait, which records on the task what it waits for.
 * Later passes resume the tasks whose wait has ended. Stopping and cancelling only mark entries,
 * and the passes erase them once their loops are done, so both may be called from running code.
 */
#include "platform/scene/Scheduler.h"

#include "platform/core/Clock.h"

namespace korvane {
namespace {

/// Sixty frames of a sixtieth, added up in floats, must end a wait of one second.
constexpr double kTimeSlack = 1e-6;

double Deadline(bool realTime, float seconds) {
    return (realTime ? theClock->real : theClock->Now()) + (seconds > 0 ? seconds : 0);
}

/// Negative until the deadline has come.
double Overdue(bool realTime, double deadline) {
    // With a deadline of 1 and a clock at 0.9999995, the slack gives about 0.0000005, which counts
    // as due.
    return (realTime ? theClock->real : theClock->game) - deadline + kTimeSlack;
}

template <class Entry>
bool Matches(const Entry& entry, const Component& owner, std::optional<std::string_view> name) {
    return entry.owner.Get() == &owner && (!name || entry.name == *name);
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
    // The awaited routine joins its caller's task and becomes the innermost, so the loop in
    // `Task::Resume` runs it next and later returns to `caller`.
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    frame.promise().task->innermost = frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
    Task& task = *frame.promise().task;
    task.waitsFor = kind;
    task.deadline = Deadline(kind == Kind::RealTime, seconds);
    task.waitingSinceFrame = theClock->frames;
    task.condition = condition;
}

bool RunningRoutine::IsRunning() const {
    const auto locked = task.lock();
    return locked && !locked->over;
}

void RunningRoutine::Stop() const {
    if (const auto locked = task.lock()) locked->Stop();
}

Wait RunningRoutine::operator co_await() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
}

Task::Task(Component& owner, std::string_view name, Routine routine)
    : owner(owner), name(name), outermost(std::move(routine)), innermost(outermost->frame) {
    // The promise keeps this address, so a task must stay where it is. The scheduler holds tasks
    // by pointer for that reason as well.
    innermost.promise().task = this;
}

bool Task::IsWaitOver() const {
    switch (waitsFor) {
        case Wait::Kind::GameTime:
        case Wait::Kind::RealTime:
            // The frame test makes even a wait of zero seconds last until a later frame.
            return waitingSinceFrame < theClock->frames && Overdue(waitsFor == Wait::Kind::RealTime, deadline) >= 0;
        case Wait::Kind::Condition: return condition();
        default: return false;
    }
}

// Calls and returns between routines pass through this loop, so nesting uses no stack.
void Task::Resume() {
    executing = true;
    Routine::Frame frame;
    // The loop ends when a resumed frame is still the innermost, meaning it waits, or when no
    // caller is left. If A awaits B, it runs A, then B to its end, then A again.
    while (innermost && innermost != frame) {
        frame = innermost;
        frame.resume();
        if (frame.done()) innermost = frame.promise().caller;
    }
    executing = false;

    // The error must be copied out before `Stop` destroys the frame that holds it.
    const std::exception_ptr error = innermost ? nullptr : frame.promise().error;
    if (over || !innermost) Stop();
    if (error) owner->Guard([&] { std::rethrow_exception(error); });
}

void Task::Stop() {
    over = true;
    // A routine may stop itself, and a coroutine must not be destroyed while it runs. `Resume`
    // calls `Stop` again once `executing` is false.
    if (!executing) outermost.reset();
}

RunningRoutine Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.Object().IsActive() || owner.ended) return {};
    owner.scheduled = true;
    const auto task = tasks.emplace_back(std::make_shared<Task>(owner, name, std::move(routine)));
    task->Resume();
    return RunningRoutine(task);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (size_t i = 0; owner.scheduled && i < tasks.size(); ++i) {
        if (Matches(*tasks[i], owner, name)) tasks[i]->Stop();
    }
}

int Scheduler::CountRoutines(const Component& owner) const {
    return static_cast<int>(
        std::ranges::count_if(tasks, [&](const auto& task) { return !task->over && Matches(*task, owner, {}); }));
}

template <class Test>
void Scheduler::Resume(Test isReady) {
    // Routines started during the pass lie beyond `count` and are not visited. They may also make
    // `tasks` reallocate, hence the index.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (task.over) continue;
        // `failed` is cleared only if the test returns, so a condition that throws ends its
        // routine.
        bool failed = true, ready = false;
        task.owner->Guard([&] { ready = isReady(task), failed = false; });
        if (failed) task.Stop();
        if (ready) task.Resume();
    }
    std::erase_if(tasks, [](const auto& task) { return task->over; });
}

void Scheduler::ResumeAfterFrame() {
    Resume([](const Task& task) { return task.IsWaitOver(); });
}

void Scheduler::ResumeAfterPhysicsStep() {
    Resume([](const Task& task) { return task.waitsFor == Wait::Kind::PhysicsStep; });
}

void Scheduler::ResumeAtEndOfFrame() {
    Resume([](const Task& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
}

void Scheduler::Add(float seconds, DelayedCall call) {
    call.owner->scheduled = true;
    call.due = Deadline(call.realTime, seconds);
    calls.push_back(std::make_shared<DelayedCall>(std::move(call)));
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    if (!owner.scheduled) return;
    for (const auto& call : calls) {
        // Clearing the owner cancels the call but keeps its memory, because `RunDueCalls` may be
        // holding pointers to it.
        if (Matches(*call, owner, name)) call->owner = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::RunDueCalls(const std::function<void()>& beforeEach) {
    const auto overdue = [](const DelayedCall* call) { return Overdue(call->realTime, call->due); };
    std::vector<DelayedCall*> due;
    for (const auto& call : calls) {
        if (overdue(call.get()) >= 0) due.push_back(call.get());
    }
    // Sorting by how late a call is puts both clocks on one scale. Calls equally late keep the
    // order in which they were added.
    std::ranges::stable_sort(due, std::greater(), overdue);

    for (DelayedCall* call : due) {
        beforeEach();
        // The owner is read only now, so a call cancelled by `beforeEach` or by an earlier call is
        // skipped.
        Component* owner = call->owner.Get();
        if (!owner) continue;
        if (call->period) {
            // Counting from the old due time avoids drift: due at 1 with a period of 0.5 gives
            // 1.5, even if run at 1.02. After a long delay, missed repeats are dropped and the
            // next falls just after the present.
            call->due = std::max(call->due + *call->period, theClock->game + 2 * kTimeSlack);
        } else {
            call->owner = nullptr;
        }
        owner->Guard([&] { call->run(*owner); });
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

}  // namespace korvane
