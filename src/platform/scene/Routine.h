#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korvane {

struct Task;

/// Work that waits, written top to bottom. It does nothing until a component starts it or another routine awaits it;
/// an awaited routine runs as part of its caller and stops with it.
///
/// Routines take their parameters by value. g++ 12 miscompiles `co_await` inside a condition or a `?:`, and on an
/// expression with a capturing lambda or an aggregate temporary: put those in named locals.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend struct Task;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can wait for; see the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

/// A wait for time never ends in the frame it began in, so a wait of 0 ends next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, seconds); }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Asked at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Task> task;
};

}  // namespace korvane
