#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/LayerMask.h"

namespace korvane {

/// Which layers meet which. At first all do.
class LayerMatrix {
public:
    /// One bit for each layer that meets this one.
    uint32_t MetBy(int layer) const { return ~ignored.at(layer); }
    bool Meet(int first, int second) const { return (MetBy(first) >> second & 1) != 0; }

    void Ignore(int first, int second, bool ignore) {
        uint32_t& firstRow = ignored.at(first);
        uint32_t& secondRow = ignored.at(second);
        firstRow = ignore ? firstRow | 1u << second : firstRow & ~(1u << second);
        secondRow = ignore ? secondRow | 1u << first : secondRow & ~(1u << first);
    }

private:
    std::array<uint32_t, kLayerCount> ignored{};
};

}  // namespace korvane
