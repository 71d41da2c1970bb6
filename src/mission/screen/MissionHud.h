#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

namespace korvane {

class Image;
class Label;

/// The readouts around the player's controls: kills, clock, health, ammunition, balances and warnings.
class MissionHud : public Component {
public:
    Ref<Label> killCounter;
    Ref<Label> levelTimeText;  ///< its `Loop` is the low-time blink
    Ref<Image> healthCounter;  ///< and this one's the low-health blink
    Ref<Label> healthText;
    Ref<Label> ammoCounter;
    List<Ref<SceneObject>> ammoBulletsHUD;
    Ref<Label> totalPointsText;
    Ref<Label> totalMedalsText;
    Ref<SceneObject> medalsGainedAnim;
    Ref<SceneObject> cashGainedAnim;
    Ref<SceneObject> suicideAttackWarning;
    Ref<SceneObject> attackWarning;
    Ref<SceneObject> rangeWarning;
    Ref<Label> suicideDistance;
    /// When the health bar starts to blink.
    Action onLowHealth;

    void TriggerLowTime() { SetLowTime(true); }
    void UnTriggerLowTime() { SetLowTime(false); }
    void AnimateLowHealth() { SetLowHealth(true); }
    void DeAnimateLowHealth() { SetLowHealth(false); }

    void EnableSuicideWarning(bool enable) { suicideAttackWarning->SetActive(enable); }
    void SetSuicideWarningTypeAttack(bool isAttack);
    /// Then hides the warning, unless a bomber is on his run. A later call puts it off.
    void DisableWarningAfterDelay(float sec);

private:
    void OnStart() override;
    void OnFrame() override;

    void SetLowTime(bool low);
    void SetLowHealth(bool low);
    void ShowAmmunition() const;

    float fullHealth = 100;
};

}  // namespace korvane
