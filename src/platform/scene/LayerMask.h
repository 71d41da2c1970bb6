/*
 * Packs a set of layer numbers into one 32-bit word, one bit a layer, so that union, intersection
 * and complement are each a single bit operation.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace korvane {

inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask{10, 19}`, or `~LayerMask{10}` for all the others.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // A layer must be 0 to 31, as a wider shift is undefined. `{1, 3}` gives 2 | 8 = 10, and a
        // repeated layer changes nothing.
        for (const int layer : layers) bits |= 1u << layer;
    }
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr uint32_t Bits() const { return bits; }
    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    bool operator==(const LayerMask&) const = default;

private:
    uint32_t bits = 0;
};

}  // namespace korvane
