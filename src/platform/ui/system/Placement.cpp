/*
 * Flattens the widget tree of a canvas into a list in painting order, parents before their
 * children. A root placement is made from the canvas, and a depth-first walk then hands each child
 * a copy of its parent's, so opacity, brightness, clip and owner flow downwards and never reach a
 * sibling. Entrances, loops and presses are folded in only for the moving pose.
 */
#include "platform/ui/system/Placement.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/render/Screen.h"
#include "platform/ui/Appear.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Loop.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {
namespace {

constexpr float kSunkUnits = 5;
constexpr float kSunkShare = 0.07f;
constexpr float kPressedBrightness = 0.72f;
constexpr float kRestingBrightness = 0.94f;  // leaves a hovered control room to light up
constexpr float kDisarmedBrightness = 0.6f;
constexpr float kDisarmedOpacity = 0.65f;
constexpr float kWorldPixelsPerUnit = 2;

Global<std::vector<Canvas*>> canvases;

// The turn and scale go about the middle of the rectangle, and the shift is in the widget's own
// units. Children build on the same `toScreen`, so they follow the motion.
void ShowPose(Placement& placement, const WidgetPose& pose) {
    const Vec2 right = Vec2(std::cos(pose.turn), std::sin(pose.turn)) * pose.scale;
    Affine motion = Affine::About(placement.size / 2.0f, {right.x, right.y, -right.y, right.x});
    motion.origin += pose.shift;
    placement.toScreen = placement.toScreen * motion;
    placement.opacity *= pose.opacity;
}

void ShowControlState(Placement& placement) {
    const Control& control = *placement.parts.control;
    if (!control.interactable) {
        if (!control.dims) return;
        placement.brightness *= kDisarmedBrightness;
        placement.opacity *= kDisarmedOpacity;
    } else if (placement.parts.sinks) {
        const float depth = control.PressDepth();
        // The floor of 1 keeps the division below from meeting a zero size.
        const float longestSide = std::max({placement.size.x, placement.size.y, 1.0f});
        placement.brightness *= Lerp(control.IsHovered() ? 1 : kRestingBrightness, kPressedBrightness, depth);
        // The shrinking is capped both as a share and in units. Fully pressed, a side of 100 has
        // min(0.07, 10 / 100) and scales to 0.93; a side of 400 has 10 / 400 and scales to 0.975,
        // so each end moves in by 5 units.
        ShowPose(placement, {.scale = 1 - depth * std::min(kSunkShare, 2 * kSunkUnits / longestSide)});
    }
}

void Visit(Placement placement, Posing posing, std::vector<Placement>& placed) {
    const WidgetParts& parts = placement.parts;
    if (parts.group) {
        placement.opacity *= parts.group->opacity;
        placement.usable &= parts.group->interactable;
        placement.takesFingers &= parts.group->takesFingers;
    }
    if (parts.control) placement.owner = parts.control;
    if (posing == Posing::Moving) {
        if (parts.appear) ShowPose(placement, parts.appear->CurrentPose());
        if (parts.loop) ShowPose(placement, parts.loop->CurrentPose());
        if (parts.control) ShowControlState(placement);
        // Drops the whole subtree, since opacities multiply and no child could show. At rest this
        // test is not made, so transparent widgets stay in the list.
        if (placement.opacity <= 0) return;
    }
    if (parts.image || parts.label || parts.control) placed.push_back(placement);
    // The clip narrows after the placement is stored, so a mask cuts its descendants but not its
    // own picture.
    if (parts.masks) placement.clip = placement.clip.Intersection(placement.ScreenRect());

    for (const LayoutSlot& slot : ArrangeChildren(*placement.object, parts, placement.size)) {
        Placement child = placement;
        child.object = slot.object;
        child.parts = PartsOf(*slot.object);
        child.size = slot.rect.Size();
        child.toScreen = placement.toScreen * ToParent(*slot.object, child.parts, slot.rect);
        Visit(child, posing, placed);
    }
}

Placement RootOf(Canvas& canvas, float scale) {
    Placement root;
    root.object = &canvas.Object();
    root.parts = PartsOf(canvas.Object());
    root.size = canvas.Size();
    root.toScreen = Affine::Scaling(Vec2(scale));
    // A world canvas keeps a margin of its own size on every side: a width of 200 is clipped from
    // -200 to 400.
    root.clip = canvas.inWorld ? RectAt(-root.size, root.size * 3.0f) : RectAt({}, Screen::Size());
    root.pixelsPerUnit = canvas.inWorld ? kWorldPixelsPerUnit : scale;
    return root;
}

}  // namespace

std::vector<Placement> PlaceScreenCanvases(Posing posing) {
    // A copy is sorted, so the shared list keeps its order of arrival, which also decides between
    // canvases of equal `order`.
    std::vector<Canvas*> stack = *canvases;
    std::ranges::stable_sort(stack, {}, &Canvas::order);
    std::vector<Placement> placed;
    for (Canvas* canvas : stack) {
        if (!canvas->inWorld) Visit(RootOf(*canvas, Canvas::ScreenScale()), posing, placed);
    }
    return placed;
}

std::vector<Placement> PlaceWorldCanvas(Canvas& canvas) {
    std::vector<Placement> placed;
    Visit(RootOf(canvas, 1), Posing::Moving, placed);
    return placed;
}

std::vector<Canvas*>& ShownCanvases() { return *canvases; }

}  // namespace korvane
