#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace korvane {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    /// Destroys every value, the newest first. The engine does this when it starts and when it ends.
    static void ResetAll();

protected:
    constexpr GlobalBase() = default;
    ~GlobalBase();
    void Enlist();

private:
    virtual void Reset() = 0;

    GlobalBase* older = nullptr;
};

/// A process-wide value or singleton. It is made on first use and reset with the engine, so a test can restart the
/// game in one process.
///
///     static inline Global<int> KilledAnimals;        KilledAnimals = 0;  ++*KilledAnimals;
///     static inline Global<bool> gameover{true};      if (*gameover) ...
template <class T>
class Global final : GlobalBase {
public:
    constexpr Global() : make([](const Global&) { return new T(); }) {}
    explicit Global(T initial)
        : initial(std::make_unique<T>(std::move(initial))),
          make([](const Global& self) { return new T(*self.initial); }) {}

    T& operator*() const {
        if (!value) [[unlikely]]
            const_cast<Global*>(this)->Make();
        return *value;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    template <class Value>
    requires(!std::is_same_v<std::remove_cvref_t<Value>, Global>) Global& operator=(Value&& newValue) {
        **this = std::forward<Value>(newValue);
        return *this;
    }

    /// Whether it has been made yet.
    bool Exists() const { return value != nullptr; }

private:
    void Make() {
        value.reset(make(*this));
        Enlist();  // after whatever its constructor used, so that it is destroyed before those
    }
    void Reset() override {
        delete value.get();  // still reachable while its destructor runs
        (void)value.release();
    }

    std::unique_ptr<T> value;
    std::unique_ptr<T> initial;
    T* (*make)(const Global&);
};

}  // namespace korvane
