#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

/// For authors, through the driver: writes the level configuration with one mission's waves taken from enemies
/// placed in a scene. The file goes to Resources/Plists in the user's folder.
class TemperoryEnemyConfiguration : public Component {
public:
    AllMissions mission = k_Tutorial;
    /// One object for each wave, with its enemies below it.
    List<Ref<SceneObject>> inGameEnemyWaves;

    void GetWaveChildParameters();
    /// Saves any table beside that file.
    void LoadGameConfigurations(const Json& hashTable);
};

}  // namespace korvane
