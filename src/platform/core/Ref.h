#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace korvane {

class Referable;

namespace detail {

/// Slots are reused but never freed, so a stale handle can always look at its own.
struct RefSlot {
    Referable* target = nullptr;
    uint32_t generation = 0;
    RefSlot* nextFree = nullptr;
};

[[noreturn]] void ThrowNullRef(const char* signature);

}  // namespace detail

/// Whatever a `Ref` can point at, and so whatever can own a connection to a `Signal`.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    ~Referable();

private:
    template <class T>
    friend class Ref;

    detail::RefSlot* slot;
};

/// A handle that is null once its target is gone. Using a null one throws a `Fault`.
/// A header needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        slot = static_cast<const Referable*>(target)->slot;
        generation = slot->generation;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : slot(other.slot), generation(other.generation) {}

    explicit operator bool() const { return Target() != nullptr; }
    /// Null when the target is gone. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) [[unlikely]]
            detail::ThrowNullRef(__PRETTY_FUNCTION__);
        return *static_cast<T*>(slot->target);
    }

    /// Null unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }

private:
    template <class Other>
    friend class Ref;

    Referable* Target() const { return slot && slot->generation == generation ? slot->target : nullptr; }

    detail::RefSlot* slot = nullptr;
    uint32_t generation = 0;
};

}  // namespace korvane
