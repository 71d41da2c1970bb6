#pragma once

#include "platform/core/Math.h"

namespace korvane {

inline Rect RectAt(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

/// A map of the plane: from a widget's units to the screen's pixels, say.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin{};

    static Affine Scaling(Vec2 scale, Vec2 origin = {}) { return {{scale.x, 0, 0, scale.y}, origin}; }
    /// Applies `axes` about `fixed`.
    static Affine About(Vec2 fixed, const glm::mat2& axes) { return {axes, fixed - axes * fixed}; }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    Affine operator*(const Affine& first) const { return {axes * first.axes, (*this)(first.origin)}; }

    /// NaN where the map has no area, and NaN lies in no rectangle.
    Vec2 Back(Vec2 point) const { return glm::inverse(axes) * (point - origin); }
    bool IsUpright() const { return axes[0].y == 0 && axes[1].x == 0; }

    /// The upright rectangle around the image of `rect`.
    Rect Around(const Rect& rect) const {
        const Vec2 size = glm::abs(axes[0]) * rect.width + glm::abs(axes[1]) * rect.height;
        return RectAt((*this)(rect.Centre()) - size / 2.0f, size);
    }
};

}  // namespace korvane
