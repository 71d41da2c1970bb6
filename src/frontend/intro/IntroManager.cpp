#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

const Pref<int> kIntroWatched{"IntroWatched"};

constexpr float kEndHoldSeconds = 3;

}  // namespace

/// Tells a story in animated slides: the one before the first mission, or the one after the last.
class IntroManager : public Component {
public:
    List<Ref<SceneObject>> animationObjects;  ///< the first shows from the start
    int currentObject = 0;
    Ref<Animator> panelAnimator;  ///< closes the scene after the last slide
    Ref<SoundSource> voiceOverSource, musicSource;
    Ref<SceneObject> skipBtn;
    bool gameEndScene = false;

    void AnimateNextObject() {
        if (currentObject + 1 == std::ssize(animationObjects)) {
            for (const Ref<SceneObject>& slide : animationObjects) slide->Get<Animator>()->SetEnabled(false);
            return panelAnimator->SetEnabled(true);
        }
        if (currentObject == 0 && voiceOverSource) voiceOverSource->Play();
        animationObjects[++currentObject]->SetActive(true);
    }

    void StartGame() {
        if (gameEndScene) return CallAfter(kEndHoldSeconds, "LoadFromStart", &IntroManager::LoadFromStart);
        kIntroWatched.Set(1);
        SavePreferences();
        Scenes::Load(kMissionIntroScene);
    }

    void LoadFromStart() { Scenes::Load(kSplashScene); }

private:
    void OnCreate() override {
        Time::SetScale(1);  // a mission left behind while its briefing stood still must not hold the story
        menuPorts->hideAllBanners();
        SetShown(skipBtn, !gameEndScene);
        if (!gameEndScene && voiceOverSource) voiceOverSource->mute = kSoundFx.Get() != kSwitchOn;
        musicSource->mute = kMusic.Get() != kSwitchOn;
    }
};

KORVANE_COMPONENT(IntroManager,
                  FIELDS(animationObjects, currentObject, panelAnimator, voiceOverSource, musicSource, skipBtn,
                         gameEndScene),
                  OPERATIONS(AnimateNextObject, StartGame, LoadFromStart));

/// Hears the end of its object's animation.
class IntroTransition : public Component {
public:
    Ref<IntroManager> introManager;
    float delay = 0;

    void TransitionToNext() {
        CallAfter(delay, "StartNextAnimation", [this] { introManager->AnimateNextObject(); });
    }
    void EndScene() { introManager->StartGame(); }
};

KORVANE_COMPONENT(IntroTransition, FIELDS(introManager, delay), OPERATIONS(TransitionToNext, EndScene));

}  // namespace korvane
