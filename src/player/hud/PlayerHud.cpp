/*
 * Puts the player's state on the screen: crosshair, action button, sniper scope, armour offer and
 * night vision button. Callers pass in plain values and the methods switch objects, colours and
 * texts to match, keeping no record beyond the crosshair's eased size. The one input read here is
 * the mouse wheel, which moves the zoom slider, and ScopeFieldOfView reads the zoom back from that
 * slider.
 */
#include "player/hud/PlayerHud.h"

#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"

namespace korvane {
namespace {

constexpr Color kLockedColor{1, 0.05f, 0.05f, 0.25f};
constexpr Color kFreeColor{0, 0, 1, 0.25f};
constexpr float kReticleGain = 3;  // its ring is thin, and a quarter of it would not show
constexpr float kNearestAim = 15;
constexpr float kFarthestAim = 85;
constexpr float kSizeEasing = 0.2f;

}  // namespace

KORVANE_COMPONENT(PlayerHud, FIELDS(crosshair, aimingReticle, action, shoot, knifeImg, GrenadeLabel, nightVisionButton,
                                    nightVisionCall, sniperZoomSlider, sniperZoomScope, offOnSniperZoom, ArmorBar,
                                    ArmorAmount, ArmorMedalsPrice, armorHUDEquipButton, armorHUDAdButton, armorGlow));

Ref<PlayerHud> PlayerHud::Find() {
    for (const SceneObject* root : Scenes::Roots()) {
        // Inactive objects are searched too, so a hidden HUD is still found. Without one the
        // result is an empty reference.
        if (const auto hud = root->GetInChildren<PlayerHud>(Inactive::Include)) return hud;
    }
    return {};
}

void PlayerHud::OnFrame() {
    if (sniperZoomSlider->IsLive() && Input::Wheel() != 0)
        sniperZoomSlider->SetValue(sniperZoomSlider->value + Input::Wheel());
}

void PlayerHud::UpdateCrosshair(bool visible, bool locked, float aimDistance) {
    crosshair->SetActive(visible);
    const Color color = locked ? kLockedColor : kFreeColor;
    // The reticle's alpha becomes 0.75, from 0.25 times 3.
    aimingReticle->color = color.WithAlpha(color.a * kReticleGain);
    // The nearer the aim, the larger the crosshair: 1.5 at 15 or less, 1 at 50, 0.5 at 85 or more.
    // Each call covers a fifth of the way, so a size of 1 heading for 1.5 becomes 1.1.
    factor = Lerp(factor, Lerp(1.5f, 0.5f, InverseLerp(kNearestAim, kFarthestAim, aimDistance)), kSizeEasing);
    crosshair->SetLocalScale(Vec3(factor));
}

void PlayerHud::ShowKnife(bool knife) { action->picture = knife ? knifeImg : shoot; }

void PlayerHud::ShowScope(bool on) {
    sniperZoomSlider->Object().SetActive(on);
    sniperZoomScope->SetActive(on);
    for (const auto& object : offOnSniperZoom) object->SetActive(!on);
}

float PlayerHud::ScopeFieldOfView() const {
    // The slider is mirrored within its range, since more zoom means a narrower view. With a range
    // of 10 to 60, a value of 60 gives 10 and a value of 20 gives 50.
    return sniperZoomSlider->minValue + sniperZoomSlider->maxValue - sniperZoomSlider->value;
}

void PlayerHud::ShowArmorOffer(int stock, bool worn, int price, bool affordable) {
    // Armour is offered for sale when none is in stock and none is worn. An affordable price then
    // shows the equip button, otherwise the ad button takes its place. The count and the price are
    // never shown together.
    const bool forSale = stock <= 0 && !worn;
    armorHUDEquipButton->SetActive(!forSale || affordable);
    armorHUDAdButton->SetActive(forSale && !affordable);
    armorGlow->SetActive(worn);
    ArmorAmount->text = std::to_string(stock);
    ArmorAmount->Object().SetActive(!forSale);
    ArmorMedalsPrice->text = std::to_string(price);
    ArmorMedalsPrice->Object().SetActive(forSale);
}

void PlayerHud::BeckonToGoggles() { nightVisionCall->SetActive(true); }

void PlayerHud::StopBeckoning() { nightVisionCall->SetActive(false); }

void PlayerHud::RetireGoggleButton() {
    nightVisionButton->Get<Button>()->interactable = false;
    // The button is made invisible and dead to presses, while its object stays active.
    nightVisionButton->Get<Group>()->opacity = 0;
}

}  // namespace korvane
