#include "frontend/legacy/OlderTutorial.h"

#include "frontend/FrontEnd.h"
#include "frontend/menu/GUIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "shop/legacy/ShopManager.h"
#include "state/GameState.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(MenuTutorialManager, FIELDS(tutorialEvent, nextStep, firstFade, secondFade, backAnimates),
                  OPERATIONS(NextEvent, ShopTutorialDone, TutorialCompleted, RunTutorial));

namespace {

const Pref<int> kShopTut{"ShopTut"};
const Pref<int> kFirstGun{"weapon0"};
const Pref<int> kSecondGun{"weapon1"};

constexpr int kTrainingNext = 2;
constexpr int kTrainingEntered = 3;
constexpr int kComplete = 4;

int EventOfProgress() {
    if (kTrainingDone.Get() == 0) return kTrainingNext;
    return kTutorialComplete.Get() == 0 ? kTrainingEntered : kComplete;
}

}  // namespace

void MenuTutorialManager::OnStart() {
    GameState::GetInstance().isInTutorial = false;
    if (!kShopTut.Exists()) {
        nextStep = false;
        return;
    }
    tutorialEvent = EventOfProgress();
    if (tutorialEvent == kComplete) firstFade = false;
}

void MenuTutorialManager::OnFrame() {
    if (Input::Released(Key::P)) NextEvent();
    if (kTutorialComplete.Get() == 1) firstFade = secondFade = false;
    if (kShopTut.Get() != 0) return;
    const Ref<ShopManager> shop = Get<ShopManager>();
    if (!grenadeSeen && kGrenades.Get() > 1) grenadeSeen = true;
    if (!firstGunSeen && kFirstGun.Get() == 1) {
        firstGunSeen = true;
        if (shop) shop->EquipGun(0);
    }
    if (!secondGunSeen && kSecondGun.Get() == 1) {
        secondGunSeen = true;
        if (shop) shop->EquipGun(1);
        NextEvent();
        firstFade = false;
        backAnimates = true;
    }
}

void MenuTutorialManager::ShopTutorialDone() { nextStep = kShopTut.Exists(); }

void MenuTutorialManager::TutorialCompleted() {
    if (kTutorialComplete.Get() == 1) tutorialEvent = kComplete;
}

void MenuTutorialManager::RunTutorial() {
    if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->ButtonClick();
    GameState& state = GameState::GetInstance();
    state.currentMission = k_Tutorial;
    state.isInTutorial = true;
    Scenes::Load("Tutorial");
}

}  // namespace korvane
