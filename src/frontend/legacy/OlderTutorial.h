#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// The older menu tutorial, beside the older carousel shop: it follows the first purchases there, equipping the first
/// two guns as they are bought, and steps from the shop to the training and on to the map.
class MenuTutorialManager : public Component {
public:
    /// 2 the training is next, 3 it was entered, 4 the tutorial is complete.
    int tutorialEvent = 1;
    bool nextStep = true;  ///< the pointer to what comes after the shop
    bool firstFade = true;
    bool secondFade = true;
    bool backAnimates = false;

    void NextEvent() { ++tutorialEvent; }
    void ShopTutorialDone();
    void TutorialCompleted();
    void RunTutorial();

private:
    void OnStart() override;
    void OnFrame() override;

    bool grenadeSeen = false;
    bool firstGunSeen = false;
    bool secondGunSeen = false;
};

}  // namespace korvane
