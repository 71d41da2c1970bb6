/*
 * Spawns the managers template when its own object is created, taking an existing
 * GameStatisticsManager as the sign that it is already there.
 */
#include "frontend/startup/PersistentManagersSpawner.h"

#include "platform/scene/Registration.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(PersistentManagersSpawner, FIELDS(managers));

void PersistentManagersSpawner::OnCreate() {
    if (!GameStatisticsManager::Instance()) Spawn(managers);
}

}  // namespace korvane
