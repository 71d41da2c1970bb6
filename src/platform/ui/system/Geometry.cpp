/*
 * Works out where an object lies on the screen from its own and its ancestors' frames, layouts and
 * transforms. PlaceOf() climbs by recursion to a canvas or the root, then on the way back finds
 * each rectangle within its parent and chains the maps. Sizes pass down from parent to child,
 * except that a fitted frame also measures its content. No result is kept here, so each call
 * repeats the climb.
 */
#include "platform/ui/system/Geometry.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

namespace korvane {
namespace {

// Declared ahead because OwnRect(), ContentSize() and SlotsOf() call one another for nested fitted
// frames.
Rect OwnRect(const SceneObject& object, const WidgetParts& parts, Vec2 parentSize);

std::vector<LayoutSlot> SlotsOf(const SceneObject& object, Vec2 room) {
    std::vector<LayoutSlot> slots;
    slots.reserve(object.Children().size());
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const WidgetParts parts = PartsOf(*child);
        // A nested canvas gets its place without its parent, so it takes no slot.
        if (parts.canvas) continue;
        LayoutSlot& slot = slots.emplace_back(LayoutSlot{child, OwnRect(*child, parts, room)});
        if (!parts.frame) continue;
        slot.grow = parts.frame->grow;
        if (parts.label) slot.yields = {parts.frame->fitsWidth, parts.frame->fitsHeight};
    }
    return slots;
}

Vec2 ContentSize(const SceneObject& object, const WidgetParts& parts, Vec2 size) {
    if (parts.layout) {
        const Vec2 margins = parts.layout->padding * 2.0f;
        return parts.layout->Measure(SlotsOf(object, size - margins), size - margins) + margins;
    }
    // Needs a frame, which OwnRect() has checked. A fixed width is passed on, so the height can
    // suit text wrapped to it.
    if (parts.label) return parts.label->NaturalSize(parts.frame->fitsWidth ? kUnboundedText : size.x);
    return {};
}

Rect OwnRect(const SceneObject& object, const WidgetParts& parts, Vec2 parentSize) {
    if (!parts.frame) return RectAt({}, parentSize);
    const Frame& frame = *parts.frame;
    Vec2 corner = frame.anchorMin * parentSize + frame.offsetMin;
    Vec2 size = glm::max(frame.anchorMax * parentSize + frame.offsetMax - corner, 0.0f);
    if (frame.fitsWidth || frame.fitsHeight) {
        const Vec2 content = glm::min(ContentSize(object, parts, size), frame.fitLimit);
        // Fitting only enlarges. With `anchorMin` at 0.5, content of 100 in a frame of 60 grows it
        // by 40 and moves the corner back by 20, so it stays centred.
        const Vec2 growth = glm::max(content - size, 0.0f) * Vec2(frame.fitsWidth, frame.fitsHeight);
        corner -= growth * frame.anchorMin;
        size += growth;
    }
    return RectAt(corner, size);
}

Rect RectInParent(const SceneObject& object, const WidgetParts& parts, Vec2 parentSize) {
    const SceneObject* parent = object.Parent().Get();
    // Under a layout the place depends on the siblings, so all are arranged to find this one. An
    // inactive object has no slot and falls back to its own rectangle.
    if (const WidgetParts parentParts = parent ? PartsOf(*parent) : WidgetParts{}; parentParts.layout) {
        for (const LayoutSlot& slot : ArrangeChildren(*parent, parentParts, parentSize)) {
            if (slot.object == &object) return slot.rect;
        }
    }
    return OwnRect(object, parts, parentSize);
}

WidgetPlace ScreenPlace() {
    const float scale = Canvas::ScreenScale();
    return {RectAt({}, Screen::Size() / scale), Affine::Scaling(Vec2(scale))};
}

}  // namespace

std::vector<LayoutSlot> ArrangeChildren(const SceneObject& object, const WidgetParts& parts, Vec2 size) {
    if (!parts.layout) return SlotsOf(object, size);
    const Vec2 padding = parts.layout->padding;
    std::vector<LayoutSlot> slots = SlotsOf(object, size - padding * 2.0f);
    parts.layout->Arrange(slots, size - padding * 2.0f);
    // The layout arranges from zero within the padded area; this moves the slots into the parent's
    // units.
    for (LayoutSlot& slot : slots) slot.rect = RectAt(slot.rect.Min() + padding, slot.rect.Size());
    return slots;
}

Affine ToParent(const SceneObject& object, const WidgetParts& parts, const Rect& rect) {
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    const Vec3 shift = object.LocalPosition();
    // The object's y runs up and the interface's down.
    const glm::mat2 axes(Vec2(turn[0].x, -turn[0].y) * scale.x, Vec2(-turn[1].x, turn[1].y) * scale.y);
    // Turns and scales about the pivot, a share of the size, or about the middle without a frame.
    Affine map = Affine::About((parts.frame ? parts.frame->pivot : Vec2(0.5f)) * rect.Size(), axes);
    map.origin += rect.Min() + Vec2(shift.x, -shift.y);
    return map;
}

WidgetPlace PlaceOf(const SceneObject& object) {
    const WidgetParts parts = PartsOf(object);
    // A canvas in the world gets the identity map, so "screen" means its own units there.
    if (parts.canvas) return parts.canvas->inWorld ? WidgetPlace{RectAt({}, parts.canvas->Size()), {}} : ScreenPlace();
    const WidgetPlace parent = PlaceOfParent(object);
    const Rect rect = RectInParent(object, parts, parent.rect.Size());
    // The right-hand map applies first: own units to the parent's, then to the screen.
    return {rect, parent.toScreen * ToParent(object, parts, rect)};
}

WidgetPlace PlaceOfParent(const SceneObject& object) {
    return object.Parent() ? PlaceOf(*object.Parent()) : ScreenPlace();
}

}  // namespace korvane
