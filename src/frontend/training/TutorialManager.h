#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Animator;
class FPSController;
class FPSRigidBodyWalker;
class Image;
class PowerUpNotifier;
class TargetAI;

/// The training on the range: waves of pop-up targets, with hints and buttons that change from wave to wave, and a way
/// back to the menu once they are all down or the player skips.
class TutorialManager : public Component {
public:
    struct Waves {
        int waveNumber = 0;
        List<Ref<TargetAI>> targ;
        int killed = 0;
        int targetsToKill = 0;
    };

    List<Waves> tutorialWave;
    int index = 0;
    float waveChangeTimer = 2;
    float CompleteTimer = 3;
    bool isDone = false;
    bool crossFadeMove = false;
    bool crossFadeLook = false;

    Ref<SceneObject> FireText, IronText, ReloadText, SwitchText, GrenText, HealthText;
    Ref<SceneObject> FireBtn, SwitchBtn, GrenBtn, skipBtn;
    Ref<Image> moveArea, lookArea, joyStickBase;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<FPSController> FPSControl;
    Ref<PowerUpNotifier> trainCompDialog;
    /// While it is shown the training waits to be declared complete.
    Ref<SceneObject> fade;

    /// The one in the scene, if it is the range.
    static Ref<TutorialManager> Find();

    void WaveChange(int waveNo);
    void IncWave();
    void isTrainingDone();
    void skipTraining();
    /// A target of that wave was hit.
    void CountHit(int waveNo);

private:
    void OnCreate() override;
    void OnFrame() override;

    void NoticeThePlayer();
    void RunWaves();
    void ShowTally() const;
};

/// A practice target on a hinge: it lies flat, rises a moment after it is armed, and falls when hit.
class TargetAI : public Component {
public:
    bool isOn = false;  ///< armed and not yet hit
    float timer = 0;    ///< until it rises
    bool isDead = false;
    int waveNumber = 0;
    Ref<TutorialManager> tutManager;
    Ref<Animator> anim;

    void Spawn();
    void ApplyDamage();

private:
    void OnCreate() override;
    void OnFrame() override;
    void FindParts();
};

/// On each part of a target that a bullet or a blast can meet. Any hit counts, however light.
class TargetDamage : public Component {
public:
    void ApplyDamage();
};

}  // namespace korvane
