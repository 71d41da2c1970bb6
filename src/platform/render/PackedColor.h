#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/Math.h"

namespace korvane {

/// A colour in four bytes, as vertices and pixels hold it.
struct PackedColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const PackedColor&) const = default;
};

/// 0 to 1 as a byte; anything outside is clamped.
inline uint8_t PackUnit(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0; }

inline PackedColor Pack(const Color& color) {
    return {PackUnit(color.r), PackUnit(color.g), PackUnit(color.b), PackUnit(color.a)};
}

/// With alpha multiplied in; `cover` is 1 for paint and 0 for light that is only added.
inline PackedColor PackForBlending(const Color& color, float cover) {
    const float alpha = std::min(color.a, 1.f);
    return Pack({color.r * alpha, color.g * alpha, color.b * alpha, alpha * cover});
}

inline Color Unpack(PackedColor color) { return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f}; }

}  // namespace korvane
