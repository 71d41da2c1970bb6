/*
 * Measures each drag from a trailing point that is kept per finger slot.
 */
#include "player/input/TouchScreenVal.h"

namespace korvane {

Vec2 TouchScreenVal::OnDragDirectionFingerIndex(bool fixdrag, int id, Touch touch, Vec2 touchpos) {
    if (touchpos != glm::clamp(touchpos, AreaTouch.Min(), AreaTouch.Max())) return {};
    Vec2& trail = controllerPositionTempTmp[static_cast<size_t>(id) % controllerPositionTempTmp.size()];
    if (touch == Touch::Began) trail = touchpos;
    const Vec2 drag = touchpos - trail;
    // From a trail at 60, a finger at 100 gives 40 and moves the trail to 80.
    if (fixdrag) trail += drag / 2.f;
    return drag;
}

}  // namespace korvane
