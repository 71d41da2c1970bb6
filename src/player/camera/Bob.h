#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// Sways the view from side to side with the player's steps.
class HorizontalBob : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<FPSPlayer> player;
    float timer = 0;
    float velocity = 0;
};

/// Holds the eye at its height, bobs and nods it with the player's steps, and sounds each step.
class VerticalBob : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    float IdleBob() const;

    Ref<FPSPlayer> player;
    float timer = 0;
    float rollTimer = 0;
    float heightVelocity = 0;
    Vec3 angleVelocity{};
};

}  // namespace korvane
