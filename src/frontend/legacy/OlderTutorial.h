#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The older menu tutorial, beside the older carousel shop: it follows the first purchases there, equipping the first
/// two guns as they are bought, and steps from the shop to the training and on to the map. Its guide lights one entry
/// at a time by drawing it above a fade laid over the others.
class MenuTutorialManager : public Component {
public:
    /// 2 the training is next, 3 it was entered, 4 the tutorial is complete.
    int tutorialEvent = 1;
    Ref<SceneObject> tutorialEntry, shopEntry, mapEntry;
    Ref<SceneObject> primaryEntry, secondaryEntry;  ///< the two guns to buy, drawn one over the other
    Ref<SceneObject> nextStep;                      ///< the pointer to what comes after the shop
    Ref<SceneObject> firstFade, secondFade;
    Ref<Animator> backButton;

    void NextEvent() { ShowEvent(tutorialEvent + 1); }
    void ShopTutorialDone();
    void TutorialCompleted();
    void RunTutorial();

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowEvent(int event);

    bool grenadeSeen = false;
    bool firstGunSeen = false;
    bool secondGunSeen = false;
};

}  // namespace korvane
