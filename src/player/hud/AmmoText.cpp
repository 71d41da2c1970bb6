/*
 * Sends the ammunition counts to the older screen when they differ from the last ones sent.
 */
#include "player/hud/AmmoText.h"

#include "platform/scene/Registration.h"
#include "player/MissionLink.h"

namespace korvane {

KORVANE_COMPONENT(AmmoText, FIELDS(ammoGui, ammoGui2));

void AmmoText::OnFrame() {
    // The exchange comes first, so the first frame after enabling always sends, even with
    // unchanged counts.
    if (std::exchange(shown, true) && ammoGui == oldAmmo && ammoGui2 == oldAmmo2) return;
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    MissionLink::ShowAmmunitionOnOlderScreen(ammoGui, ammoGui2);
}

}  // namespace korvane
