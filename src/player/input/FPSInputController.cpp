/*
 * Decides each frame which finger steers the view and gives its drag to the `FPSController`. The
 * owner's drag is read first, then lifted fingers give up their place, and only then are new ones
 * admitted, so a lift and a fresh touch in one frame are both handled. Two fingers at most are
 * remembered: the owner and one that inherits the look.
 */
#include "player/input/FPSInputController.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Interface.h"
#include "player/MissionLink.h"
#include "player/input/FPSController.h"
#include "state/Tags.h"

namespace korvane {
namespace {

using Touch = TouchScreenVal::Touch;

constexpr int kNoFinger = -1;

/// The finger of that id, unless it has lifted; one that begins now is another.
const Finger* FindContinuing(int id) {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.id == id && finger.phase != FingerPhase::Began) return &finger;
    }
    return nullptr;
}

bool IsOnPadItself(const Finger& finger) {
    const SceneObject* under = Interface::ObjectUnder(finger.id);
    return under && under->Name() == Tags::kPanning;
}

}  // namespace

KORVANE_COMPONENT(FPSInputController, FIELDS(panning, currPanningID, secPanningID));

void FPSInputController::OnCreate() { FPSmotor = Get<FPSController>(); }

void FPSInputController::OnFrame() {
    // Cleared up front, so the early return below leaves no drag of an earlier frame to turn the
    // view.
    FPSmotor->mouseDirection = {};
    FPSmotor->mouseUsed = MissionLink::HasFailed() && MissionLink::IsRewardPanelShown();
    touchMove.AreaTouch = {0, 0, Screen::Size().x, Screen::Size().y};

    // Fingers are followed even while they may not look, so that none is missed or leaps afterwards.
    const Vec2 drag = FollowOwner();
    PassOnFromLiftedFingers();
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == FingerPhase::Began) Admit(finger);
    }
    if (FPSmotor->mouseUsed || MissionLink::IsLookPadDead() || !MissionLink::IsPlaying()) return;
    FPSmotor->mouseDirection = drag;
    ShowDiagnostics();
}

// A resting finger lets the trailing point catch up and a lifted one pays out the rest, so that the same distance
// always makes the same turn.
Vec2 FPSInputController::FollowOwner() {
    const Finger* owner = FindContinuing(currPanningID);
    if (!owner) return {};
    const Vec2 drag = touchMove.OnDragDirectionFingerIndex(true, owner->id, Touch::Moved, owner->position);
    // The trail closes half the gap per frame, so a gap of 40 would still pay 40 + 20 + 10 and so
    // on, 80 in all; the lift pays that at once.
    return owner->phase == FingerPhase::Ended ? drag * 2.f : drag;
}

void FPSInputController::PassOnFromLiftedFingers() {
    const auto stillDown = [](int id) {
        const Finger* finger = FindContinuing(id);
        return finger && finger->phase != FingerPhase::Ended ? finger : nullptr;
    };
    // Looked up before the ids are reset, as this finger may become the owner below.
    const Finger* second = stillDown(secPanningID);
    if (!second) secPanningID = kNoFinger;
    if (stillDown(currPanningID)) return;

    panning = false;
    currPanningID = secPanningID = kNoFinger;
    if (second) Own(*second);
}

void FPSInputController::Admit(const Finger& finger) {
    const SceneObject* under = Interface::ObjectUnder(finger.id);
    if (!under || !under->HasTag(Tags::kPanning)) return;
    if (!panning) {
        Own(finger);
    } else if (IsOnPadItself(finger)) {
        // If the owner is on a button, the newcomer takes the look and the old owner waits to get
        // it back. An owner on the pad stays, and the newcomer waits in place of any earlier
        // second.
        secPanningID = ownerIsOnButton ? currPanningID : finger.id;
        if (ownerIsOnButton) Own(finger);
    }
}

void FPSInputController::Own(const Finger& finger) {
    panning = true;
    currPanningID = finger.id;
    ownerIsOnButton = !IsOnPadItself(finger);
    // Restarts the trail at the finger's present place, so a second finger that has wandered
    // meanwhile takes over without a leap.
    touchMove.OnDragDirectionFingerIndex(true, finger.id, Touch::Began, finger.position);
}

void FPSInputController::ShowDiagnostics() const {
    if (!MissionLink::WantsLookDiagnostics()) return;
    if (!panning) MissionLink::ShowLookDiagnostics(fmt::format("Not Panning {}", currPanningID));
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase != FingerPhase::Moved) continue;
        MissionLink::ShowLookDiagnostics(
            fmt::format("Moved ID: {} PanID: {} {} SecPanID:{}", finger.id, currPanningID, panning, secPanningID));
    }
}

}  // namespace korvane
