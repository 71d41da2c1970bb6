/*
 * A crate that the player walks into calls TrigGift on the screen, which opens the box: Open draws
 * a prize number and starts the routine that hands the prize over and shows it. Close is ignored
 * until that routine has set shouldVanishGift, two seconds after the prize appears.
 */
#include "mission/screen/GiftBox.h"

#include "mission/screen/GUIManagerInGame.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "state/SoundEffects.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(GiftBox, FIELDS(completeFade, prizes, amount, boxNumber));
KORVANE_COMPONENT(GiftCrate, FIELDS(pickupSound));

void GiftBox::Open() {
    shouldVanishGift = false;
    boxNumber = Random::Range(1, 4);
    completeFade->SetActive(true);
    Start(GiftBoxAward());
}

Routine GiftBox::GiftBoxAward() {
    enum { kGrenade = 1, kMedals, kVest };
    co_await Seconds(0.1f);
    const int count = boxNumber == kMedals ? 5 * Random::Range(1, 4) : 1;
    if (boxNumber == kGrenade) GUIManagerInGame::Instance()->IncrementGrenades(count);
    if (boxNumber == kMedals) GameStatisticsManager::Instance()->IncrementMedals(count);
    if (boxNumber == kVest) GUIManagerInGame::Instance()->IncrementArmor(count);
    // Prizes count from 1 and the list from 0, so the medals, number 2, light prizes[1].
    prizes[boxNumber - 1]->SetActive(true);
    amount->text = fmt::format("{}X", count);

    co_await Seconds(2);
    shouldVanishGift = true;
}

void GiftBox::Close() {
    if (!shouldVanishGift) return;
    completeFade->SetActive(false);
    amount->text.clear();
    for (const Ref<SceneObject>& prize : prizes) prize->SetActive(false);
}

void GiftCrate::OnPlayerEnter(FPSPlayer&) {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    // Outside normal play the crate stays where it is, to be picked up later.
    if (!screen || screen->stateGame != GUIManagerInGame::GamePlayState::GAME) return;
    screen->TrigGift();
    PlayEffectAt(pickupSound, Position());
    Object().Destroy();
}

}  // namespace korvane
