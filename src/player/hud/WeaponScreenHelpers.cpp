/*
 * Small scene components, independent of one another, that react to the scene's start or to a
 * trigger and do no work per frame.
 */
#include "player/hud/WeaponScreenHelpers.h"

#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/ui/controls/Button.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(SwithOffCrossHair);

void SwithOffCrossHair::OnStart() {
    if (GameState::GetInstance().currentMission == k_Office2) Object().SetActive(false);
}

KORVANE_COMPONENT(WeaponSizesWithScreen, FIELDS(sWidth));

// Multiplies the scale set in the scene, so with `sWidth` 1024 a screen 2048 pixels wide doubles
// the object's size.
void WeaponSizesWithScreen::OnStart() { Object().SetLocalScale(Object().LocalScale() * (Screen::Size().x / sWidth)); }

KORVANE_COMPONENT(DisableSwitchWeapon, FIELDS(switchWeapon));

void DisableSwitchWeapon::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::kPlayer)) switchWeapon->Get<Button>()->interactable = false;
}

}  // namespace korvane
