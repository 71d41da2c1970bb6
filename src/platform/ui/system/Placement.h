#pragma once

#include <vector>

#include "platform/ui/system/Affine.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

/// A shown object with something to draw or to touch, and what it inherits from its ancestors.
struct Placement {
    SceneObject* object = nullptr;
    WidgetParts parts;
    Vec2 size{};
    Affine toScreen;
    Rect clip{};
    float opacity = 1;
    float brightness = 1;
    float pixelsPerUnit = 1;  ///< at rest, which is what text is rasterised for
    bool usable = true;
    bool takesFingers = true;
    Control* owner = nullptr;  ///< its own control, or the nearest above it

    Rect ScreenRect() const { return toScreen.Around(RectAt({}, size)); }
};

/// Fingers and checks see everything at rest; only the eye sees entrances and presses.
enum class Posing { AtRest, Moving };

/// From the bottom to the top. The pointers hold until the scene is next changed.
std::vector<Placement> PlaceScreenCanvases(Posing posing);
/// For a canvas in the world, "pixels" are its units from its top left.
std::vector<Placement> PlaceWorldCanvas(Canvas& canvas);

/// The enabled canvases, in the order they came.
std::vector<Canvas*>& ShownCanvases();

}  // namespace korvane
