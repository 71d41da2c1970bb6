#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// What the player's thumbs ask for. The on-screen controls and a few keys only set these flags; the body and the
/// weapons read them.
class InputControl : public Component {
public:
    bool fireHold = false;  ///< by the button, a key or the auto-fire lock, and only during play
    bool fireButtonDown = false;
    bool zoomHold = false;
    bool jumpPress = false;
    bool reloadPress = false;
    bool grenadePress = false;
    bool nightPress = false;
    bool sprintHold = false;
    float mouseWheel = 0;  ///< positive while the switch control is held

    // No control of ours sets these.
    bool useHold = false;
    bool jumpHold = false;
    float moveX = 0;
    float moveY = 0;
    float lookX = 0;
    float lookY = 0;

    void FireDown() { fireButtonDown = true; }
    void FireUp() { fireButtonDown = false; }
    void ZoomDown() { zoomHold = true; }
    void ZoomUp() { zoomHold = false; }
    void JumpDown() { jumpPress = true; }
    void JumpUp() { jumpPress = false; }
    void ReloadDown() { reloadPress = true; }
    void ReloadUp() { reloadPress = false; }
    void SwitchDown() { mouseWheel = 0.1f; }
    void SwitchUp() { mouseWheel = 0; }
    void GrenadeThrow() { grenadePress = true; }
    /// The release of the grenade control.
    void GrenadeThrowDown() { grenadePress = false; }
    void NightVisionYes() { nightPress = true; }
    void NightVisionNo() { nightPress = false; }

private:
    void OnStart() override;
    void OnFrame() override;

    void ReadKeys();

    Ref<FPSPlayer> player;
};

}  // namespace korvane
