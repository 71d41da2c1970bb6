/*
 * Lends out pickups from a fixed list, in which being inactive is the only mark of being free.
 */
#include "player/pickups/AmmoPickupManager.h"

#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(AmmoPickupManager, FIELDS(ammoPickupPool));

void AmmoPickupManager::OnCreate() { instance = this; }

void AmmoPickupManager::OnStart() {
    for (const auto& pickup : ammoPickupPool) pickup->SetActive(false);
}

Ref<SceneObject> AmmoPickupManager::GetPickupFromPool() {
    for (const auto& pickup : ammoPickupPool) {
        if (pickup->IsActiveSelf()) continue;
        pickup->SetActive(true);
        return pickup;
    }
    return {};
}

void AmmoPickupManager::ReturnBulletToPool(Ref<SceneObject> pickup, float sec) {
    CallAfter(sec, [pickup] {
        // The object may have been destroyed during the delay, so the reference is checked when
        // the time is up.
        if (pickup) pickup->SetActive(false);
    });
}

}  // namespace korvane
