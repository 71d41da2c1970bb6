/*
 * Drives a guided tour of the menu from stored preferences: on start the saved progress picks an
 * event number, and each event reorders sibling entries so that a different one is drawn on top.
 * While the stored shop step is 0, a check on each frame watches the gun keys, equips what has
 * been bought and moves the event on. Training is entered by filling in the shared game state and
 * then loading its scene.
 */
#include "frontend/legacy/OlderTutorial.h"

#include <algorithm>

#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "shop/legacy/ShopManager.h"
#include "state/GameState.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(MenuTutorialManager,
                  FIELDS(tutorialEvent, tutorialEntry, shopEntry, mapEntry, primaryEntry, secondaryEntry, nextStep,
                         firstFade, secondFade, backButton),
                  OPERATIONS(NextEvent, ShopTutorialDone, TutorialCompleted, RunTutorial));

namespace {

const Pref<int> kShopTut{"ShopTut"};
const Pref<int> kFirstGun{"weapon0"};
const Pref<int> kSecondGun{"weapon1"};

constexpr int kTrainingNext = 2;
constexpr int kTrainingEntered = 3;
constexpr int kComplete = 4;

// Training not yet done gives 2, training done without the tutorial complete gives 3, and both
// together give 4.
int EventOfProgress() {
    if (kTrainingDone.Get() == 0) return kTrainingNext;
    return kTutorialComplete.Get() == 0 ? kTrainingEntered : kComplete;
}

/// Trades the places of two siblings in their parent's drawing order.
void SwapDrawingOrder(const Ref<SceneObject>& one, const Ref<SceneObject>& other) {
    if (!one || !other || one == other || one->Parent() != other->Parent()) return;
    const auto [front, back] =
        std::minmax(one, other, [](const auto& a, const auto& b) { return a->SiblingIndex() < b->SiblingIndex(); });
    // Both places are read before either object moves, since the first move can shift the other
    // object.
    const int frontIndex = front->SiblingIndex();
    const int backIndex = back->SiblingIndex();
    back->SetSiblingIndex(frontIndex);
    front->SetSiblingIndex(backIndex);
}

}  // namespace

void MenuTutorialManager::OnStart() {
    GameState::GetInstance().isInTutorial = false;
    // The key's presence counts here, not its value. Without it the event stays at 1, so the
    // NextEvent that follows the second gun leads to 2.
    if (!kShopTut.Exists()) {
        SetShown(nextStep, false);
        return;
    }
    ShowEvent(EventOfProgress());
    SetShown(primaryEntry, true);
    SetShown(secondaryEntry, true);
}

void MenuTutorialManager::ShowEvent(int event) {
    tutorialEvent = event;
    // Each swap works on the order left by earlier events, so the outcome depends on which events
    // have already been shown.
    if (event == kTrainingNext || event == kComplete) SwapDrawingOrder(tutorialEntry, shopEntry);
    if (event == kTrainingEntered) SwapDrawingOrder(mapEntry, shopEntry);
    if (event == kComplete) SetShown(firstFade, false);
}

void MenuTutorialManager::OnFrame() {
    if (Input::Released(Key::P)) NextEvent();
    if (kTutorialComplete.Get() == 1) {
        SetShown(firstFade, false);
        SetShown(secondFade, false);
    }
    if (kShopTut.Get() != 0) return;
    const Ref<ShopManager> shop = Get<ShopManager>();
    if (!grenadeSeen && kGrenades.Get() > 1) grenadeSeen = true;
    // The seen flags start false in a new object, so a gun that is already owned is equipped on
    // the first frame that gets here and then left alone.
    if (!firstGunSeen && kFirstGun.Get() == 1) {
        firstGunSeen = true;
        if (shop) shop->EquipGun(0);
    }
    if (!secondGunSeen && kSecondGun.Get() == 1) {
        secondGunSeen = true;
        if (shop) shop->EquipGun(1);
        SwapDrawingOrder(primaryEntry, secondaryEntry);
        NextEvent();
        SetShown(firstFade, false);
        if (backButton) backButton->SetBool("Animate", true);
    }
}

void MenuTutorialManager::ShopTutorialDone() { SetShown(nextStep, kShopTut.Exists()); }

void MenuTutorialManager::TutorialCompleted() {
    if (kTutorialComplete.Get() == 1) ShowEvent(kComplete);
}

void MenuTutorialManager::RunTutorial() {
    if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->ButtonClick();
    GameState& state = GameState::GetInstance();
    // Mission and tutorial flag are set before the load so that the new scene can find them;
    // OnStart clears the flag when the menu is back.
    state.currentMission = k_Tutorial;
    state.isInTutorial = true;
    Scenes::Load("Tutorial");
}

}  // namespace korvane
