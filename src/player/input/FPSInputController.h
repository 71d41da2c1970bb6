#pragma once

#include "platform/scene/Component.h"
#include "player/input/TouchScreenVal.h"

namespace korvane {

class FPSController;
struct Finger;

/// Follows the finger that owns the look pad, and hands its drag to the `FPSController` beside it. Anything tagged
/// "Panning" serves as a pad, so a thumb can aim while it holds the fire button; the pad itself is also named so.
class FPSInputController : public Component {
public:
    bool panning = false;
    int currPanningID = -1;
    int secPanningID = -1;  ///< takes over when the owner lifts

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 FollowOwner();
    void PassOnFromLiftedFingers();
    void Admit(const Finger& finger);
    void Own(const Finger& finger);
    void ShowDiagnostics() const;

    Ref<FPSController> FPSmotor;
    TouchScreenVal touchMove;
    bool ownerIsOnButton = false;  // and so yields to a finger on the pad itself
};

}  // namespace korvane
