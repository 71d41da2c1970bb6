#pragma once

#include <memory>

namespace korvane {

/// Where the renderer keeps the graphics card's copy of a mesh or a picture. Empty until that is first drawn, and
/// in every copy of its owner.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Clear();
        return *this;
    }

    template <class T, class Source>
    T& Obtain(const Source& source) const {
        if (!held) held = std::make_shared<T>(source);
        return *static_cast<T*>(held.get());
    }
    void Clear() { held.reset(); }

private:
    mutable std::shared_ptr<void> held;
};

}  // namespace korvane
