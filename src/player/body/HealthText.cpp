/*
 * Forwards health to the screens only on a change; starting at -512 lets even an initial 0
 * through.
 */
#include "player/body/HealthText.h"

#include "platform/scene/Registration.h"
#include "player/MissionLink.h"

namespace korvane {

KORVANE_COMPONENT(HealthText, FIELDS(healthGui));

void HealthText::OnFrame() {
    if (healthGui == oldHealthGui) return;
    oldHealthGui = healthGui;
    MissionLink::ShowHealth(healthGui);
}

}  // namespace korvane
