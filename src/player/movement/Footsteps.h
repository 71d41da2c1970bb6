#pragma once

#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The sound of the player's steps, by stance and ground.
class Footsteps : public Component {
public:
    List<Sound> defaultSteps;
    List<Sound> dirtSteps;
    List<Sound> woodSteps;
    List<Sound> metalSteps;
    List<Sound> stoneSteps;
    List<Sound> waterSteps;
    List<Sound> climbSteps;
    List<Sound> proneSteps;
    Sound waterLand;
    float volume = 1;
    std::string materialType;  ///< the ground's tag

    void FootstepSfx();

private:
    const List<Sound>& GroundSteps() const;

    Sound footStepClip;
};

}  // namespace korvane
