#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "state/Identifiers.h"

namespace korvane {

class GameController;

enum class StartPoint { First, Dark, Third, Fourth, Fifth, Sixth, Seventh, Backward1, Backward2 };

/// When a mission begins, and who sends in its first wave.
enum class Opening {
    AtOnce,
    AtOnceWithoutWave,
    WaveUnderIntro,  ///< the wave stands ready; the intro camera's end begins the mission
    IntroAlone,
};

struct StartRules {
    AllMissions mission;
    StartPoint point = StartPoint::First;
    std::optional<float> rotation;  ///< the scene's when absent
    Opening opening = Opening::AtOnce;
    std::string_view introCamera;
    bool logsTunnelBombs = false;
};

StartRules StartRulesOf(AllMissions mission);
Ref<SceneObject> StartPointIn(const GameController& game, StartPoint point);

/// The current mission's intro camera, if it has one. The scene's other ones are switched off.
Ref<SceneObject> GetStartCamObject();

/// The wave to start with after a checkpoint. None for a checkpoint that the mission does not have.
std::optional<int> FirstWaveOf(AllMissions mission, int checkPointNumber);
/// Whether a wave counts towards the required kills only once something has forced it.
bool IsHeldBack(AllMissions mission, int wave, int totalWaves);
bool RecommendsSilencer(AllMissions mission);
float ActionRangeIn(std::string_view scene);

}  // namespace korvane
