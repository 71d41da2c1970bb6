#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// A trigger in which the player climbs.
class Ladder : public Component {
public:
    bool playClimbingAudio = true;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace korvane
