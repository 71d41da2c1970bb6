#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// Something that the player collects by walking into its trigger.
class Pickup : public Component {
public:
    Sound pickupSound;

private:
    void OnTriggerEnter(Collider& other) final;

    virtual void OnPlayerEnter(FPSPlayer& player) = 0;
};

}  // namespace korvane
