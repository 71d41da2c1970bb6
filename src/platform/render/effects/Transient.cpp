/*
 * Schedules its own object's destruction when it starts, `lifetime` from then.
 */
#include "platform/render/effects/Transient.h"

#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Transient, FIELDS(lifetime));

void Transient::OnStart() { Object().DestroyAfter(lifetime); }

}  // namespace korvane
