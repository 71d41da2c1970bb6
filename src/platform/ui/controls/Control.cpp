/*
 * Tracks whether a control is held or hovered and passes each event to the subclass's hook. The
 * state changes before the hook runs, so a hook already sees the new value.
 */
#include "platform/ui/controls/Control.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/ui/Group.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {
namespace {

constexpr float kSecondsToRise = 0.14f;

}  // namespace

bool Control::IsUsable() const {
    if (!interactable || !IsLive()) return false;
    // Starts at the control's own object, so a group beside it counts too. One disarmed group is
    // enough, while a disabled group is passed over.
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        const Ref<Group> group = object->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::Press(Vec2 point) {
    held = true;
    OnPress(point);
}

void Control::Release(bool completed) {
    // A Release without a Press, or a second one, does nothing, so OnRelease runs at most once for
    // a press.
    if (!std::exchange(held, false)) return;
    releasedAt = Time::RealNow();
    OnRelease(completed);
}

void Control::Hover(bool over) {
    hovered = over;
    OnHover(over);
}

// Half the depth is left 0.07 seconds after release. The first `releasedAt` of -1 lies longer ago
// than the rise takes even at time 0, so an untouched control does not start out sunk.
float Control::PressDepth() const { return held ? 1 : Clamp01(1 - (Time::RealNow() - releasedAt) / kSecondsToRise); }

void Control::Join(WidgetParts& parts) {
    parts.control = this;
    parts.sinks = Handling() == Manner::Tapped;
}

}  // namespace korvane
