/*
 * Runs an intro camera and hands over to the mission when the shot ends. The component either
 * turns toward a target or widens its view, and the widening ends in BeginMission. Intros made as
 * animations end in the state hook below instead, which fades the screen and begins the mission
 * itself.
 */
#include "mission/intro/StartCamScript.h"

#include "mission/GameController.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/camera/LevelLoadFade.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(StartCamScript, FIELDS(animator, targetObj, follow, zoomout, rotationSpeed, zoomSpeed, targetFOV),
                  OPERATIONS(AssignStartCameraTarget, AssignStartCamZoom, StartAnim, ZoomOutComplete));

using namespace Script;

void StartCamScript::OnStart() {
    if (Mission() == k_CompoundDay_Gunners) StartAnim();
    if (Mission() == k_JungleNight_First) CallAfter(0, "StartAnim", &StartCamScript::StartAnim);
}

void StartCamScript::StartAnim() {
    if (animator) animator->SetInt("animState", 1);
}

void StartCamScript::OnFrame() {
    // Following takes precedence over zooming. If the target is gone, a pending zoom may still
    // run.
    if (follow && targetObj) {
        const Quat look = LookRotation(targetObj->Position() - Position());
        // Each frame covers a share of the remaining turn: at 0.02 seconds and speed 2 that is 4
        // percent, so the camera eases in as it nears the target.
        Object().SetRotation(Slerp(Rotation(), look, Time::Delta() * rotationSpeed));
    } else if (zoomout) {
        float& view = Get<Camera>()->fieldOfView;
        // Going from 40 to 60 degrees at 3 a second takes about 6.7 seconds. The last step may
        // overshoot slightly, and completion follows on the next frame.
        view < targetFOV ? void(view += Time::Delta() * zoomSpeed) : ZoomOutComplete();
    }
}

void StartCamScript::AssignStartCameraTarget(Ref<SceneObject> target) {
    targetObj = target;
    follow = true;
    zoomout = false;
}

void StartCamScript::AssignStartCamZoom(float fov) {
    const float currentFOV = Get<Camera>()->fieldOfView;
    targetFOV = fov;
    // An equal angle leaves follow and zoomout as they were. A smaller one ends the following but
    // starts no zoom, so the camera holds still.
    if (fov == currentFOV) return;
    zoomout = fov > currentFOV;
    follow = false;
}

void StartCamScript::ZoomOutComplete() {
    // Cleared so that OnFrame does not begin the mission again on the next frame.
    zoomout = false;
    GameController::Instance()->BeginMission(0);
}

namespace {

/// On the last state of an intro camera's animation: fades out and begins the mission.
class StartCameraAnimationEnd : public StateHook {
    void OnStateExit(Animator& animator) const override {
        constexpr float kFadeSeconds = 1;
        constexpr AllMissions kFilmed[] = {k_JungleDay_Hostages,  k_TunnelBombs,         k_JungleNight_First,
                                           k_CompoundNight_Boss,  k_CompoundDay_Gunners, k_CompoundNight_StealthHostage,
                                           k_SeaPortFirst,        k_SeaPortSniper,       k_SeaPortEnemySnipers,
                                           k_SeaPortEnemyBazookas};
        // In a mission outside this list, leaving the state has no effect.
        if (!std::ranges::count(kFilmed, Mission())) return;

        GameController& game = *GameController::Instance();
        LevelLoadFade::Spawn(game.levelLoadFadeObject, kBlack, kFadeSeconds, false);
        // With the animator off, the film does not play on behind the fade.
        animator.SetEnabled(false);
        // The mission gets the same duration as the fade, which keeps the two in step.
        game.BeginMission(kFadeSeconds);

        // The hostage mission passes both this test and the next, so it announces two objectives;
        // the bombs mission announces one.
        if (Mission() == k_TunnelBombs || Mission() == k_JungleDay_Hostages) NotifyObjective(0, 2);
        if (Mission() == k_JungleDay_Hostages) NotifyObjective(1, 9);
        // What follows belongs to the first night mission alone: its checkpoint is enabled, the
        // music starts, and the film object is switched off after the fade. The delayed call is
        // placed on the game controller, so it does not depend on the object it switches off.
        if (Mission() != k_JungleNight_First) return;
        if (const auto first = FindWithTag(Tags::kCheckpoint)) first->Get<Checkpoint>()->Enable();
        StartMusic();
        NotifyObjective(0, 1);
        // Only once the screen is black, since the intro camera may be this very object.
        game.CallAfter(kFadeSeconds, [film = Ref(animator.Object())] { film->SetActive(false); });
    }
};

}  // namespace

KORVANE_STATE_HOOK(StartCameraAnimationEnd);

}  // namespace korvane
